// Kółko i krzyżyk: plansza, kolejka graczy i zasady gry.
#include "gra.h"

char stan_pola1;
char stan_pola2;
char stan_pola3;
char stan_pola4;
char stan_pola5;
char stan_pola6;
char stan_pola7;
char stan_pola8;
char stan_pola9;
char gracz;

char& stan_pola(int pole)
{
    // clang-format off
    static char* const pola[10] = {
        nullptr,  // pola 0 nie ma
        &stan_pola1, &stan_pola2, &stan_pola3,
        &stan_pola4, &stan_pola5, &stan_pola6,
        &stan_pola7, &stan_pola8, &stan_pola9,
    };
    // clang-format on
    return *pola[pole];
}

// Osiem linii po trzy pola, w kolejności sprawdzania.
static const int linie[8][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9},  // wiersze
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9},  // kolumny
    {1, 5, 9}, {3, 5, 7},             // przekątne
};

// Nowa gra: wszystkie pola puste i znów aktywne, zaczyna kółko.
void nowa_gra()
{
    // Najpierw obrazki: jeśli któregoś nie da się wczytać, stan gry zostaje taki, jaki był.
    for (int k = 1; k <= 9; k++)
        pokaz_pole(k, obraz_nic);
    pokaz_ture(obraz_osmall);

    for (int k = 1; k <= 9; k++)
        stan_pola(k) = 'n';
    gracz = 'o';

    for (int k = 1; k <= 9; k++)
        ustaw_pole_aktywne(k, true);
}

// Ruch na pole: gracz stawia swój znak, kolej przechodzi na drugiego gracza,
// a pole przestaje przyjmować kliknięcia.
void ruch(int pole)
{
    if (pole < 1 || pole > 9)
        return;  // nie ma takiego pola
    if (stan_pola(pole) != 'n')
        return;  // pole jest zajęte albo gra jeszcze się nie zaczęła

    if (gracz == 'o') {
        pokaz_pole(pole, obraz_o);
        stan_pola(pole) = 'o';
        gracz = 'x';
        pokaz_ture(obraz_xsmall);
    } else {
        pokaz_pole(pole, obraz_x);
        stan_pola(pole) = 'x';
        gracz = 'o';
        pokaz_ture(obraz_osmall);
    }

    ustaw_pole_aktywne(pole, false);
    sprawdz_wygrana();
}

// Sprawdza po kolei osiem linii; przy pierwszej pełnej linii ogłasza zwycięzcę.
void sprawdz_wygrana()
{
    for (const auto& linia : linie) {
        char a = stan_pola(linia[0]);
        char b = stan_pola(linia[1]);
        char c = stan_pola(linia[2]);
        if (a != 'n' && a == b && b == c) {
            // gracz wskazuje już następnego gracza, więc 'x' znaczy, że właśnie wygrało kółko.
            // Napisy są zapisane w kodowaniu Windows-1250: \xF3 to ó, \xB3 to ł, \xBF to ż.
            if (gracz == 'x')
                pokaz_komunikat("Wygrywa k\xF3\xB3ko!", "Koniec gry");
            else
                pokaz_komunikat("Wygrywa krzy\xBFyk!", "Koniec gry");
            return;
        }
    }
}
