// The desk calculator's rules: what each key and menu command does to the
// operands, the pending operation and the display.
#include "silnik.h"

#include <cmath>

float liczba1 = 0;
float liczba2 = 0;
char znak = 0;
bool jest_przecinek = false;
bool wlaczony = false;

// The display's number as a single-precision operand. A number too large
// for single precision (it would become an infinity) is refused.
static float na_operand(const AnsiString& tekst)
{
    Extended liczba = StrToFloat(tekst);
    // From here up every value rounds to infinity, not to the largest float.
    if (std::fabs(liczba) >= 0x1.ffffffp127L)
        throw EConvertError("'" + tekst + "' is out of the calculator's range");
    return float(liczba);
}

void wpisz_cyfre(char cyfra)
{
    if (!wlaczony)
        return;
    ustaw_tekst_wyniku(tekst_wyniku() + cyfra);
}

void wpisz_przecinek()
{
    if (!wlaczony || jest_przecinek)
        return;
    ustaw_tekst_wyniku(tekst_wyniku() + ",");
    jest_przecinek = true;
}

void wybierz_dzialanie(char dzialanie)
{
    if (!wlaczony)
        return;
    liczba1 = na_operand(tekst_wyniku());
    znak = dzialanie;
    ustaw_tekst_wyniku("");
    jest_przecinek = false;
}

void oblicz(bool w_okienku)
{
    if (znak == ' ')
        return;
    liczba2 = na_operand(tekst_wyniku());
    AnsiString wynik = "0";
    // Extended precision, starting from the exact single-precision values.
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

void wyczysc()
{
    if (!wlaczony)
        return;
    wyczysc_wynik();
}

void wlacz()
{
    ustaw_tekst_wyniku("");
    znak = ' ';
    jest_przecinek = false;
    wlaczony = true;
}

void wylacz()
{
    if (!wlaczony)
        return;
    zamknij_okno();
}
