// The calculator's window driven with real clicks and keys on a virtual display.
#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Unit1.h"
#include "silnik.h"
#include "start_values.h"
#include "vcl_dialogs.h"
#include "window_driver.h"

namespace {

class CalculatorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WartosciStartowe();
        Application->CreateForm(&Form1);
        Form1->Show();
        ASSERT_TRUE(WaitMapped(Form1->Window()));
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
    }

    static void Press(TButton* key) { ClickWidget(key->Widget()); }
    static void Press(const std::vector<TButton*>& keys) {
        for (TButton* key : keys) Press(key);
    }
    static AnsiString Display() { return Form1->wynik->Text; }
    static bool Open() { return Form1->Window()->shown(); }

    // Opens the pop-up menu with a right click and picks its n-th line (from 1).
    static void ChooseFromMenu(int line) {
        std::string keys;
        for (int i = 0; i < line; ++i) keys += "Down ";
        WhenMenuOpens(keys + "Return");
        ClickAt(Form1->Window(), 300, 240, 3);
        Settle();
    }
};

TEST_F(CalculatorWindow, WindowIsLaidOutAsDesigned) {
    Fl_Window* w = Form1->Window();
    EXPECT_STREQ(w->label(), "Kalkulator");
    EXPECT_EQ(std::vector<int>({w->x(), w->y(), w->w(), w->h()}),
              std::vector<int>({(Fl::w() - 324) / 2, (Fl::h() - 256) / 2, 324, 256}))
        << "centred on the screen";
    struct {
        TControl* control;
        int x, y, w, h;
        const char* caption;
    } const controls[] = {{Form1->wynik, 16, 48, 273, 21, nullptr},
                          {Form1->dodawanie, 248, 176, 65, 25, "+"},
                          {Form1->rowna, 248, 208, 65, 33, "="},
                          {Form1->wylaczbnt, 168, 16, 75, 25, "OFF"}};
    for (const auto& c : controls) {
        Fl_Widget* widget = c.control->Widget();
        EXPECT_EQ(std::vector<int>({widget->x(), widget->y(), widget->w(), widget->h()}),
                  std::vector<int>({c.x, c.y, c.w, c.h}))
            << c.control->Name;
        if (c.caption) {
            EXPECT_STREQ(widget->label(), c.caption);
        }
        EXPECT_EQ(widget->labelsize(), 11) << c.control->Name;
    }
    EXPECT_FALSE(Form1->wynik->Enabled);
    EXPECT_EQ(Form1->wynik->Widget()->label(), nullptr);

    std::vector<long> icon = WindowIcon(w);
    ASSERT_EQ(icon.size(), 2u + 32 * 32);
    EXPECT_EQ(icon[0], 32);
    EXPECT_EQ(icon[1], 32);
}

TEST_F(CalculatorWindow, EveryKeyReachesItsOperation) {
    TForm1& f = *Form1;
    Press(f.wlaczBNT);
    EXPECT_TRUE(wlaczony);
    Press({f.zero, f.jeden, f.dwa, f.trzy, f.cztery, f.piec, f.szesc, f.siedem, f.osiem, f.dziewiec,
           f.przecinekBTN});
    EXPECT_EQ(Display(), "0123456789,");
    Press(f.czysc);
    EXPECT_EQ(Display(), "");

    struct {
        TButton* key;
        char operation;
    } const operations[] = {{f.dodawanie, '+'}, {f.odejmowanie, '-'}, {f.mnozenie, '*'}, {f.dzielenie, '/'}};
    for (auto [key, operation] : operations) {
        Press({f.szesc, key});
        EXPECT_EQ(znak, operation) << key->Name;
        EXPECT_EQ(liczba1, 6.0f) << key->Name;
        EXPECT_EQ(Display(), "") << key->Name;
    }
    Press({f.trzy, f.rowna});
    EXPECT_EQ(Display(), "2");

    Press(f.wlaczBNT);
    EXPECT_EQ(znak, ' ');
    Press(f.wylaczbnt);
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, MenuHasItsNineLinesWithTwoSeparators) {
    const Fl_Menu_Item* menu = Form1->PodMenu->MenuItems();
    std::vector<std::string> lines;
    for (const Fl_Menu_Item* m = menu; m->text; ++m) {
        lines.push_back(m->text);
        if (m->flags & FL_MENU_DIVIDER) lines.push_back("-");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Wyczysc", "Wynik", "-", "Dodaj (+)", "Odejmij (-)",
                                               "Pomnoz (*)", "Podziel (/)", "-", "Zamknij"}));
    for (const Fl_Menu_Item* m = menu; m->text; ++m) EXPECT_EQ(m->shortcut(), 0) << m->text;
}

