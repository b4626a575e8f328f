// Miesiace: writes how many days a month has; for February it asks for the year.
#include <cstdint>
#include <iostream>

static int32_t numer_miesiaca;   // the month, 1 to 12

int main()
{
    int32_t rok = 0;   // the year, read only for February

    std::cout << "Podaj numer miesiaca: ";
    std::cin >> numer_miesiaca;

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
        // A leap year is divisible by 4 but not by 100, or divisible by 400.
        if ((rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0)
            std::cout << "Ten miesiac ma 29 dni!";
        else
            std::cout << "Ten miesiac ma 28 dni!";
        break;
    default:
        std::cout << "Niepoprawny numer miesiaca!";
        break;
    }

    // The first read takes the Enter left after the last number, the second waits for one more.
    std::cin.get();
    std::cin.get();
    return 0;
}
