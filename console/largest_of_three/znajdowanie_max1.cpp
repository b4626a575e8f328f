// Znajdowanie max: reads three whole numbers and writes the largest of them.
#include <cstdint>
#include <iostream>

static int32_t a, b, c;   // the three numbers, in the order typed

int main()
{
    std::cout << "Podaj 3 liczby rozdzielone spacja: ";
    std::cin >> a >> b >> c;

    if (a >= b && a >= c)
        std::cout << "Najwieksza liczba to " << a;
    else if (b >= a && b >= c)
        std::cout << "Najwieksza liczba to " << b;
    else
        std::cout << "Najwieksza liczba to " << c;

    // The first read takes the Enter left after the numbers, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
