// Zgadywanie liczby: komputer myśli o liczbie od 1 do 100, a gracz ją zgaduje.
// Po każdej złej odpowiedzi program podpowiada, czy to za dużo, czy za mało,
// a na końcu mówi, za którym razem się udało.
#include <cstdlib>
#include <iostream>

static int liczba;      // liczba, o której myśli komputer, od 1 do 100
static int odpowiedz;   // ostatnia odpowiedź gracza
static int proba;       // ile razy gracz już zgadywał

int main()
{
    // Reszta z dzielenia rand() przez 100 jest od 0 do 99, więc po dodaniu 1 mamy liczbę od 1 do 100.
    // Program nigdzie nie ustawia ziarna generatora liczb losowych (nie wywołuje srand), więc
    // generator w każdym uruchomieniu zaczyna od tej samej, pierwszej wartości swojej platformy
    // i komputer myśli zawsze o tej samej liczbie. Tak jest w Linuksie, w Windows i w przeglądarce,
    // choć liczba jest inna: w Linuksie 84, w Windows 42, w przeglądarce 1.
    liczba = std::rand() % 100 + 1;

    while (odpowiedz != liczba)
    {
        proba++;
        std::cout << "Zgadnij jaka mysle liczbe? ";
        std::cin >> odpowiedz;
        // Nie udało się wczytać liczby (litery albo koniec danych): następne próby też się
        // nie udadzą, więc kończymy grę, zamiast pytać bez końca.
        if (std::cin.fail())
        {
            std::cout << "Nie podano liczby, koniec gry";
            return 0;
        }

        if (odpowiedz > liczba)
            std::cout << "Za duzo, sprobuj jeszcze raz " << std::endl;
        else if (odpowiedz < liczba)
            std::cout << "Za malo, sprobuj jeszcze raz" << std::endl;
    }

    std::cout << "Brawo udalo ci sie za " << proba << " razem";

    // Pierwsze cin.get() zabiera Enter, który został po ostatniej odpowiedzi,
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy wynik.
    std::cin.get();
    std::cin.get();
    return 0;
}
