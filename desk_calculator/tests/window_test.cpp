// The calculator's window driven with real clicks and keys on a virtual display.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <string>
#include <vector>

#include "Unit1.h"
#include "silnik.h"
#include "start_values.h"
#include "vcl_dialogs.h"
#include "window_driver.h"
#include "x_requests.h"
// After the program's values, which each case starts from.
#include "shown_form.h"

namespace {

// Drives the calculator's window with real mouse clicks and key strokes and checks what follows in
// the display, in the engine's globals and in the boxes and menus that open. Input goes from a
// helper to a widget, from there to the engine, and the engine writes its result back to the
// display. A menu or box holds up the program while it is open, so whatever should act on it is
// arranged before the click that opens it. Positions and sizes are literal design pixels, which
// fit a display of 96 pixels per inch.
class CalculatorWindow : public ShownForm {
protected:
    static void Press(TButton* key) { ClickWidget(key->Widget()); }
    static void Press(const std::vector<TButton*>& keys)
    {
        for (TButton* key : keys)
            Press(key);
    }
    static AnsiString Display() { return Form1->wynik->Text; }
    static bool Open() { return Form1->Window()->shown(); }

    // Opens the pop-up menu with a right click and picks the line with this
    // caption, moving down to it with the arrow key as a user would.
    static void ChooseFromMenu(const std::string& caption)
    {
        int line = 0;
        // FLTK ends a menu array with an item whose text is null.
        for (const Fl_Menu_Item* m = Form1->PodMenu->MenuItems(); m->text; ++m) {
            // Counted from 1, since the first Down moves onto the first line. Separators are flags
            // on items and take no step: "Wynik" needs two Downs, "Zamknij" seven.
            ++line;
            if (m->text == caption) {
                std::string keys;
                for (int i = 0; i < line; ++i)
                    keys += "Down ";
                // Must come before the click: an FLTK pop-up runs its own event loop until it
                // closes, so keys arranged afterwards would come too late.
                WhenMenuOpens(keys + "Return");
                // This point lies in the bottom pixel row of the "=" key, which covers x 248 to
                // 312 and y 208 to 240. Choosing a line therefore also relies on a right click
                // over a key not pressing it.
                ClickAt(Form1->Window(), 300, 240, 3);
                Settle();
                return;
            }
        }
        ADD_FAILURE() << "no menu line \"" << caption << "\"";
    }
};

TEST_F(CalculatorWindow, WindowIsLaidOutAsDesigned)
{
    Fl_Window* w = Form1->Window();
    EXPECT_STREQ(w->label(), "Kalkulator");
    EXPECT_EQ(std::vector<int>({w->x(), w->y(), w->w(), w->h()}),
              std::vector<int>({(Fl::w() - 324) / 2, (Fl::h() - 256) / 2, 324, 256}))
        << "centred on the screen";
    TForm1& f = *Form1;
    // Listed in order of creation, because the loop below matches each entry with the window's
    // child of the same index.
    const std::vector<DesignedControl> controls = {
        {f.wynik, 16, 48, 273, 21, ""},         {f.siedem, 8, 80, 75, 25, "7"},
        {f.dodawanie, 248, 176, 65, 25, "+"},   {f.cztery, 8, 112, 75, 25, "4"},
        {f.osiem, 88, 80, 75, 25, "8"},         {f.jeden, 8, 144, 75, 25, "1"},
        {f.trzy, 168, 144, 75, 25, "3"},        {f.szesc, 168, 112, 75, 25, "6"},
        {f.dwa, 88, 144, 75, 25, "2"},          {f.zero, 88, 176, 75, 25, "0"},
        {f.odejmowanie, 248, 144, 65, 25, "-"}, {f.mnozenie, 248, 112, 65, 25, "x"},
        {f.dzielenie, 248, 80, 65, 25, ":"},    {f.piec, 88, 112, 75, 25, "5"},
        {f.dziewiec, 168, 80, 75, 25, "9"},     {f.rowna, 248, 208, 65, 33, "="},
        {f.czysc, 8, 176, 73, 25, "C"},         {f.przecinekBTN, 168, 176, 73, 25, ","},
        {f.wlaczBNT, 80, 16, 75, 25, "ON"},     {f.wylaczbnt, 168, 16, 75, 25, "OFF"},
    };
    EXPECT_EQ(LayoutDifferences(controls), "");
    // Stops the test on a wrong count, as the loop would otherwise index past the children.
    ASSERT_EQ(w->children(), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(w->child(i), controls[i].control->Widget()) << "created in this order: " << controls[i].control->Name;
        EXPECT_EQ(controls[i].control->Widget()->labelsize(), 11) << controls[i].control->Name;
    }
    EXPECT_FALSE(Form1->wynik->Enabled);
    EXPECT_EQ(Form1->wynik->Widget()->label(), nullptr);

    std::vector<long> icon = WindowIcon(w);
    // The icon is its width, its height and then one value per pixel: 2 + 1024 = 1026. The
    // assertion also guards the two reads below.
    ASSERT_EQ(icon.size(), 2u + 32 * 32);
    EXPECT_EQ(icon[0], 32);
    EXPECT_EQ(icon[1], 32);
}

TEST_F(CalculatorWindow, EveryKeyReachesItsOperation)
{
    TForm1& f = *Form1;
    Press(f.wlaczBNT);
    EXPECT_TRUE(wlaczony);
    // Each digit is appended to the text as it stands, so the leading zero stays.
    Press({f.zero, f.jeden, f.dwa, f.trzy, f.cztery, f.piec, f.szesc, f.siedem, f.osiem, f.dziewiec, f.przecinekBTN});
    EXPECT_EQ(Display(), "0123456789,");
    Press(f.czysc);
    EXPECT_EQ(Display(), "");

    struct {
        TButton* key;
        char operation;
    } const operations[] = {{f.dodawanie, '+'}, {f.odejmowanie, '-'}, {f.mnozenie, '*'}, {f.dzielenie, '/'}};
    for (auto [key, operation] : operations) {
        // A new operation replaces the pending one without computing it, so liczba1 is 6 in every
        // round and not a running total.
        Press({f.szesc, key});
        EXPECT_EQ(znak, operation) << key->Name;
        EXPECT_EQ(liczba1, 6.0f) << key->Name;
        EXPECT_EQ(Display(), "") << key->Name;
    }
    // Division was the last operation chosen, so this is 6 / 3 = 2.
    Press({f.trzy, f.rowna});
    EXPECT_EQ(Display(), "2");

    Press(f.wlaczBNT);
    // ON stores a space, not the zero the program starts with; with a space oblicz returns before
    // it reads the display.
    EXPECT_EQ(znak, ' ');
    Press(f.wylaczbnt);
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, MenuHasItsNineLinesWithTwoSeparators)
{
    const Fl_Menu_Item* menu = Form1->PodMenu->MenuItems();
    std::vector<std::string> lines;
    for (const Fl_Menu_Item* m = menu; m->text; ++m) {
        lines.push_back(m->text);
        // FLTK marks a separator on the item above it, so seven items and two flags make the nine
        // lines.
        if (m->flags & FL_MENU_DIVIDER)
            lines.push_back("-");
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Wyczysc", "Wynik", "-", "Dodaj (+)", "Odejmij (-)", "Pomnoz (*)",
                                               "Podziel (/)", "-", "Zamknij"}));
    for (const Fl_Menu_Item* m = menu; m->text; ++m)
        EXPECT_EQ(m->shortcut(), 0) << m->text;
}

