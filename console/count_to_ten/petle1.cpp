// Pętle: program wypisuje liczby od 1 do 10, każdą w osobnej linii.
#include <iostream>

int main()
{
    int licznik = 1;   // licznik pętli: liczba, którą teraz wypiszemy

    // Pętla powtarza się, dopóki licznik nie przekroczy 10.
    while (licznik <= 10)
    {
        std::cout << licznik << std::endl;
        licznik++;   // następna liczba
    }

    // Program nic jeszcze nie wczytał, więc pierwsze cin.get() czeka na Enter,
    // a drugie na kolejny: okno zamknie się po dwóch naciśnięciach klawisza Enter.
    std::cin.get();
    std::cin.get();
    return 0;
}
