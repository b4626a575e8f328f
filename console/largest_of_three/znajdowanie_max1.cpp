// Znajdowanie największej liczby: program wczytuje trzy liczby całkowite
// i wypisuje największą z nich.
#include <iostream>

static int a, b, c;   // trzy liczby, w kolejności wpisania

int main()
{
    std::cout << "Podaj 3 liczby rozdzielone spacja: ";
    std::cin >> a >> b >> c;

    // Liczba jest największa, gdy nie jest mniejsza od żadnej z dwóch pozostałych.
    if (a >= b && a >= c)
        std::cout << "Najwieksza liczba to " << a;
    else if (b >= a && b >= c)
        std::cout << "Najwieksza liczba to " << b;
    else
        std::cout << "Najwieksza liczba to " << c;

    // Pierwsze cin.get() zabiera Enter, który został po liczbach,
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy wynik.
    std::cin.get();
    std::cin.get();
    return 0;
}