TEST_F(CalculatorWindow, EveryMenuItemReachesItsOperation)
{
    TForm1& f = *Form1;
    // "Wyczysc" clears the entry and keeps the sum begun: 2 + 3, Wyczysc, 4 = 6.
    Press({f.wlaczBNT, f.dwa, f.dodawanie, f.trzy});
    ChooseFromMenu("Wyczysc");
    EXPECT_EQ(Display(), "");
    Press({f.cztery, f.rowna});
    EXPECT_EQ(Display(), "6");
    // Digits are appended to a result too: without ON the next 8 would turn the 6 into 68.
    Press(f.wlaczBNT);

    struct {
        const char* line;
        char operation;
    } const operations[] = {{"Dodaj (+)", '+'}, {"Odejmij (-)", '-'}, {"Pomnoz (*)", '*'}, {"Podziel (/)", '/'}};
    for (auto [line, operation] : operations) {
        Press(f.osiem);
        ChooseFromMenu(line);
        EXPECT_EQ(znak, operation) << line;
        EXPECT_EQ(Display(), "") << line;
    }
    // Relies on division being the last entry of the table, which leaves 8 and '/' waiting for the
    // second number.
    Press(f.dwa);
    ChooseFromMenu("Wynik");  // 8 / 2
    EXPECT_EQ(Display(), "4");

    ChooseFromMenu("Zamknij");
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, RightClickOverAKeyOpensTheMenuAndPressesNothing)
{
    // Before ON a digit is ignored anyway, so an empty display would prove nothing.
    Press(Form1->wlaczBNT);
    WhenMenuOpens("Escape");
    ClickWidget(Form1->siedem->Widget(), 3);
    Settle();
    EXPECT_EQ(Display(), "");
    // An open FLTK menu grabs all input; no grab means that it has closed and let go.
    EXPECT_EQ(Fl::grab(), nullptr);
}

