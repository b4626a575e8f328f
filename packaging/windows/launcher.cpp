// The installer's shortcuts to the console exercises start them through
// this launcher, which keeps the console window open once the program has
// ended, as the Linux menu's launcher does:
//   teaching-programs.exe --wait <program>
// <program> is one of the programs beside the launcher, named without .exe.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// A program's name: lower-case letters, digits and underscores only, so
// that it names a file in the launcher's own folder and nothing else.
bool is_program_name(const wchar_t* name)
{
    if (*name == L'\0')
        return false;
    for (const wchar_t* ch = name; *ch; ++ch)
        if (!((*ch >= L'a' && *ch <= L'z') || (*ch >= L'0' && *ch <= L'9') || *ch == L'_'))
            return false;
    return true;
}

std::wstring own_folder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return L"";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 || std::wcscmp(argv[1], L"--wait") != 0 || !is_program_name(argv[2])) {
        std::fputs("Usage: teaching-programs --wait <program>\n", stderr);
        return 2;
    }
    std::wstring folder = own_folder();
    std::wstring program = folder + argv[2] + L".exe";
    // The program's command line is its own quoted path and nothing else.
    std::wstring command = L"\"" + program + L"\"";
    // The program reads and writes what the launcher does (its console, or
    // what its input and output were redirected to), handed to it outright:
    // a launcher left without a console would otherwise see Windows give
    // the program a console of its own, which nobody reads or types into.
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    HANDLE* standard[] = {&startup.hStdInput, &startup.hStdOutput, &startup.hStdError};
    const DWORD which[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    for (int i = 0; i < 3; ++i) {
        *standard[i] = GetStdHandle(which[i]);
        if (*standard[i] && *standard[i] != INVALID_HANDLE_VALUE)
            SetHandleInformation(*standard[i], HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    PROCESS_INFORMATION process{};
    DWORD status = 1;
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        std::fprintf(stderr, "teaching-programs: cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    }
    // The program's last line may have no line end: the message starts on a
    // line of its own.
    std::fputs("\n" ENDED_LINE "\n", stdout);
    std::fflush(stdout);
    for (int ch = std::getchar(); ch != EOF && ch != '\n'; ch = std::getchar()) {
    }
    return static_cast<int>(status);
}
