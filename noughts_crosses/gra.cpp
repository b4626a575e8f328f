// Noughts and crosses: the board, the turn and the rules of the game.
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
        nullptr,  // there is no cell 0
        &stan_pola1, &stan_pola2, &stan_pola3,
        &stan_pola4, &stan_pola5, &stan_pola6,
        &stan_pola7, &stan_pola8, &stan_pola9,
    };
    // clang-format on
    return *pola[pole];
}

// The eight lines of three, in the order they are tested.
static const int linie[8][3] = {
    {1, 2, 3}, {4, 5, 6}, {7, 8, 9},  // rows
    {1, 4, 7}, {2, 5, 8}, {3, 6, 9},  // columns
    {1, 5, 9}, {3, 5, 7},             // diagonals
};

void nowa_gra()
{
    // The pictures come first: if one fails to load, the game state stays as it was.
    for (int k = 1; k <= 9; k++)
        pokaz_pole(k, obraz_nic);
    pokaz_ture(obraz_osmall);

    for (int k = 1; k <= 9; k++)
        stan_pola(k) = 'n';
    gracz = 'o';

    for (int k = 1; k <= 9; k++)
        ustaw_pole_aktywne(k, true);
}

void ruch(int pole)
{
    if (pole < 1 || pole > 9)
        return;  // there is no such cell
    if (stan_pola(pole) != 'n')
        return;  // the cell is taken, or the game has not been reset yet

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

void sprawdz_wygrana()
{
    for (const auto& linia : linie) {
        char a = stan_pola(linia[0]);
        char b = stan_pola(linia[1]);
        char c = stan_pola(linia[2]);
        if (a != 'n' && a == b && b == c) {
            // gracz has already passed to the other side, so 'x' means nought has just won.
            if (gracz == 'x')
                pokaz_komunikat("Wygrywa k\xF3\xB3ko!", "Koniec gry");
            else
                pokaz_komunikat("Wygrywa krzy\xBFyk!", "Koniec gry");
            return;
        }
    }
}