// The menu opens with its corner at the pointer, wherever the window is.
TEST_F(CalculatorWindow, TheMenuOpensAtThePointer)
{
    Form1->Window()->position(100, 150);
    // The move goes through the X server, so the test waits for the new position before it
    // measures anything.
    ASSERT_TRUE(PumpUntil([] { return Form1->Window()->x() == 100 && Form1->Window()->y() == 150; }));
    const std::vector<int> window = RootGeometry(fl_display, fl_xid(Form1->Window()));
    ASSERT_EQ(window.size(), 4u);
    std::vector<int> menu;
    WhenMenuOpens("Escape", [&](Fl_Window& open) { menu = RootGeometry(fl_display, fl_xid(&open)); });
    ClickAt(Form1->Window(), 200, 120, 3);
    Settle();
    ASSERT_EQ(menu.size(), 4u) << "no menu opened";
    // The window's position is read back from the server. With its corner at (100, 150), the menu
    // belongs at about (300, 270), while one placed without the window's offset would be at (200,
    // 120).
    EXPECT_NEAR(menu[0], window[0] + 200, 2);
    EXPECT_NEAR(menu[1], window[1] + 120, 2);
}

TEST_F(CalculatorWindow, TheMiddleButtonPressesNoKey)
{
    TForm1& f = *Form1;
    ClickWidget(f.wlaczBNT->Widget(), 2);
    EXPECT_FALSE(wlaczony);
    // OFF does nothing before ON, so the middle click on it below tells something only once the
    // calculator is on.
    Press(f.wlaczBNT);
    ClickWidget(f.siedem->Widget(), 2);
    ClickWidget(f.wylaczbnt->Widget(), 2);
    EXPECT_EQ(Display(), "");
    EXPECT_TRUE(Open());
    Press(f.siedem);
    EXPECT_EQ(Display(), "7") << "the left button still does";
}

TEST_F(CalculatorWindow, TabFollowsTheTabOrderAndSkipsTheDisplay)
{
    TForm1& f = *Form1;
    // The first key stands at the end again to check that Tab wraps round after the nineteenth.
    const std::vector<TButton*> order = {f.siedem,   f.dodawanie,    f.cztery,   f.osiem,     f.jeden,
                                         f.trzy,     f.szesc,        f.dwa,      f.zero,      f.odejmowanie,
                                         f.mnozenie, f.dzielenie,    f.piec,     f.dziewiec,  f.rowna,
                                         f.czysc,    f.przecinekBTN, f.wlaczBNT, f.wylaczbnt, f.siedem};
    Keys(Form1->Window(), "");
    ASSERT_EQ(Fl::focus(), order[0]->Widget()) << "the first key has the focus at start";
    for (size_t i = 1; i < order.size(); ++i) {
        Keys(Form1->Window(), "Tab");
        EXPECT_EQ(Fl::focus(), order[i]->Widget()) << "after " << order[i - 1]->Name;
    }
}

