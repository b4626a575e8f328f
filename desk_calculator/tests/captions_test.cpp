// The calculator's window at the density it is run at (96, 120, 144 and 192
// pixels per inch): every control where the design puts it, scaled as the
// design states, and every key's caption inside its key, in the font the
// density gives. The font grows with the density (11 design pixels become 14
// at 120: 11 * 120 / 96 = 13.75), and the geometry with the font's text height
// over the design's 13, whatever the face's exact metrics.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "design_density.h"
#include "window_driver.h"
#include "x_requests.h"

namespace {

// The design's scaling worked out by hand for each density: the font in whole
// pixels, and the text heights it can have whatever the face: about 13 grown
// by the font (16.5 at 120, 20.1 at 144, 26 at 192), in whole pixels, which a
// face's own metrics can put a pixel lower or higher.
struct AtDensity {
    int dpi, fontSize, lowestTextHeight, highestTextHeight;
};
constexpr AtDensity ByHand[] = {{96, 11, 13, 13}, {120, 14, 16, 17}, {144, 17, 19, 21}, {192, 22, 25, 27}};

TEST(CalculatorAtDensity, EveryKeyWhereDesignedWithItsCaptionInside)
{
    Application->CreateForm(&Form1);
    Form1->Show();
    ASSERT_TRUE(WaitMapped(Form1->Window()));
    ASSERT_EQ(ScreenPixelsPerInch(), TestDensity());
    const DesignDensity design(TestDensity());

    Fl_Window* window = Form1->Window();
    EXPECT_EQ(std::vector<int>({window->w(), window->h()}), std::vector<int>({design(324), design(256)}));
    // The one text height the whole window is scaled by, told by its width.
    const AtDensity* byHand = nullptr;
    for (const AtDensity& d : ByHand)
        if (d.dpi == TestDensity())
            byHand = &d;
    ASSERT_NE(byHand, nullptr) << "no scaling worked out for " << TestDensity() << " dpi";
    EXPECT_EQ(design.fontSize, byHand->fontSize);
    int textHeight = 0;
    for (int candidate = byHand->lowestTextHeight; candidate <= byHand->highestTextHeight; ++candidate)
        if (window->w() == (324 * candidate + 6) / 13)
            textHeight = candidate;
    EXPECT_NE(textHeight, 0) << "a width of " << window->w() << " is 324 * h / 13 for no text height h from "
                             << byHand->lowestTextHeight << " to " << byHand->highestTextHeight;
    int keys = 0;
    for (const TControlSpec& spec : TForm1::Description.Controls) {
        Fl_Widget* widget = nullptr;
        for (int i = 0; i < window->children(); ++i)
            if (static_cast<TControl*>(window->child(i)->user_data())->Name == spec.Name)
                widget = window->child(i);
        ASSERT_NE(widget, nullptr) << spec.Name;
        EXPECT_EQ(std::vector<int>({widget->x(), widget->y(), widget->w(), widget->h()}),
                  std::vector<int>({design(spec.Left), design(spec.Top), design(spec.Width), design(spec.Height)}))
            << spec.Name;
        EXPECT_EQ(widget->labelsize(), design.fontSize) << spec.Name;
        if (!*spec.Caption)
            continue;
        ++keys;
        EXPECT_STREQ(widget->label(), spec.Caption);
        int w = 0, h = 0;
        fl_font(widget->labelfont(), widget->labelsize());
        fl_measure(widget->label(), w, h, 0);
        const Fl_Boxtype box = widget->box();
        EXPECT_LE(w, widget->w() - Fl::box_dw(box)) << spec.Name << " is cut at the sides";
        EXPECT_LE(h, widget->h() - Fl::box_dh(box)) << spec.Name << " is cut at the top or bottom";
    }
    EXPECT_EQ(keys, 19);
    delete Form1;
}

// The digits typed show in the display as wide as the density's font makes
// them: the columns the text covers on the screen against the text's width.
TEST(CalculatorAtDensity, TheDisplayShowsItsDigitsInTheDensitysFont)
{
    Application->CreateForm(&Form1);
    Form1->Show();
    ASSERT_TRUE(WaitMapped(Form1->Window()));
    const DesignDensity design(TestDensity());
    ClickWidget(Form1->wlaczBNT->Widget());
    for (int i = 0; i < 8; ++i)
        ClickWidget(Form1->osiem->Widget());
    ASSERT_EQ(AnsiString(Form1->wynik->Text), "88888888");

    Fl_Widget* display = Form1->wynik->Widget();
    const Fl_Boxtype box = display->box();
    const int x = display->x() + Fl::box_dx(box), y = display->y() + Fl::box_dy(box);
    const int w = display->w() - Fl::box_dw(box), h = display->h() - Fl::box_dh(box);
    Settle();
    const std::vector<unsigned long> shown = WindowColours(fl_display, fl_xid(Form1->Window()), x, y, w, h);
    ASSERT_EQ(shown.size(), static_cast<size_t>(w * h));
    // The text is grey on a lighter ground; its ink, what is clearly darker.
    const unsigned long ground = shown[static_cast<size_t>(h / 2 * w + w - 1)] & 0xFF;  // right of the text
    int first = w, last = -1;
    for (int row = 0; row < h; ++row)
        for (int column = 0; column < w; ++column)
            if ((shown[static_cast<size_t>(row * w + column)] & 0xFF) + 0x30 < ground) {
                first = std::min(first, column);
                last = std::max(last, column);
            }
    ASSERT_GE(last, first) << "no text in the display";
    fl_font(static_cast<Fl_Input*>(display)->textfont(), design.fontSize);
    const int expected = static_cast<int>(fl_width("88888888"));
    // The ink lies inside the characters' advance, short of it by their side
    // bearings, a pixel or two at each end.
    const int ink = last - first + 1;
    EXPECT_TRUE(ink <= expected && ink >= expected - 1 - design.fontSize / 4)
        << "the text is " << ink << " pixels wide; in a font of " << design.fontSize << " pixels it is " << expected;
    delete Form1;
}

}  // namespace
