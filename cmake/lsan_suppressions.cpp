// Built into every program and test under the sanitizers: the leaks that
// LeakSanitizer would report at exit but that are not ours. Only these
// libraries are named, so a leak of our own code still fails.
extern "C" const char* __lsan_default_suppressions()
{
    return
        // fontconfig keeps its font lookups for the life of the process.
        "leak:libfontconfig.so\n"
        // The C library's newlocale never frees its copy of LOCPATH (glibc
        // 2.36), which the tests set to find the Polish locale they build;
        // without the library's debug symbols the frame has no underscores.
        "leak:argz_add_sep\n";
}
