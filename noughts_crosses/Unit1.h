// Okno gry: dziewięć pól planszy, wskaźnik tury i przycisk "Od nowa".
#pragma once

#include "vcl.h"

class TForm1 : public TForm {
public:  // część opublikowana: kontrolki i procedury obsługi, tworzone i łączone według opisu formularza
    TImage* pole1;
    TImage* pole2;
    TImage* pole3;
    TImage* pole4;
    TImage* pole5;
    TImage* pole6;
    TImage* pole7;
    TImage* pole8;
    TImage* pole9;
    TLabel* Label1;
    TImage* tura;
    TButton* Button1;
    void FormCreate(TObject* Sender);
    void pole1Click(TObject* Sender);
    void pole2Click(TObject* Sender);
    void pole3Click(TObject* Sender);
    void pole4Click(TObject* Sender);
    void pole5Click(TObject* Sender);
    void pole6Click(TObject* Sender);
    void pole7Click(TObject* Sender);
    void pole8Click(TObject* Sender);
    void pole9Click(TObject* Sender);

public:
    explicit TForm1(TComponent* Owner);
    static const TFormDescription Description;  // w Unit1.cpp
};

extern TForm1* Form1;

// Obrazek pola od 1 do 9 w oknie Form1.
TImage* komorka(int pole);
