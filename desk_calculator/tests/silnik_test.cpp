// The calculator's engine driven key by key against a fake window.
#include "silnik.h"
#include "start_values.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

// The fake window: the display's text, the information boxes shown and the
// close requests.
namespace {
// Drives the engine's key functions without a real window. A string of key characters goes through
// Nacisnij, which calls the engine and gathers the messages of the exceptions it throws. The
// engine's output comes back through the window functions defined here into these three variables,
// which the tests compare along with the engine's own globals. All of that state outlives a single
// calculation, so a test that runs several must call Zeruj between them.
AnsiString wyswietlacz;
std::vector<AnsiString> okienka;
int zamkniecia = 0;
}  // namespace

// These stand outside the unnamed namespace because they need external linkage for the engine to
// link against them.
AnsiString tekst_wyniku() { return wyswietlacz; }
void ustaw_tekst_wyniku(const AnsiString& tekst) { wyswietlacz = tekst; }
void wyczysc_wynik() { wyswietlacz.clear(); }
void pokaz_informacje(const AnsiString& tekst) { okienka.push_back(tekst); }
void zamknij_okno() { ++zamkniecia; }

namespace {

const char* const kDzielenie = "Nie mozna dzielic przez 0";

// The exception text has no full stop at the end; the error box in window_test.cpp shows the same
// sentence with one.
std::string Blad(const std::string& tekst) { return "'" + tekst + "' is not a valid floating point value"; }

std::string PozaZakresem(const std::string& tekst) { return "'" + tekst + "' is out of the calculator's range"; }

// Presses the keys named by their captions, one character each: the digits,
// ",", "+", "-", "x", ":", "=", "C", and O for "ON", F for "OFF", W for the
// menu item "Wynik". Returns the messages of the errors the keys raised,
// as the window would show them.
std::vector<std::string> Nacisnij(const std::string& klawisze)
{
    std::vector<std::string> bledy;
    for (char klawisz : klawisze) {
        // The try block sits inside the loop, so a key that throws does not stop the keys after
        // it, and the messages come back in key order.
        try {
            switch (klawisz) {
            case ',':
                wpisz_przecinek();
                break;
            case '+':
                wybierz_dzialanie('+');
                break;
            case '-':
                wybierz_dzialanie('-');
                break;
            case 'x':
                wybierz_dzialanie('*');
                break;
            case ':':
                wybierz_dzialanie('/');
                break;
            case '=':
                // The flag decides where a division by zero is reported: with false the message
                // replaces the display's text, with true it goes to an information box and the
                // display becomes 0.
                oblicz(false);
                break;
            case 'W':
                oblicz(true);
                break;
            case 'C':
                wyczysc();
                break;
            case 'O':
                wlacz();
                break;
            case 'F':
                wylacz();
                break;
            default:
                if (klawisz < '0' || klawisz > '9')
                    ADD_FAILURE() << "no key " << klawisz;
                wpisz_cyfre(klawisz);
            }
        } catch (const Exception& blad) {
            bledy.push_back(blad.Message);
        }
    }
    return bledy;
}

// Every case starts as the program does: all five values zero, the display
// empty, the comma as the decimal separator.
class Silnik : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator has to be saved before Zeruj overwrites it with the comma. FormatSettings
        // is global, so TearDown puts the old value back for whatever runs next in the process.
        saved_separator_ = FormatSettings.DecimalSeparator;
        Zeruj();
    }
    void TearDown() override { FormatSettings.DecimalSeparator = saved_separator_; }

    // SetUp runs once per test, so a test that goes through several calculations calls this itself
    // to get a fresh start in between.
    static void Zeruj()
    {
        WartosciStartowe();
        wyswietlacz.clear();
        okienka.clear();
        zamkniecia = 0;
        FormatSettings.DecimalSeparator = ',';
    }

private:
    char saved_separator_ = '.';
};

struct Przypadek {
    const char* opis;
    char separator;
    std::string klawisze;
    std::string wyswietlacz;
    // Messages in the order the keys raised them. An empty list means that no key may fail.
    std::vector<std::string> bledy;
    std::vector<std::string> okienka;
};

