// The game's rows of the window cases' table (tests/windows/window_cases.h)
// on the FLTK back end, with real clicks and keys on a virtual display, at the
// display's density, on a bare display and under a window manager.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <cmath>
#include <string>

#include "Unit1.h"
#include "gra.h"
#include "start_values.h"
#include "vcl_dialogs.h"
#include "window_cases.h"
#include "window_driver.h"
#include "working_folder.h"
// After the program's values, which each case starts from.
#include "shown_form.h"

namespace {

class GameCases : public ShownForm {
protected:
    static Fl_Window* Window() { return Form1->Window(); }
    static void Restart()
    {
        ClickWidget(Form1->Button1->Widget());
        Settle();
    }
    // Design pixels grown as the display's density grows the cells.
    static int Scaled(int designed)
    {
        return static_cast<int>(std::lround(designed * komorka(1)->Widget()->w() / 100.0));
    }

    WorkingFolder folder_{"noughts_crosses-cases", IMG_DIR};
};

TEST_F(GameCases, APressPlaysOnlyWhenReleasedOverTheCellItWasPressedOn)
{
    for (const ReleaseCase& c : ReleaseCases) {
        Restart();
        PressAndRelease(Window(), Scaled(170), Scaled(170), Scaled(c.x), Scaled(c.y));
        Settle();
        EXPECT_EQ(stan_pola(5) == 'o', c.plays) << "pressed on cell 5 and released " << c.where;
        for (int k : {4, 6})
            EXPECT_EQ(stan_pola(k), 'n') << "pressed on cell 5 and released " << c.where << ": cell " << k << " played";
    }
}

TEST_F(GameCases, TheWinAnnouncementsShowInPolish)
{
    for (const WinCase& c : WinCases) {
        Restart();
        std::string shown;
        WhenBoxOpens([&](TMessageBoxWindow& box) {
            for (int i = 0; i < box.children(); ++i)
                if (const char* label = box.child(i)->label(); label && std::string(label) != "OK")
                    shown = label;
            PressOk(box);
        });
        for (int k : c.moves)
            ClickWidget(komorka(k)->Widget());
        Settle();
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(GameCases, TheKeyboardAlonePlaysTheGameToAWin)
{
    if (const char* why = WhyUnshown(KeyboardWinUnshown, BackEnd::Fltk))
        GTEST_SKIP() << why;
    for (const KeyboardWinCase& c : KeyboardWinCases) {
        if (&c != &KeyboardWinCases.front()) {  // "Od nowa", by the keyboard too
            Form1->Button1->Widget()->take_focus();
            Keys(Window(), "space");
        }
        ASSERT_EQ(Fl::focus(), Form1->Button1->Widget()) << c.what;
        std::string shown;
        WhenBoxOpens([&](TMessageBoxWindow& box) {
            for (int i = 0; i < box.children(); ++i)
                if (const char* label = box.child(i)->label(); label && std::string(label) != "OK")
                    shown = label;
            Keys(&box, "Return");
        });
        for (const KeyboardStep& step : c.steps) {
            Keys(Window(), step.keys);
            EXPECT_NE(stan_pola(step.plays), 'n')
                << c.what << ": \"" << step.keys << "\" played no cell " << step.plays;
        }
        ASSERT_TRUE(PumpUntil([] { return !Fl::modal(); })) << c.what << ": Return closes the box";
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

}  // namespace
