// A console exercise as a pupil may change it, with Polish letters in its
// UTF-8 texts, built as the exercises are for Windows: writes "Cześć" as the
// C library hands text to the console (the bytes, to WriteFile), then
// "pages=<output>,<input>", the console's code pages, reads a line and writes
// "typed=" and its bytes in hex, each followed by ",". No blanks: Wine's
// console draws them as moves of the cursor. Ends as its argument says:
// "return" from main, "exit" (status 3), or "interrupt", by a Ctrl+C to its
// console.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const char greeting[] = "Cze\xC5\x9B\xC4\x87\r\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), greeting, sizeof greeting - 1, &written, nullptr);
    std::cout << "pages=" << GetConsoleOutputCP() << "," << GetConsoleCP() << std::endl;
    std::string line;
    std::getline(std::cin, line);
    std::cout << "typed=" << std::hex;
    for (unsigned char byte : line)
        std::cout << int(byte) << ",";
    std::cout << std::endl;
    const char* end = argc > 1 ? argv[1] : "return";
    if (std::strcmp(end, "exit") == 0)
        std::exit(3);
    if (std::strcmp(end, "interrupt") == 0) {
        GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
        Sleep(10000);
    }
    return 0;
}