TEST_F(Silnik, KeySequences)
{
    // Both factors are exact as floats, so the product in the table is exactly 10^15 and the row
    // tests the formatting alone.
    const std::string milion = "1000000";
    const std::string miliard = "1000000000";
    // Each = takes the display as the second operand and keeps the first. O2+3=== gives 2+3=5,
    // 2+5=7, 2+7=9, and O10-3=== gives 10-3=7, 10-7=3, 10-3=7. For the same reason = after a
    // division by zero tries to convert the message itself and fails, while Wynik leaves a 0 that
    // can be divided by again.
    const Przypadek przypadki[] = {
        {"before ON only = and Wynik act, and fail on the empty display",
         ',',
         "12,+-x:CFW=",
         "",
         {Blad(""), Blad("")},
         {}},
        {"after ON = and Wynik wait for an operation", ',', "O5=W", "5", {}, {}},
        {"= repeats the last addition", ',', "O2+3=", "5", {}, {}},
        {"", ',', "O2+3==", "7", {}, {}},
        {"", ',', "O2+3===", "9", {}, {}},
        {"= repeats the subtraction on the same first operand", ',', "O10-3==", "3", {}, {}},
        {"", ',', "O10-3===", "7", {}, {}},
        {"a pending operation is replaced, not computed", ',', "O2+3x4=", "12", {}, {}},
        {"tenths are single-precision values", ',', "O0,1+0,2=", "0,300000004470348", {}, {}},
        {"2^24 + 1 is stored as 2^24", ',', "O16777217+0=", "16777216", {}, {}},
        {"two thirds", ',', "O2:3=", "0,666666666666667", {}, {}},
        {"one third", ',', "O1:3=", "0,333333333333333", {}, {}},
        {"10^15 in exponent form", ',', "O" + milion + "x" + miliard + "=", "1E15", {}, {}},
        {"10^-5 in exponent form", ',', "O1:100000=", "1E-5", {}, {}},
        {"10^-4 in fixed form", ',', "O1:10000=", "0,0001", {}, {}},
        {"", ',', "O8:2=", "4", {}, {}},
        {"", ',', "O0:5=", "0", {}, {}},
        {"division by zero with =", ',', "O8:0=", kDzielenie, {}, {}},
        {"the division message is not a number", ',', "O8:0==", kDzielenie, {Blad(kDzielenie)}, {}},
        {"division by zero with Wynik", ',', "O8:0W", "0", {}, {kDzielenie}},
        {"", ',', "O8:0WW", "0", {}, {kDzielenie, kDzielenie}},
        {"an operation key twice", ',', "O7++", "", {Blad("")}, {}},
        {"one comma only", ',', "O5,,", "5,", {}, {}},
        {"C does not give the comma back", ',', "O5,C,", "", {}, {}},
        {"a comma behind a result", ',', "O5:2=", "2,5", {}, {}},
        {"", ',', "O5:2=,=", "2,5,", {Blad("2,5,")}, {}},
        {"digits extend a result", ',', "O2+3=1", "51", {}, {}},
        {"a lone comma is zero", ',', ",O,+4=", "4", {}, {}},
        {"ON drops the pending operation", ',', "O2+3O=", "", {}, {}},
        {"ON gives the comma back", ',', "O1,O,", ",", {}, {}},
        {"negative results", ',', "O3-8=", "-5", {}, {}},
        {"", ',', "O3-8=x2=", "-10", {}, {}},
        {"C empties the display", ',', "O12C3", "3", {}, {}},
        {"the comma key fails under the point", '.', "O1,5+", "1,5", {Blad("1,5")}, {}},
        {"results use the point", '.', "O1:4=", "0.25", {}, {}},
        {"a result with the point converts back", '.', "O1:4=+1=", "1.25", {}, {}},
    };
    for (const Przypadek& p : przypadki) {
        Zeruj();
        // Must follow Zeruj, which sets the comma again.
        FormatSettings.DecimalSeparator = p.separator;
        // Several rows have an empty description, so the key string is what identifies a failing
        // row.
        SCOPED_TRACE(std::string(p.opis) + ", keys " + p.klawisze);
        EXPECT_EQ(Nacisnij(p.klawisze), p.bledy);
        EXPECT_EQ(wyswietlacz, p.wyswietlacz);
        EXPECT_EQ(okienka, p.okienka);
        EXPECT_EQ(zamkniecia, 0);
    }
}

// The errors raised by = and Wynik on the empty display are ignored here; what counts is that
// neither changes an operand before failing.
TEST_F(Silnik, NothingMovesBeforeOn)
{
    Nacisnij("12,+-x:CF=W");
    EXPECT_EQ(liczba1, 0);
    EXPECT_EQ(liczba2, 0);
    EXPECT_EQ(znak, 0);
    EXPECT_FALSE(jest_przecinek);
    EXPECT_FALSE(wlaczony);
}

