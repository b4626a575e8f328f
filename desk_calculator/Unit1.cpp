// Okno kalkulatora: opis formularza, procedury obsługi kliknięć (każda wywołuje
// jedną operację silnika) i operacje okna, z których korzysta silnik.
#include "Unit1.h"

#include "mainicon.h"
#include "silnik.h"

// Joins the window to the calculator engine in both directions. Description lists the popup menu
// and the controls, tying each form member to its name, caption and, where it has one, click
// handler. A click handler makes one engine call, and the engine reads and writes the display
// through the free functions at the end, which reach the window through Form1. Form1 therefore has
// to be set by CreateForm before any of them runs.
TForm1* Form1;

// clang-format off
const TFormDescription TForm1::Description = {
    .Window = {.Caption = "Kalkulator",
               .ClientWidth = 324,
               .ClientHeight = 256,
               .BorderStyle = bsSingle,
               .Position = poScreenCenter,
               .Font = {"MS Sans Serif", -11},
               .PixelsPerInch = 96,
               .TextHeight = 13,
               .Icon = MAINICON},
    .PopupMenu = {&TForm1::PodMenu,
                  "PodMenu",
                  {
                      {&TForm1::Wyczysc1, "Wyczysc1", "Wyczysc", &TForm1::Wyczysc1Click},
                      {&TForm1::Wynik1, "Wynik1", "Wynik", &TForm1::Wynik1Click},
                      {&TForm1::N1, "N1", "-"},
                      {&TForm1::N2, "N2", "Dodaj (+)", &TForm1::N2Click},
                      {&TForm1::Odejmij1, "Odejmij1", "Odejmij (-)", &TForm1::Odejmij1Click},
                      {&TForm1::Podziel1, "Podziel1", "Pomnoz (*)", &TForm1::Podziel1Click},
                      {&TForm1::Pomnoz1, "Pomnoz1", "Podziel (/)", &TForm1::Pomnoz1Click},
                      {&TForm1::N3, "N3", "-"},
                      {&TForm1::Zamknij1, "Zamknij1", "Zamknij", &TForm1::Zamknij1Click},
                  }},
    .Controls = {
        // pole                   nazwa           napis lewo góra szer. wys. tab kliknięcie
        {&TForm1::wynik,        "wynik",        "",   16,  48, 273, 21,  0, nullptr, crDefault, false},  // nieaktywne
        {&TForm1::siedem,       "siedem",       "7",   8,  80,  75, 25,  1, &TForm1::siedemClick},
        {&TForm1::dodawanie,    "dodawanie",    "+", 248, 176,  65, 25,  2, &TForm1::dodawanieClick},
        {&TForm1::cztery,       "cztery",       "4",   8, 112,  75, 25,  3, &TForm1::czteryClick},
        {&TForm1::osiem,        "osiem",        "8",  88,  80,  75, 25,  4, &TForm1::osiemClick},
        {&TForm1::jeden,        "jeden",        "1",   8, 144,  75, 25,  5, &TForm1::jedenClick},
        {&TForm1::trzy,         "trzy",         "3", 168, 144,  75, 25,  6, &TForm1::trzyClick},
        {&TForm1::szesc,        "szesc",        "6", 168, 112,  75, 25,  7, &TForm1::szescClick},
        {&TForm1::dwa,          "dwa",          "2",  88, 144,  75, 25,  8, &TForm1::dwaClick},
        {&TForm1::zero,         "zero",         "0",  88, 176,  75, 25,  9, &TForm1::zeroClick},
        {&TForm1::odejmowanie,  "odejmowanie",  "-", 248, 144,  65, 25, 10, &TForm1::odejmowanieClick},
        {&TForm1::mnozenie,     "mnozenie",     "x", 248, 112,  65, 25, 11, &TForm1::mnozenieClick},
        {&TForm1::dzielenie,    "dzielenie",    ":", 248,  80,  65, 25, 12, &TForm1::dzielenieClick},
        {&TForm1::piec,         "piec",         "5",  88, 112,  75, 25, 13, &TForm1::piecClick},
        {&TForm1::dziewiec,     "dziewiec",     "9", 168,  80,  75, 25, 14, &TForm1::dziewiecClick},
        {&TForm1::rowna,        "rowna",        "=", 248, 208,  65, 33, 15, &TForm1::rownaClick},
        {&TForm1::czysc,        "czysc",        "C",   8, 176,  73, 25, 16, &TForm1::czyscClick},
        {&TForm1::przecinekBTN, "przecinekBTN", ",", 168, 176,  73, 25, 17, &TForm1::przecinekBTNClick},
        {&TForm1::wlaczBNT,     "wlaczBNT",     "ON",  80, 16,  75, 25, 18, &TForm1::wlaczBNTClick},
        {&TForm1::wylaczbnt,    "wylaczbnt",    "OFF", 168, 16, 75, 25, 19, &TForm1::wylaczbntClick},
    },
};
// clang-format on

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

