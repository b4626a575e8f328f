// Zasady kalkulatora: co każdy klawisz i polecenie menu robi z liczbami
// działania, z wybranym działaniem i z wyświetlaczem.
#include "silnik.h"

#include <cmath>

float liczba1 = 0;
float liczba2 = 0;
char znak = 0;
bool jest_przecinek = false;
bool wlaczony = false;

// Zamienia tekst z wyświetlacza na liczbę działania typu float. Liczba za duża
// dla typu float (stałaby się nieskończonością) jest odrzucana z błędem.
static float na_operand(const AnsiString& tekst)
{
    Extended liczba = StrToFloat(tekst);
    // Od tej wartości w górę każda liczba zaokrągla się do nieskończoności, a nie do największej liczby float.
    if (std::fabs(liczba) >= 0x1.ffffffp127L)
        throw EConvertError("'" + tekst + "' is out of the calculator's range");
    return float(liczba);
}

// Klawisz cyfry: dopisuje cyfrę na końcu wyświetlacza.
void wpisz_cyfre(char cyfra)
{
    if (!wlaczony)
        return;
    ustaw_tekst_wyniku(tekst_wyniku() + cyfra);
}

// Klawisz przecinka: dopisuje przecinek, ale tylko jeden na liczbę.
void wpisz_przecinek()
{
    if (!wlaczony || jest_przecinek)
        return;
    ustaw_tekst_wyniku(tekst_wyniku() + ",");
    jest_przecinek = true;
}

// Klawisz działania: liczba z wyświetlacza staje się pierwszą liczbą działania,
// a wyświetlacz czeka pusty na drugą.
void wybierz_dzialanie(char dzialanie)
{
    if (!wlaczony)
        return;
    liczba1 = na_operand(tekst_wyniku());
    znak = dzialanie;
    ustaw_tekst_wyniku("");
    jest_przecinek = false;
}

// Klawisz "=" (w_okienku false) albo polecenie "Wynik" (w_okienku true): liczba
// z wyświetlacza staje się drugą liczbą działania, a na wyświetlaczu pojawia się wynik.
void oblicz(bool w_okienku)
{
    if (znak == ' ')
        return;
    liczba2 = na_operand(tekst_wyniku());
    AnsiString wynik = "0";
    // Liczymy w rozszerzonej precyzji (Extended), zaczynając od dokładnych wartości typu float.
    Extended a = liczba1;
    Extended b = liczba2;
    switch (znak) {
    case '+':
        wynik = FloatToStr(a + b);
        break;
    case '-':
        wynik = FloatToStr(a - b);
        break;
    case '*':
        wynik = FloatToStr(a * b);
        break;
    case '/':
        if (liczba2 == 0) {
            if (w_okienku)
                pokaz_informacje("Nie mozna dzielic przez 0");
            else
                wynik = "Nie mozna dzielic przez 0";
        } else {
            wynik = FloatToStr(a / b);
        }
        break;
    }
    ustaw_tekst_wyniku(wynik);
}

// Klawisz "C" i polecenie "Wyczysc": czyści tylko wyświetlacz, liczby i działanie zostają.
void wyczysc()
{
    if (!wlaczony)
        return;
    wyczysc_wynik();
}

// Klawisz ON: pusty wyświetlacz, żadnego wybranego działania; kalkulator jest włączony.
void wlacz()
{
    ustaw_tekst_wyniku("");
    znak = ' ';
    jest_przecinek = false;
    wlaczony = true;
}

// Klawisz OFF i polecenie "Zamknij": zamyka okno, a z nim program.
void wylacz()
{
    if (!wlaczony)
        return;
    zamknij_okno();
}
