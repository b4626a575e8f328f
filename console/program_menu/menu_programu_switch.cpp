// Menu programu: program wypisuje menu z trzema opcjami i odpowiada, którą wybrano.
#include <iostream>

static int opcja;   // numer wybranej opcji

int main()
{
    std::cout << "Menu Programu - " << std::endl;
    std::cout << "-----------------" << std::endl;
    std::cout << "1. Pierwsza opcja" << std::endl;
    std::cout << "2. Druga opcja" << std::endl;
    std::cout << "3. Trzecia opcja" << std::endl;
    // Numer opcji wpisujemy w linii pod menu; program nie zadaje pytania.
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
    default:   // każda inna liczba, a także litery zamiast liczby
        std::cout << "Niepoprawny wybor opcji";
        break;
    }

    // Pierwsze cin.get() zabiera Enter, który został po wyborze,
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy odpowiedź.
    std::cin.get();
    std::cin.get();
    return 0;
}
