// Kalkulator: program pyta o dwie liczby i o jedno z czterech działań,
// a potem wypisuje całe równanie razem z wynikiem.
#include <iostream>

static float a;         // pierwsza liczba
static float b;         // druga liczba
static int dzialanie;   // wybrane działanie: 1 dodawanie, 2 odejmowanie, 3 mnożenie, 4 dzielenie

int main()
{
    std::cout << "Podaj pierwsza liczbe: ";
    std::cin >> a;
    std::cout << "Podaj druga liczbe: ";
    std::cin >> b;

    // Pusta linia oddziela pytania o liczby od menu.
    std::cout << std::endl;
    std::cout << "WYBOR DZIALANIA" << std::endl;
    std::cout << "-----------------" << std::endl;
    std::cout << "1. Dodawanie" << std::endl;
    std::cout << "2. Odejmowanie" << std::endl;
    std::cout << "3. Mnozenie" << std::endl;
    std::cout << "4. Dzielenie" << std::endl;
    std::cout << "Wybierz: ";
    std::cin >> dzialanie;

    // Sprawdzamy po kolei, które działanie wybrano; każda inna liczba trafia do ostatniego else.
    if (dzialanie == 1)
        std::cout << a << " + " << b << " = " << a + b;
    else if (dzialanie == 2)
        std::cout << a << " - " << b << " = " << a - b;
    else if (dzialanie == 3)
        std::cout << a << " X " << b << " = " << a * b;
    else if (dzialanie == 4)
    {
        // Przez zero dzielić nie wolno, więc najpierw sprawdzamy drugą liczbę.
        if (b == 0)
            std::cout << "Nie dzielimy przez zero!";
        else
            std::cout << a << " : " << b << " = " << a / b;
    }
    else
        std::cout << "Nie ma takiej opcji w menu!";

    // Pierwsze cin.get() zabiera Enter, który został po wyborze działania,
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy wynik.
    std::cin.get();
    std::cin.get();
    return 0;
}
