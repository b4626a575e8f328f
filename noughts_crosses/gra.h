// Kółko i krzyżyk: plansza, kolejka graczy i zasady gry.
#pragma once

#include "sysutils.h"

// Zmienne globalne programu: do pierwszej nowej gry mają kod 0,
// potem 'n' to puste pole, 'o' kółko, a 'x' krzyżyk.
extern char stan_pola1;  // lewe górne pole
extern char stan_pola2;  // środkowe górne pole
extern char stan_pola3;  // prawe górne pole
extern char stan_pola4;  // lewe środkowe pole
extern char stan_pola5;  // pole na środku planszy
extern char stan_pola6;  // prawe środkowe pole
extern char stan_pola7;  // lewe dolne pole
extern char stan_pola8;  // środkowe dolne pole
extern char stan_pola9;  // prawe dolne pole
extern char gracz;       // kto ma teraz ruch: 'o' albo 'x'

// Stan pola od 1 do 9 według jego numeru: stan_pola(5) to stan_pola5.
char& stan_pola(int pole);

// Obrazki, które może pokazać pole albo wskaźnik tury.
enum obraz { obraz_nic, obraz_o, obraz_x, obraz_osmall, obraz_xsmall };

// Operacje gry.
void nowa_gra();         // pusta plansza, zaczyna kółko
void ruch(int pole);     // ruch gracza, którego jest kolej, na pole od 1 do 9
void sprawdz_wygrana();  // ogłasza zwycięzcę, gdy w jednej linii stoją trzy takie same znaki

// Czego silnik potrzebuje od okna; te funkcje są zdefiniowane w module okna (Unit1.cpp).
// pokaz_pole i pokaz_ture zgłaszają wyjątek Exception, gdy nie da się wczytać obrazka.
void pokaz_pole(int pole, obraz rysunek);         // pole od 1 do 9 pokazuje obrazek
void pokaz_ture(obraz rysunek);                   // wskaźnik tury pokazuje obrazek
void ustaw_pole_aktywne(int pole, bool aktywne);  // pole od 1 do 9 przyjmuje kliknięcia albo nie
void pokaz_komunikat(const AnsiString& tekst, const AnsiString& tytul);  // okienko z komunikatem; czeka na zamknięcie