TEST_F(CalculatorWindow, KeyboardPressesTheFocusedKey)
{
    Keys(Form1->Window(), "");
    Form1->wlaczBNT->Widget()->take_focus();
    Keys(Form1->Window(), "space");
    EXPECT_TRUE(wlaczony);
    Form1->piec->Widget()->take_focus();
    // Three fives mean that each key stroke pressed the button exactly once.
    Keys(Form1->Window(), "Return KP_Enter space");
    EXPECT_EQ(Display(), "555") << "Enter, the keypad's Enter and the space bar";
    // By default FLTK treats Escape as a request to close the window.
    Keys(Form1->Window(), "Escape");
    EXPECT_TRUE(Open()) << "Escape does not close the window";
}

TEST_F(CalculatorWindow, ConversionErrorShowsTheErrorBoxAndTheProgramGoesOn)
{
    TForm1& f = *Form1;
    struct {
        // In the first case the second ":" finds an empty display. In the second, the first "="
        // writes the division message into the display without a box, and the next "=" fails to
        // read that message as a number.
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
        // The conversion throws before the engine writes to the display, so the text that failed
        // is still there.
        EXPECT_EQ(Display(), c.displayAfter);
        EXPECT_TRUE(Open());
    }
    // C has to come first, or the 7 would be appended to the message left by the last case.
    Press({f.czysc, f.siedem});
    EXPECT_EQ(Display(), "7") << "the keys work after the box";
}

TEST_F(CalculatorWindow, WynikAfterDivisionByZeroShowsTheInformationBoxAndThenZero)
{
    TForm1& f = *Form1;
    Press({f.wlaczBNT, f.osiem, f.dzielenie, f.zero});
    // The second round needs no typing: the 0 left as the result is read as the divisor again, and
    // 8 and '/' are still stored.
    for (int round = 0; round < 2; ++round) {
        SeenBox box;
        AnsiString displayWhileOpen;
        WhenBoxOpens([&](TMessageBoxWindow& open) {
            box = {true, open.Text(), open.Caption(), open.StopIcon()};
            ClickWidget(f.siedem->Widget());  // the window takes no input meanwhile
            displayWhileOpen = Display();
            // The menu command is still waiting inside the box, and ChooseFromMenu can't finish
            // until the box is closed.
            PressOk(open);
        });
        ChooseFromMenu("Wynik");
        ASSERT_TRUE(box.seen);
        EXPECT_EQ(box.text, "Nie mozna dzielic przez 0");
        EXPECT_EQ(box.caption, Application->Title);
        EXPECT_FALSE(box.stopIcon);
        // This is still the 0 typed as the divisor; the result is written after the box closes. A
        // 7 that got through would show as "07".
        EXPECT_EQ(displayWhileOpen, "0");
        EXPECT_EQ(Display(), "0");
    }
}

TEST_F(CalculatorWindow, OffAndZamknijDoNothingBeforeOn)
{
    Press(Form1->wylaczbnt);
    ChooseFromMenu("Zamknij");
    EXPECT_TRUE(Open());
    Press(Form1->wlaczBNT);
    ChooseFromMenu("Zamknij");
    EXPECT_FALSE(Open());
}

TEST_F(CalculatorWindow, CloseRequestClosesTheWindowBeforeOn)
{
    // Closing by request doesn't depend on wlaczony, unlike OFF and "Zamknij", which wylacz
    // ignores until ON.
    SendCloseRequest(Form1->Window());
    EXPECT_FALSE(Open());
}

}  // namespace
