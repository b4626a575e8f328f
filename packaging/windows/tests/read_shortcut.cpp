// Test helper: writes what a shortcut (.lnk) starts, as Windows' own shell
// reads it, a line each in UTF-8: the target, its arguments, its working
// folder.
//   read_shortcut.exe <file.lnk>
#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "utf8.h"

// Exits with 2 on wrong usage, 1 when COM or the shortcut fails, and 0 once all three texts are
// written; a failure leaves standard output empty.
int wmain(int argc, wchar_t** argv)
{
    if (argc != 2) {
        std::fputs("usage: read_shortcut.exe <file.lnk>\n", stderr);
        return 2;
    }
    if (FAILED(CoInitialize(nullptr)))
        return 1;
    IShellLinkW* link = nullptr;
    IPersistFile* file = nullptr;
    wchar_t target[MAX_PATH] = {}, arguments[4096] = {}, folder[MAX_PATH] = {};
    // The chain stops at the first failure, so link and file are used only after the call that
    // sets them has succeeded. SLGP_RAWPATH gives the target as stored, with environment variables
    // unexpanded.
    bool read = SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                           reinterpret_cast<void**>(&link))) &&
                SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                SUCCEEDED(file->Load(argv[1], STGM_READ)) &&
                SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
                SUCCEEDED(link->GetArguments(arguments, 4096)) &&
                SUCCEEDED(link->GetWorkingDirectory(folder, MAX_PATH));
    // Either pointer is still null if the chain stopped early; both must be released before
    // CoUninitialize.
    if (file)
        file->Release();
    if (link)
        link->Release();
    CoUninitialize();
    if (!read) {
        std::fprintf(stderr, "read_shortcut: cannot read %ls\n", argv[1]);
        return 1;
    }
    // Missing arguments still give an empty second line, which keeps the folder on the third.
    std::printf("%s\n%s\n%s\n", utf8(target).c_str(), utf8(arguments).c_str(), utf8(folder).c_str());
    return 0;
}
