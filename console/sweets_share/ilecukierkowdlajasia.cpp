// Ile cukierków dla Jasia: mama kupiła cukierki dla całej klasy. Jaś dzieli je
// po równo między pozostałych uczniów, a to, co zostanie, zjada sam wieczorem.
#include <iostream>

static int uczniowie;   // liczba uczniów w klasie, razem z Jasiem
static int cukierki;    // liczba kupionych cukierków
static long long x;     // ile cukierków dostaje każdy uczeń
static long long y;     // ile cukierków zostaje dla Jasia na wieczór

int main()
{
    std::cout << "Ile uczniow jest w Twojej klasie:";
    std::cin >> uczniowie;
    std::cout << "Ile cukierkow kupila mama:";
    std::cin >> cukierki;

    // Gdy Jaś jest w klasie sam, nie ma z kim się dzielić (a przez zero dzielić nie wolno).
    if (uczniowie == 1)
        std::cout << "Nie ma z kim sie podzielic, w klasie jest tylko jeden uczen!";
    else
    {
        // Dzielimy przez liczbę uczniów bez Jasia. Liczymy w 64 bitach (typ long long; 1LL to
        // jedynka tego typu), bo w skrajnych przypadkach wynik nie mieści się w int: dzielnik
        // uczniowie - 1 przy najmniejszej liczbie typu int i iloraz przy 0 uczniów
        // i najmniejszej liczbie cukierków.
        x = cukierki / (uczniowie - 1LL);
        y = cukierki - x * (uczniowie - 1LL);   // reszta z dzielenia
        std::cout << "Cukierki dla kazdego ucznia:" << x;
        std::cout << "Cukierki dla Jasia na wieczor:" << y;
    }

    // To cin.get() zabiera tylko Enter, który został po drugiej liczbie,
    // więc program kończy się od razu po wypisaniu wyników.
    std::cin.get();
    return 0;
}
