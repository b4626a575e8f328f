// Test helper: stands in for g++ and windres (as g++.exe and windres.exe on
// the PATH) when zbuduj.bat runs under Wine's own cmd, to show what cmd hands
// them. Appends its name and its arguments as cmd wrote them, in UTF-8, a
// line each and an empty line after them, to the file that
// FAKE_COMPILER_LOG names; fails as the compiler does when a file it is to
// read cannot be opened by the name the C library hands it, or is the one
// that FAKE_COMPILER_FAILS names (as on an error in it); and makes the
// output (-o <file>) a copy of the file of the same name in the folder
// FAKE_COMPILER_PROGRAMS, or an empty file.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "utf8.h"

namespace {

bool copy(const std::string& from, const char* to)
{
    std::FILE* in = std::fopen(from.c_str(), "rb");
    std::FILE* out = std::fopen(to, "wb");
    if (out == nullptr) {
        if (in != nullptr)
            std::fclose(in);
        return false;
    }
    if (in != nullptr) {
        char buffer[65536];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            std::fwrite(buffer, 1, n, out);
        std::fclose(in);
    }
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* log_name = std::getenv("FAKE_COMPILER_LOG");
    std::FILE* log = log_name != nullptr ? std::fopen(log_name, "ab") : nullptr;
    if (log == nullptr)
        return 2;
    std::string name = argv[0];
    name = name.substr(name.find_last_of("\\/") + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
        name.resize(name.size() - 4);
    std::fprintf(log, "%s\n", name.c_str());
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i)
        std::fprintf(log, "%s\n", utf8(wide[i]).c_str());
    LocalFree(wide);
    std::fputs("\n", log);
    std::fclose(log);
    int status = 0;
    const char* output = nullptr;
    const char* failing = std::getenv("FAKE_COMPILER_FAILS");
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-o") == 0 && i + 1 < argc) {
            output = argv[++i];
        } else if (std::strcmp(argv[i], "-O") == 0) {
            ++i;  // windres's output format
        } else if (argv[i][0] != '-') {
            std::FILE* input = std::fopen(argv[i], "rb");
            if (input == nullptr) {
                std::fprintf(stderr, "%s: %s: No such file or directory\n", name.c_str(), argv[i]);
                status = 1;
            } else {
                std::fclose(input);
                if (failing != nullptr && std::strcmp(argv[i], failing) == 0) {
                    std::fprintf(stderr, "%s:1:1: error: an error the test planted\n", argv[i]);
                    status = 1;
                }
            }
        }
    }
    if (status == 0 && output != nullptr) {
        const char* programs = std::getenv("FAKE_COMPILER_PROGRAMS");
        std::string from = programs != nullptr ? std::string(programs) + "\\" + output : "";
        if (!copy(from, output))
            status = 1;
    }
    return status;
}
