// Okno gry: opis formularza, procedury obsługi zdarzeń (każda wywołuje jedną
// operację silnika) i operacje okna, z których korzysta silnik.
#include "Unit1.h"

#include "gra.h"
#include "mainicon.h"

// Connects the game's window with its rules in both directions. The description table binds each
// control to a member and a handler, the handlers pass a field number to the engine, and the
// engine calls back into the functions at the end to change pictures, enable fields or show a
// message. Those functions reach the controls through this global pointer, so it must be set and
// the controls created before OnCreate runs, because nowa_gra draws the board at once.
TForm1* Form1;

// clang-format off
const TFormDescription TForm1::Description = {
    .Window = {.Caption = "Tic Tac Toe v1.0",
               .Left = 971,
               .Top = 249,
               .Width = 616,
               .Height = 385,
               .BorderStyle = bsSizeable,
               .Position = poDesigned,
               .Font = {"MS Sans Serif", -11},
               .PixelsPerInch = 96,
               .TextHeight = 13,
               .Icon = MAINICON},
    .OnCreate = &TForm1::FormCreate,
    .Controls = {
        // pole              nazwa      napis          lewo góra szer. wys. tab kliknięcie           kursor       aktywna czcionka
        {&TForm1::pole1,   "pole1",   "",              24,  24, 100, 100, -1, &TForm1::pole1Click, crHandPoint},
        {&TForm1::pole2,   "pole2",   "",             120,  24, 100, 100, -1, &TForm1::pole2Click, crHandPoint},
        {&TForm1::pole3,   "pole3",   "",             216,  24, 100, 100, -1, &TForm1::pole3Click, crHandPoint},
        {&TForm1::pole4,   "pole4",   "",              24, 120, 100, 100, -1, &TForm1::pole4Click, crHandPoint},
        {&TForm1::pole5,   "pole5",   "",             120, 120, 100, 100, -1, &TForm1::pole5Click, crHandPoint},
        {&TForm1::pole6,   "pole6",   "",             216, 120, 100, 100, -1, &TForm1::pole6Click, crHandPoint},
        {&TForm1::pole7,   "pole7",   "",              24, 216, 100, 100, -1, &TForm1::pole7Click, crHandPoint},
        {&TForm1::pole8,   "pole8",   "",             120, 216, 100, 100, -1, &TForm1::pole8Click, crHandPoint},
        {&TForm1::pole9,   "pole9",   "",             216, 216, 100, 100, -1, &TForm1::pole9Click, crHandPoint},
        {&TForm1::Label1,  "Label1",  "Tura gracza:", 336,  56, 182,  37, -1, nullptr,             crDefault,   true, {"MS Sans Serif", -32}},
        {&TForm1::tura,    "tura",    "",             528,  64,  30,  30, -1, nullptr,             crDefault},
        {&TForm1::Button1, "Button1", "Od nowa",      344, 160, 177,  73,  0, &TForm1::FormCreate, crHandPoint, true, {"MS Sans Serif", -32}},
    },
};
// clang-format on

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {}

// Serves both as the form's OnCreate and as the click handler of Button1, so a restart takes the
// same path as the first game.
void TForm1::FormCreate(TObject*) { nowa_gra(); }

// Fields are numbered row by row from the top left, as the engine's table of lines expects.
// Swapping two numbers would mark a different field from the one clicked.
void TForm1::pole1Click(TObject*) { ruch(1); }
void TForm1::pole2Click(TObject*) { ruch(2); }
void TForm1::pole3Click(TObject*) { ruch(3); }
void TForm1::pole4Click(TObject*) { ruch(4); }
void TForm1::pole5Click(TObject*) { ruch(5); }
void TForm1::pole6Click(TObject*) { ruch(6); }
void TForm1::pole7Click(TObject*) { ruch(7); }
void TForm1::pole8Click(TObject*) { ruch(8); }
void TForm1::pole9Click(TObject*) { ruch(9); }

// Operacje okna, z których korzysta silnik.

// Plik każdego obrazka; czytany z folderu roboczego za każdym razem, gdy obrazek jest pokazywany.
static const char* plik(obraz rysunek)
{
    switch (rysunek) {
    case obraz_nic:
        return "img/nic.bmp";
    case obraz_o:
        return "img/o.bmp";
    case obraz_x:
        return "img/x.bmp";
    // The small pictures are for the 30 by 30 turn indicator; the others fill the 100 by 100
    // fields.
    case obraz_osmall:
        return "img/osmall.bmp";
    case obraz_xsmall:
        return "img/xsmall.bmp";
    }
    // Reached only with a value outside the enumeration, since each of its names returns above.
    return "";
}

TImage* komorka(int pole)
{
    // Built anew on each call, so it follows the current Form1; a static array would keep the
    // pointers of the form that existed at the first call.
    TImage* const pola[9] = {Form1->pole1, Form1->pole2, Form1->pole3, Form1->pole4, Form1->pole5,
                             Form1->pole6, Form1->pole7, Form1->pole8, Form1->pole9};
    // There is no range check, so the caller must pass 1 to 9. Field 5 gives index 4, which is
    // pole5.
    return pola[pole - 1];
}

// Throws when the file cannot be loaded. The engine calls it before recording a move, so a failed
// load leaves the field free and the turn unchanged.
void pokaz_pole(int pole, obraz rysunek) { komorka(pole)->Picture->LoadFromFile(plik(rysunek)); }
void pokaz_ture(obraz rysunek) { Form1->tura->Picture->LoadFromFile(plik(rysunek)); }
// A disabled field gets no clicks, which is how a taken one is blocked; nowa_gra enables all nine
// again.
void ustaw_pole_aktywne(int pole, bool aktywne) { komorka(pole)->Enabled = aktywne; }
// The flags value 0 gives a plain box with an OK button. The call returns once the box is closed,
// so the winning mark is set before the player sees the message.
void pokaz_komunikat(const AnsiString& tekst, const AnsiString& tytul) { Application->MessageBox(tekst, tytul, 0); }
