// Kalkulator: asks for two numbers and one of the four operations,
// then writes the whole equation with its result.
#include <cstdint>
#include <iostream>

static float a;             // the first number
static float b;             // the second number
static int32_t dzialanie;   // 1 addition, 2 subtraction, 3 multiplication, 4 division

int main()
{
    std::cout << "Podaj pierwsza liczbe: ";
    std::cin >> a;
    std::cout << "Podaj druga liczbe: ";
    std::cin >> b;

    std::cout << std::endl;
    std::cout << "WYBOR DZIALANIA" << std::endl;
    std::cout << "-----------------" << std::endl;
    std::cout << "1. Dodawanie" << std::endl;
    std::cout << "2. Odejmowanie" << std::endl;
    std::cout << "3. Mnozenie" << std::endl;
    std::cout << "4. Dzielenie" << std::endl;
    std::cout << "Wybierz: ";
    std::cin >> dzialanie;

    if (dzialanie == 1)
        std::cout << a << " + " << b << " = " << a + b;
    else if (dzialanie == 2)
        std::cout << a << " - " << b << " = " << a - b;
    else if (dzialanie == 3)
        std::cout << a << " X " << b << " = " << a * b;
    else if (dzialanie == 4)
    {
        if (b == 0)
            std::cout << "Nie dzielimy przez zero!";
        else
            std::cout << a << " : " << b << " = " << a / b;
    }
    else
        std::cout << "Nie ma takiej opcji w menu!";

    // The first read takes the Enter left after the choice, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
