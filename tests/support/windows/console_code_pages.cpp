// A test tool for the console exercises under Wine: sets its console's output
// and input code pages to 852, as on a Polish Windows, runs a command in the
// same console, and once it has ended writes the code pages it left:
//   console_code_pages <program.exe> [argument]
// writes "after=<output>,<input>", and exits with the command's status.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A Ctrl+C meant for the command reaches every process of the console; this
// one lets it pass.
BOOL WINAPI Ignore(DWORD) noexcept { return TRUE; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: console_code_pages <program.exe> [argument]\n");
        return 2;
    }
    SetConsoleCtrlHandler(Ignore, TRUE);
    SetConsoleOutputCP(852);
    SetConsoleCP(852);
    std::string command = std::string("\"") + argv[1] + "\"";
    if (argc > 2)
        command += std::string(" ") + argv[2];
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        std::fprintf(stderr, "console_code_pages: cannot start %s (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    std::printf("after=%u,%u\n", GetConsoleOutputCP(), GetConsoleCP());
    return static_cast<int>(status);
}