TEST_F(CalculatorWindow, EveryMenuItemReachesItsOperation) {
    TForm1& f = *Form1;
    Press({f.wlaczBNT, f.dwa});
    // Lines are counted without the separators: Wyczysc, Wynik, Dodaj, Odejmij,
    // "Pomnoz (*)", "Podziel (/)", Zamknij.
    ChooseFromMenu(1);
    EXPECT_EQ(Display(), "");

    struct {
        int line;
        char operation;
    } const operations[] = {{3, '+'}, {4, '-'}, {5, '*'}, {6, '/'}};
    for (auto [line, operation] : operations) {
        Press(f.osiem);
        ChooseFromMenu(line);
        EXPECT_EQ(znak, operation) << "line " << line;
        EXPECT_EQ(Display(), "") << "line " << line;
    }
    Press(f.dwa);
    ChooseFromMenu(2);  // Wynik: 8 / 2
    EXPECT_EQ(Display(), "4");

    ChooseFromMenu(7);  // Zamknij
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, RightClickOverAKeyOpensTheMenuAndPressesNothing) {
    Press(Form1->wlaczBNT);
    WhenMenuOpens("Escape");
    ClickWidget(Form1->siedem->Widget(), 3);
    Settle();
    EXPECT_EQ(Display(), "");
    EXPECT_EQ(Fl::grab(), nullptr);
}

TEST_F(CalculatorWindow, TabFollowsTheTabOrderAndSkipsTheDisplay) {
    TForm1& f = *Form1;
    const std::vector<TButton*> order = {f.siedem, f.dodawanie, f.cztery, f.osiem,        f.jeden,
                                         f.trzy,   f.szesc,     f.dwa,    f.zero,         f.odejmowanie,
                                         f.mnozenie, f.dzielenie, f.piec, f.dziewiec,     f.rowna,
                                         f.czysc,  f.przecinekBTN, f.wlaczBNT, f.wylaczbnt, f.siedem};
    Keys(Form1->Window(), "");
    ASSERT_EQ(Fl::focus(), order[0]->Widget()) << "the first key has the focus at start";
    for (size_t i = 1; i < order.size(); ++i) {
        Keys(Form1->Window(), "Tab");
        EXPECT_EQ(Fl::focus(), order[i]->Widget()) << "after " << order[i - 1]->Name;
    }
}

TEST_F(CalculatorWindow, KeyboardPressesTheFocusedKey) {
    Keys(Form1->Window(), "");
    Form1->wlaczBNT->Widget()->take_focus();
    Keys(Form1->Window(), "space");
    EXPECT_TRUE(wlaczony);
    Form1->piec->Widget()->take_focus();
    Keys(Form1->Window(), "Return space");
    EXPECT_EQ(Display(), "55");
    Keys(Form1->Window(), "Escape");
    EXPECT_TRUE(Open()) << "Escape does not close the window";
}

TEST_F(CalculatorWindow, ConversionErrorShowsTheErrorBoxAndTheProgramGoesOn) {
    TForm1& f = *Form1;
    struct {
        std::vector<TButton*> keys;
        AnsiString text;
        AnsiString displayAfter;
    } const cases[] = {
        {{f.osiem, f.dzielenie, f.dzielenie}, "'' is not a valid floating point value.", ""},
        {{f.osiem, f.dzielenie, f.zero, f.rowna, f.rowna},
         "'Nie mozna dzielic przez 0' is not a valid floating point value.",
         "Nie mozna dzielic przez 0"},
    };
    for (const auto& c : cases) {
        Press(f.wlaczBNT);
        SeenBox box;
        RecordNextBox(box);
        Press(c.keys);
        ASSERT_TRUE(box.seen) << c.text;
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, Application->Title);
        EXPECT_TRUE(box.stopIcon);
        EXPECT_EQ(Display(), c.displayAfter);
        EXPECT_TRUE(Open());
    }
    Press({f.czysc, f.siedem});
    EXPECT_EQ(Display(), "7") << "the keys work after the box";
}

TEST_F(CalculatorWindow, WynikAfterDivisionByZeroShowsTheInformationBoxAndThenZero) {
    TForm1& f = *Form1;
    Press({f.wlaczBNT, f.osiem, f.dzielenie, f.zero});
    for (int round = 0; round < 2; ++round) {
        SeenBox box;
        AnsiString displayWhileOpen;
        WhenBoxOpens([&](TMessageBoxWindow& open) {
            box = {true, open.Text(), open.Caption(), open.StopIcon()};
            ClickWidget(f.siedem->Widget());  // the window takes no input meanwhile
            displayWhileOpen = Display();
            PressOk(open);
        });
        ChooseFromMenu(2);
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.text, "Nie mozna dzielic przez 0");
        EXPECT_EQ(box.caption, Application->Title);
        EXPECT_FALSE(box.stopIcon);
        EXPECT_EQ(displayWhileOpen, "0");
        EXPECT_EQ(Display(), "0");
    }
}

TEST_F(CalculatorWindow, OffAndZamknijDoNothingBeforeOn) {
    Press(Form1->wylaczbnt);
    ChooseFromMenu(7);
    EXPECT_TRUE(Open());
    Press(Form1->wlaczBNT);
    ChooseFromMenu(7);
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, CloseRequestClosesTheWindowBeforeOn) {
    SendCloseRequest(Form1->Window());
    EXPECT_FALSE(Open());
}

}  // namespace
