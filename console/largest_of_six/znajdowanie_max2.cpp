// Znajdowanie największej liczby: program wczytuje sześć liczb całkowitych
// i wypisuje największą z nich.
#include <iostream>

static int a, b, c, d, e, f;   // sześć liczb, w kolejności wpisania
static int m;                  // największa z liczb sprawdzonych do tej pory

int main()
{
    std::cout << "Podaj 6 liczby rozdzielone spacja: ";
    std::cin >> a >> b >> c >> d >> e >> f;

    // Zaczynamy od pierwszej liczby, a nie od zera, bo wszystkie liczby mogą być ujemne.
    // Każdą następną porównujemy z największą do tej pory: większa zajmuje jej miejsce.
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

    // Pierwsze cin.get() zabiera Enter, który został po liczbach,
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy wynik.
    std::cin.get();
    std::cin.get();
    return 0;
}
