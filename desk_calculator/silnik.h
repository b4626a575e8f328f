// Silnik kalkulatora: jego pamięć i zasady działania klawiszy oraz poleceń menu.
#pragma once

#include "sysutils.h"

// Zmienne globalne programu; na początku programu wszystkie są zerami.
extern float liczba1;        // pierwsza liczba działania; ustawia ją wybierz_dzialanie
extern float liczba2;        // druga liczba działania; ustawia ją oblicz
extern char znak;            // wybrane działanie: ' ' po ON, potem '+', '-', '*' albo '/'
extern bool jest_przecinek;  // klawisz przecinka dopisał już przecinek
extern bool wlaczony;        // kalkulator włączono klawiszem ON

// Operacje silnika, po jednej na każdy klawisz albo polecenie menu.
void wpisz_cyfre(char cyfra);
void wpisz_przecinek();
void wybierz_dzialanie(char dzialanie);
void oblicz(bool w_okienku);
void wyczysc();
void wlacz();
void wylacz();

// Czego silnik potrzebuje od okna; te funkcje są zdefiniowane w module okna (Unit1.cpp).
AnsiString tekst_wyniku();                         // tekst z wyświetlacza
void ustaw_tekst_wyniku(const AnsiString& tekst);  // wpisuje tekst na wyświetlacz
void wyczysc_wynik();                              // czyści wyświetlacz
void pokaz_informacje(const AnsiString& tekst);    // okienko z informacją; wraca, gdy użytkownik je zamknie
void zamknij_okno();                               // zamyka główne okno, a tym samym program
