// The calculator's window on a screen of 120 pixels per inch: the font grows
// with the density, the geometry with the font's text height (13 at design).
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <vector>

#include "Unit1.h"
#include "window_driver.h"

namespace {

int Scaled(int design, int textHeight) {
    return (design * textHeight + 6) / 13;  // to the nearest
}

TEST(CalculatorDensity, FontAndGeometryFollowTheScreen) {
    Application->CreateForm(&Form1);
    Form1->Show();
    ASSERT_TRUE(WaitMapped(Form1->Window()));
    ASSERT_EQ(ScreenPixelsPerInch(), 120);

    const int fontSize = 14;  // 11 pixels at 96 per inch, times 120 / 96, rounded
    fl_font(FL_HELVETICA, 11);
    int designHeight = fl_height();
    fl_font(FL_HELVETICA, fontSize);
    int textHeight = (13 * fl_height() + designHeight / 2) / designHeight;
    ASSERT_GT(textHeight, 13);

    Fl_Window* w = Form1->Window();
    EXPECT_EQ(std::vector<int>({w->w(), w->h()}), std::vector<int>({Scaled(324, textHeight), Scaled(256, textHeight)}));
    struct {
        TControl* control;
        int x, y, w, h;
    } const controls[] = {{Form1->wynik, 16, 48, 273, 21}, {Form1->rowna, 248, 208, 65, 33},
                          {Form1->wlaczBNT, 80, 16, 75, 25}};
    for (const auto& c : controls) {
        Fl_Widget* widget = c.control->Widget();
        EXPECT_EQ(std::vector<int>({widget->x(), widget->y(), widget->w(), widget->h()}),
                  std::vector<int>({Scaled(c.x, textHeight), Scaled(c.y, textHeight), Scaled(c.w, textHeight),
                                    Scaled(c.h, textHeight)}))
            << c.control->Name;
        EXPECT_EQ(widget->labelsize(), fontSize) << c.control->Name;
    }
    delete Form1;
}

}  // namespace
