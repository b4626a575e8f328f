// A console exercise starts through this launcher, built once for each
// exercise under the exercise's own name (PROGRAM): <PROGRAM>.exe, what a
// pupil double-clicks in the zip's folder and what the Start menu starts,
// runs the exercise itself, bez_czekania\<PROGRAM>.exe beside it, in the same
// console; once it has ended, writes ENDED_LINE and keeps the window open
// until Enter, whatever was typed, so that its last text can be read. It
// waits even after an exercise that has just waited for Enter itself:
// telling the pupil's last Enter from the exercise's output would take the
// exercise's console from it (pipes in its place change how its C library
// buffers and reads), and Windows 7 has no pseudo-console.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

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

int wmain()
{
    std::wstring program = own_folder() + L"bez_czekania\\" PROGRAM L".exe";
    // The exercise's command line is its own quoted path and nothing else;
    // it runs in the launcher's working folder.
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
    if (CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        std::fprintf(stderr, "Nie mozna uruchomic %ls (blad %lu).\n", program.c_str(), GetLastError());
    }
    // The exercise's last line may have no line end: the message starts on
    // a line of its own.
    std::fputs("\n" ENDED_LINE "\n", stdout);
    std::fflush(stdout);
    for (int ch = std::getchar(); ch != EOF && ch != '\n'; ch = std::getchar()) {
    }
    return static_cast<int>(status);
}
