// The desk calculator's memory and the rules of its keys and menu commands.
#pragma once

#include "sysutils.h"

// Program-wide values, all zero when the program starts.
extern float liczba1;        // first operand, set by wybierz_dzialanie
extern float liczba2;        // second operand, set by oblicz
extern char znak;            // pending operation: ' ' after ON, else '+', '-', '*' or '/'
extern bool jest_przecinek;  // the comma key has appended a comma
extern bool wlaczony;        // ON has been pressed

// Operations, one for each key or menu command.
void wpisz_cyfre(char cyfra);
void wpisz_przecinek();
void wybierz_dzialanie(char dzialanie);
void oblicz(bool w_okienku);
void wyczysc();
void wlacz();
void wylacz();

// What the engine needs from its window; the window unit defines these.
AnsiString tekst_wyniku();  // the display's text
void ustaw_tekst_wyniku(const AnsiString& tekst);
void wyczysc_wynik();                            // empties the display
void pokaz_informacje(const AnsiString& tekst);  // information box; returns when closed
void zamknij_okno();                             // closes the main window
