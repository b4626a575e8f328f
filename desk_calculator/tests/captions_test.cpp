// The calculator's window at the density it is run at (96, 120, 144 and 192
// pixels per inch): every control where the design puts it, scaled as the
// design states, and every key's caption inside its key, in the font the
// density gives. The font grows with the density (11 design pixels become 14
// at 120: 11 * 120 / 96 = 13.75), and the geometry with the font's text height
// over the design's 13, whatever the face's exact metrics.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <string>
#include <vector>

#include "Unit1.h"
#include "design_density.h"
#include "window_driver.h"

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

}  // namespace
