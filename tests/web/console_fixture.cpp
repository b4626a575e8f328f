// A console program for the tests of the page's console. It writes a Polish
// word with one letter split between two writes, then writes back each line
// it reads between brackets, until a line asks it to end: "exit <n>" returns
// n, "abort" aborts, "trap" runs into a trap. At the end of input it says so
// and returns 0.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main()
{
    std::cout << "Cze\xc5" << std::flush;
    std::cout << "\x9b\xc4\x87\n" << std::flush;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.rfind("exit ", 0) == 0)
            return std::atoi(line.c_str() + 5);
        if (line == "abort")
            std::abort();
        if (line == "trap")
            __builtin_trap();
        std::cout << "[" << line << "]\n" << std::flush;
    }
    std::cout << "koniec danych\n";
    return 0;
}
