// Menu programu: writes a menu of three options and answers with the one chosen.
#include <cstdint>
#include <iostream>

static int32_t opcja;   // the chosen option

int main()
{
    std::cout << "Menu Programu - " << std::endl;
    std::cout << "-----------------" << std::endl;
    std::cout << "1. Pierwsza opcja" << std::endl;
    std::cout << "2. Druga opcja" << std::endl;
    std::cout << "3. Trzecia opcja" << std::endl;
    std::cin >> opcja;

    switch (opcja)
    {
    case 1:
        std::cout << "Wybrales pierwsza opcje" << std::endl;
        break;
    case 2:
        std::cout << "Wybrales druga opcje" << std::endl;
        break;
    case 3:
        std::cout << "Wybrales trzecia opcje" << std::endl;
        break;
    default:
        std::cout << "Niepoprawny wybor opcji";
        break;
    }

    // The first read takes the Enter left after the choice, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
