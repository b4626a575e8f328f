// Miesiące: program mówi, ile dni ma miesiąc o podanym numerze.
// Dla lutego pyta jeszcze o rok, bo w roku przestępnym luty ma 29 dni.
#include <iostream>

static int numer_miesiaca;   // numer miesiąca, od 1 do 12

int main()
{
    int rok = 0;   // rok, wczytywany tylko dla lutego; 0, jeśli nie uda się go wczytać

    std::cout << "Podaj numer miesiaca: ";
    std::cin >> numer_miesiaca;

    // Miesiące o tej samej liczbie dni mają wspólną odpowiedź.
    switch (numer_miesiaca)
    {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        std::cout << "Ten miesiac ma 31 dni!";
        break;
    case 4:
    case 6:
    case 9:
    case 11:
        std::cout << "Ten miesiac ma 30 dni!";
        break;
    case 2:
        std::cout << "Podaj rok: ";
        std::cin >> rok;
        // Rok przestępny dzieli się przez 4, ale nie przez 100, albo dzieli się przez 400.
        if ((rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0)
            std::cout << "Ten miesiac ma 29 dni!";
        else
            std::cout << "Ten miesiac ma 28 dni!";
        break;
    default:   // każdy inny numer: 0, liczby ujemne, 13 i więcej
        std::cout << "Niepoprawny numer miesiaca!";
        break;
    }

    // Pierwsze cin.get() zabiera Enter, który został po ostatniej liczbie (miesiącu albo roku),
    // a drugie czeka na kolejny Enter: okno nie zamknie się, zanim przeczytamy wynik.
    std::cin.get();
    std::cin.get();
    return 0;
}
