// Petle: writes the numbers from 1 to 10, one to a line.
#include <cstdint>
#include <iostream>

int main()
{
    int32_t licznik = 1;   // the loop counter

    while (licznik <= 10)
    {
        std::cout << licznik << std::endl;
        licznik++;
    }

    // Nothing has been read yet, so this waits for two Enters.
    std::cin.get();
    std::cin.get();
    return 0;
}
