// The calculator's window on a screen of 120 pixels per inch. The font grows
// with the density: 11 design pixels become 14 (11 * 120 / 96 = 13.75). The
// geometry grows with the font's text height over the design's 13: a font
// 14/11 the design's size is about 16.5 pixels high, so 16 or 17 whatever the
// face's exact metrics, and every position and size is the design's times
// that height over 13, to the nearest pixel.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <vector>

#include "Unit1.h"
#include "window_driver.h"

namespace {

int Scaled(int design, int textHeight)
{
    return (design * textHeight + 6) / 13;  // to the nearest
}

TEST(CalculatorDensity, FontAndGeometryFollowTheScreen)
{
    Application->CreateForm(&Form1);
    Form1->Show();
    ASSERT_TRUE(WaitMapped(Form1->Window()));
    ASSERT_EQ(ScreenPixelsPerInch(), 120);

    // The one text height the whole window is scaled by, told by its width.
    Fl_Window* w = Form1->Window();
    int textHeight = 0;
    for (int candidate : {16, 17})
        if (w->w() == Scaled(324, candidate))
            textHeight = candidate;
    ASSERT_NE(textHeight, 0) << "a width of " << w->w() << " is neither 324 * 16 / 13 nor 324 * 17 / 13";
    EXPECT_EQ(w->h(), Scaled(256, textHeight));

    TForm1& f = *Form1;
    const std::vector<DesignedControl> controls = {
        {f.wynik, 16, 48, 273, 21}, {f.siedem, 8, 80, 75, 25},    {f.rowna, 248, 208, 65, 33},
        {f.czysc, 8, 176, 73, 25},  {f.wlaczBNT, 80, 16, 75, 25}, {f.wylaczbnt, 168, 16, 75, 25},
    };
    EXPECT_EQ(LayoutDifferences(controls, [&](int design) { return Scaled(design, textHeight); }), "");
    for (const DesignedControl& c : controls)
        EXPECT_EQ(c.control->Widget()->labelsize(), 14) << c.control->Name;
    delete Form1;
}

}  // namespace
