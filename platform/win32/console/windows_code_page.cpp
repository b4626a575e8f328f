// Linked into every console exercise built for Windows. The exercises'
// sources are UTF-8, so their texts are UTF-8 bytes; a Windows console shows
// them right, whatever its code page (852 on a Polish Windows), only with its
// output code page set to UTF-8, and gives typed letters as UTF-8 only with
// its input code page so. Both are set for the run and given back at its end:
// on return from main, on exit(), and on Ctrl+C, Ctrl+Break or a closed
// window, since the console outlives the program.
#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

UINT output_before = 0;
UINT input_before = 0;

void GiveBack()
{
    if (output_before == 0)
        return;
    SetConsoleOutputCP(output_before);
    SetConsoleCP(input_before);
}

// Runs on a thread of its own, beside the program's; the system then ends the
// process as it would without it.
BOOL WINAPI OnInterrupt(DWORD) noexcept
{
    GiveBack();
    return FALSE;
}

struct Utf8Console {
    Utf8Console()
    {
        output_before = GetConsoleOutputCP();
        input_before = GetConsoleCP();
        if (output_before == 0)
            return;  // no console
        SetConsoleCtrlHandler(OnInterrupt, TRUE);
        SetConsoleOutputCP(CP_UTF8);
        SetConsoleCP(CP_UTF8);
    }
    ~Utf8Console()
    {
        // What is still buffered goes out in the code page it was written for.
        std::cout.flush();
        std::fflush(stdout);
        GiveBack();
    }
} utf8_console;

}  // namespace
