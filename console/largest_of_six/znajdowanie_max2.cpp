// Znajdowanie max: reads six whole numbers and writes the largest of them.
#include <cstdint>
#include <iostream>

static int32_t a, b, c, d, e, f;   // the six numbers, in the order typed
static int32_t m;                  // the largest number so far

int main()
{
    std::cout << "Podaj 6 liczby rozdzielone spacja: ";
    std::cin >> a >> b >> c >> d >> e >> f;

    m = a;
    if (b > m)
        m = b;
    if (c > m)
        m = c;
    if (d > m)
        m = d;
    if (e > m)
        m = e;
    if (f > m)
        m = f;

    std::cout << "Najwieksza liczba to " << m;

    // The first read takes the Enter left after the numbers, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
