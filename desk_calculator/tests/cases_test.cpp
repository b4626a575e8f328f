// The calculator's rows of the window cases' table (tests/windows/window_cases.h)
// on the FLTK back end, with real clicks and keys on a virtual display, at
// the display's density, on a bare display and under a window manager.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xutil.h>

#include <cmath>
#include <string>
#include <vector>

#include "Unit1.h"
#include "start_values.h"
#include "window_cases.h"
#include "window_driver.h"
#include "x_requests.h"
// After the program's values, which each case starts from.
#include "shown_form.h"

namespace {

class CalculatorCases : public ShownForm {
protected:
    static Fl_Window* Window() { return Form1->Window(); }
    // The key of this caption; nullptr if there is none.
    static Fl_Widget* Key(const std::string& caption)
    {
        for (int i = 0; i < Window()->children(); ++i)
            if (const char* label = Window()->child(i)->label(); label && caption == label)
                return Window()->child(i);
        ADD_FAILURE() << "no key \"" << caption << "\"";
        return nullptr;
    }
    static void Press(const std::string& caption)
    {
        if (Fl_Widget* key = Key(caption))
            ClickWidget(key);
        Settle();
    }
    static std::string Display() { return Form1->wynik->Text; }
    // Design pixels grown as the display's density grows the controls.
    static int Scaled(int designed)
    {
        return static_cast<int>(std::lround(designed * Form1->wynik->Widget()->w() / 273.0));
    }
};

TEST_F(CalculatorCases, KeysAfterOnLeaveTheirDisplay)
{
    for (const CalculatorKeysCase& c : CalculatorKeysCases) {
        Press("ON");
        for (auto [key, display] : c.steps) {
            Press(key);
            EXPECT_EQ(Display(), display) << c.what << ", after " << key;
        }
    }
}

TEST_F(CalculatorCases, TheClientAreaIsTheDesignsAtTheDensity)
{
    if (const char* why = WhyUnshown(ClientSizeUnshown, BackEnd::Fltk))
        GTEST_SKIP() << why;
    EXPECT_NEAR(Window()->w(), Scaled(CalculatorClientWidth), 1);
    EXPECT_NEAR(Window()->h(), Scaled(CalculatorClientHeight), 1);
}

// What the desktop is told of the window's size: one size only.
TEST_F(CalculatorCases, TheWindowCannotBeResized)
{
    if (const char* why = WhyUnshown(FixedSizeUnshown, BackEnd::Fltk))
        GTEST_SKIP() << why;
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(fl_display, fl_xid(Window()), &hints, &supplied));
    ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize)) << "the window can be resized by its border";
    EXPECT_EQ(std::vector<int>({hints.min_width, hints.min_height}), std::vector<int>({Window()->w(), Window()->h()}));
    EXPECT_EQ(std::vector<int>({hints.max_width, hints.max_height}), std::vector<int>({Window()->w(), Window()->h()}));
}

TEST_F(CalculatorCases, TheMenuOpensAtThePointer)
{
    if (const char* why = WhyUnshown(MenuAtThePointerUnshown, BackEnd::Fltk))
        GTEST_SKIP() << why;
    const std::vector<int> client = RootGeometry(fl_display, fl_xid(Window()));
    ASSERT_EQ(client.size(), 4u);
    std::vector<int> menu;
    WhenMenuOpens("Escape", [&](Fl_Window& open) { menu = RootGeometry(fl_display, fl_xid(&open)); });
    ClickAt(Window(), Scaled(MenuClickX), Scaled(MenuClickY), 3);
    Settle();
    ASSERT_EQ(menu.size(), 4u) << "no menu opened";
    EXPECT_NEAR(menu[0], client[0] + Scaled(MenuClickX), 2) << "the menu opened away from the pointer";
    EXPECT_NEAR(menu[1], client[1] + Scaled(MenuClickY), 2) << "the menu opened away from the pointer";
}

}  // namespace
