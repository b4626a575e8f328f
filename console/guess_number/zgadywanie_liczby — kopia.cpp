// Zgadywanie liczby: the computer thinks of a number from 1 to 100 and the
// player guesses it, with a hint after every wrong guess.
#include <cstdint>
#include <cstdlib>
#include <iostream>

static int32_t liczba;      // the secret number
static int32_t odpowiedz;   // the player's latest guess
static int32_t proba;       // how many guesses so far

int main()
{
    liczba = std::rand() % 100 + 1;

    while (odpowiedz != liczba)
    {
        proba++;
        std::cout << "Zgadnij jaka mysle liczbe? ";
        std::cin >> odpowiedz;
        // No number could be read (letters, or the end of input): no more guesses will come.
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

    // The first read takes the Enter left after the last guess, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
