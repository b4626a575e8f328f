// Okno kalkulatora: wyświetlacz, dziewiętnaście klawiszy i menu podręczne.
#pragma once

#include "vcl.h"

// Holds the calculator window's controls, menu items and click handlers, which Description refers
// to through member pointers. A renamed member must therefore be renamed there too. The form does
// no arithmetic and keeps no calculator state beyond the display text.
class TForm1 : public TForm {
public:  // część opublikowana: kontrolki i procedury obsługi, tworzone i łączone według opisu formularza
    // Its text is the number being typed; the engine parses it only when an operation or the
    // result is requested.
    TEdit* wynik;
    TButton* siedem;
    TButton* dodawanie;
    TButton* cztery;
    TButton* osiem;
    TButton* jeden;
    TButton* trzy;
    TButton* szesc;
    TButton* dwa;
    TButton* zero;
    TButton* odejmowanie;
    TButton* mnozenie;
    TButton* dzielenie;
    TButton* piec;
    TButton* dziewiec;
    TButton* rowna;
    TPopupMenu* PodMenu;
    TMenuItem* Wyczysc1;
    TMenuItem* Wynik1;
    // N1 and N3 are separator lines, while N2 is the add command.
    TMenuItem* N1;
    TMenuItem* N2;
    TMenuItem* Odejmij1;
    TMenuItem* Podziel1;
    TMenuItem* Pomnoz1;
    TMenuItem* N3;
    TMenuItem* Zamknij1;
    TButton* czysc;
    TButton* przecinekBTN;
    TButton* wlaczBNT;
    TButton* wylaczbnt;
    // Handlers ignore Sender, so a key and a menu item can share an engine call.
    void zeroClick(TObject* Sender);
    void jedenClick(TObject* Sender);
    void dwaClick(TObject* Sender);
    void trzyClick(TObject* Sender);
    void czteryClick(TObject* Sender);
    void piecClick(TObject* Sender);
    void szescClick(TObject* Sender);
    void siedemClick(TObject* Sender);
    void osiemClick(TObject* Sender);
    void dziewiecClick(TObject* Sender);
    void Wyczysc1Click(TObject* Sender);
    void N2Click(TObject* Sender);
    void Odejmij1Click(TObject* Sender);
    void Podziel1Click(TObject* Sender);
    void Pomnoz1Click(TObject* Sender);
    void Zamknij1Click(TObject* Sender);
    void dzielenieClick(TObject* Sender);
    void mnozenieClick(TObject* Sender);
    void odejmowanieClick(TObject* Sender);
    void dodawanieClick(TObject* Sender);
    void czyscClick(TObject* Sender);
    void przecinekBTNClick(TObject* Sender);
    void wylaczbntClick(TObject* Sender);
    void wlaczBNTClick(TObject* Sender);
    void rownaClick(TObject* Sender);
    void Wynik1Click(TObject* Sender);

public:
    explicit TForm1(TComponent* Owner);
    static const TFormDescription Description;  // w Unit1.cpp
};

// Must point to a live form whenever the engine touches the display.
extern TForm1* Form1;
