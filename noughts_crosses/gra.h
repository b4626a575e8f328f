// Noughts and crosses: the board, the turn and the rules of the game.
#pragma once

#include "sysutils.h"

// Program-wide values, code 0 until the first reset; then 'n' empty, 'o', 'x'.
extern char stan_pola1;  // top left cell
extern char stan_pola2;  // top middle cell
extern char stan_pola3;  // top right cell
extern char stan_pola4;  // middle left cell
extern char stan_pola5;  // centre cell
extern char stan_pola6;  // middle right cell
extern char stan_pola7;  // bottom left cell
extern char stan_pola8;  // bottom middle cell
extern char stan_pola9;  // bottom right cell
extern char gracz;       // who moves next: 'o' or 'x'

// The value of cell 1 to 9 by its number: stan_pola(5) is stan_pola5.
char& stan_pola(int pole);

// The pictures a cell or the turn indicator can show.
enum obraz { obraz_nic, obraz_o, obraz_x, obraz_osmall, obraz_xsmall };

// Operations of the game.
void nowa_gra();         // empty board, nought to move
void ruch(int pole);     // a move on cell 1 to 9 by the side whose turn it is
void sprawdz_wygrana();  // announces a winner when a line of three holds

// What the engine needs from its window; the window unit defines these.
// pokaz_pole and pokaz_ture raise the layer's Exception when a picture cannot be loaded.
void pokaz_pole(int pole, obraz rysunek);                                // cell 1 to 9 shows the picture
void pokaz_ture(obraz rysunek);                                          // the turn indicator shows the picture
void ustaw_pole_aktywne(int pole, bool aktywne);                         // cell 1 to 9 takes clicks or not
void pokaz_komunikat(const AnsiString& tekst, const AnsiString& tytul);  // modal box; returns when closed