TEST_F(Silnik, OnAndOff)
{
    Nacisnij("O");
    EXPECT_TRUE(wlaczony);
    // A space means switched on with no operation chosen, as opposed to the zero the program
    // starts with.
    EXPECT_EQ(znak, ' ');
    Nacisnij("4+O");
    EXPECT_EQ(znak, ' ');
    EXPECT_EQ(liczba1, 4) << "ON keeps the operands";
    Nacisnij("F");
    EXPECT_EQ(zamkniecia, 1);
}

TEST_F(Silnik, AFailedKeyLeavesTheOperandsAndOperation)
{
    Nacisnij("O2:3=");
    Nacisnij(":");  // takes 0,666666666666667
    // The previous key moved the quotient into liczba1 and emptied the display, so this one has
    // nothing to convert. It must throw before it touches liczba1 or znak; liczba2 still holds the
    // 3 taken by =.
    Nacisnij(":");  // the empty display fails
    EXPECT_EQ(liczba1, 0.666666666666667f);
    EXPECT_EQ(liczba2, 3);
    EXPECT_EQ(znak, '/');
    EXPECT_EQ(wyswietlacz, "");
}

// The sum is shown with 15 significant digits, enough to make the rounding of the operand visible.
TEST_F(Silnik, SecondOperandIsRoundedToSinglePrecision)
{
    Nacisnij("O1+0,1=");
    EXPECT_EQ(liczba2, 0.1f);
    // 1 + the float nearest 0.1, not 1.1 rounded to a float.
    EXPECT_EQ(wyswietlacz, "1,10000000149012");
}

TEST_F(Silnik, NumbersBeyondSinglePrecisionCannotBecomeOperands)
{
    // Forty ones are about 1.1 x 10^39, above the largest float of about 3.4 x 10^38.
    const std::string czterdziesci(40, '1');
    EXPECT_EQ(Nacisnij("O5+" + czterdziesci + "x"), std::vector{PozaZakresem(czterdziesci)});
    EXPECT_EQ(liczba1, 5);
    EXPECT_EQ(znak, '+');
    // The rejected number stays on the display, so the = that follows meets it again and fails the
    // same way, leaving liczba2 at zero.
    EXPECT_EQ(wyswietlacz, czterdziesci);
    EXPECT_EQ(Nacisnij("="), std::vector{PozaZakresem(czterdziesci)});
    EXPECT_EQ(liczba2, 0);

    // A result that is finite in extended precision but not as a float:
    // the square of the float nearest 10^30.
    const std::string e30 = "1" + std::string(30, '0');
    // The float nearest 10^30 is about 1.000000015 x 10^30, and squaring it doubles the relative
    // error to about 3 x 10^-8, hence the digits after the comma.
    const std::string e60 = "1,00000003009493E60";
    Zeruj();
    Nacisnij("O" + e30 + "x" + e30 + "=");
    EXPECT_EQ(wyswietlacz, e60);
    // The = key would take the shown result as its second operand, so it fails although the
    // calculation before it succeeded.
    EXPECT_EQ(Nacisnij("="), std::vector{PozaZakresem(e60)});
    EXPECT_EQ(Nacisnij("-"), std::vector{PozaZakresem(e60)});
    EXPECT_EQ(liczba1, 1e30f);
    EXPECT_EQ(liczba2, 1e30f);
    EXPECT_EQ(znak, '*');
    EXPECT_EQ(wyswietlacz, e60);

    Zeruj();
    // There is no key for a negative number, so it is made by subtracting from zero. This checks
    // the limit on the negative side too.
    Nacisnij("O0-" + e30 + "=x" + e30 + "=");
    EXPECT_EQ(wyswietlacz, "-" + e60);
    EXPECT_EQ(Nacisnij("+"), std::vector{PozaZakresem("-" + e60)});
}

TEST_F(Silnik, TheLargestFloatIsStillAnOperand)
{
    // The largest float, and a number above it that still rounds to it.
    for (const char* tekst : {"340282346638528859811704183484516925440", "340282350000000000000000000000000000000"}) {
        Zeruj();
        EXPECT_EQ(Nacisnij(std::string("O") + tekst + "+"), std::vector<std::string>{});
        // Neighbouring floats here are 2^104 apart, about 2 x 10^31. The second text lies about
        // 3.4 x 10^30 above FLT_MAX, less than half that step, so it rounds down and must be
        // accepted.
        EXPECT_EQ(liczba1, FLT_MAX) << tekst;
    }
    // Halfway to the next power of two: this one would round to infinity.
    const std::string polowa = "340282356779733661637539395458142568448";
    Zeruj();
    EXPECT_EQ(Nacisnij("O" + polowa + "+"), std::vector{PozaZakresem(polowa)});
    EXPECT_EQ(liczba1, 0);
}

}  // namespace