// The digit goes over as a character, not a number, because wpisz_cyfre appends it to the display
// text: 8 pressed twice gives "8", then "88". Before ON it is ignored.
void TForm1::zeroClick(TObject*) { wpisz_cyfre('0'); }
void TForm1::jedenClick(TObject*) { wpisz_cyfre('1'); }
void TForm1::dwaClick(TObject*) { wpisz_cyfre('2'); }
void TForm1::trzyClick(TObject*) { wpisz_cyfre('3'); }
void TForm1::czteryClick(TObject*) { wpisz_cyfre('4'); }
void TForm1::piecClick(TObject*) { wpisz_cyfre('5'); }
void TForm1::szescClick(TObject*) { wpisz_cyfre('6'); }
void TForm1::siedemClick(TObject*) { wpisz_cyfre('7'); }
void TForm1::osiemClick(TObject*) { wpisz_cyfre('8'); }
void TForm1::dziewiecClick(TObject*) { wpisz_cyfre('9'); }

// Does nothing while jest_przecinek is set; choosing an operation or pressing ON clears that flag.
void TForm1::przecinekBTNClick(TObject*) { wpisz_przecinek(); }

// The display is parsed into liczba1 before znak changes, so text that is no number throws and
// leaves the earlier operation in place.
void TForm1::dodawanieClick(TObject*) { wybierz_dzialanie('+'); }
void TForm1::N2Click(TObject*) { wybierz_dzialanie('+'); }
void TForm1::odejmowanieClick(TObject*) { wybierz_dzialanie('-'); }
void TForm1::Odejmij1Click(TObject*) { wybierz_dzialanie('-'); }
void TForm1::mnozenieClick(TObject*) { wybierz_dzialanie('*'); }
// The captions of Podziel1 and Pomnoz1 are crossed against their names, and the handlers follow
// the captions. Changing only the caption or only the handler would make the item run the other
// operation.
void TForm1::Podziel1Click(TObject*) { wybierz_dzialanie('*'); }  // jego napis to "Pomnoz (*)"
void TForm1::dzielenieClick(TObject*) { wybierz_dzialanie('/'); }
void TForm1::Pomnoz1Click(TObject*) { wybierz_dzialanie('/'); }  // jego napis to "Podziel (/)"

// The result replaces the display while liczba1 and znak stay, so after 2 + 3 = shows 5, another =
// computes 2 + 5 and shows 7.
void TForm1::rownaClick(TObject*) { oblicz(false); }
// Differs from the = key only when dividing by zero: the message appears in a box and the display
// then gets "0", where the key writes the message into the display.
void TForm1::Wynik1Click(TObject*) { oblicz(true); }

// The pending operation survives, so 2 + 3 C 4 = gives 6.
void TForm1::czyscClick(TObject*) { wyczysc(); }
void TForm1::Wyczysc1Click(TObject*) { wyczysc(); }

// Also works as a reset when already on, since it drops the chosen operation as well as the
// display text.
void TForm1::wlaczBNTClick(TObject*) { wlacz(); }

// Ignored until ON has been pressed; the window's own close button does not pass through here.
void TForm1::wylaczbntClick(TObject*) { wylacz(); }
void TForm1::Zamknij1Click(TObject*) { wylacz(); }

// Operacje okna, z których korzysta silnik.
AnsiString tekst_wyniku() { return Form1->wynik->Text; }
void ustaw_tekst_wyniku(const AnsiString& tekst) { Form1->wynik->Text = tekst; }
// Serves only wyczysc; ON and the operation keys empty the display by setting an empty text.
void wyczysc_wynik() { Form1->wynik->Clear(); }
void pokaz_informacje(const AnsiString& tekst) { ShowMessage(tekst); }
// Closing the main form ends Application->Run, and main then returns 0.
void zamknij_okno() { Form1->Close(); }
