// The calculator's window at the density it is run at (96, 120, 144 and 192
// pixels per inch): every control where the design puts it, scaled as the
// design states, and every key's caption inside its key, in the font the
// density gives.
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

TEST(CalculatorAtDensity, EveryKeyWhereDesignedWithItsCaptionInside)
{
    Application->CreateForm(&Form1);
    Form1->Show();
    ASSERT_TRUE(WaitMapped(Form1->Window()));
    ASSERT_EQ(ScreenPixelsPerInch(), EXPECTED_DPI);
    const DesignDensity design(EXPECTED_DPI);

    Fl_Window* window = Form1->Window();
    EXPECT_EQ(std::vector<int>({window->w(), window->h()}), std::vector<int>({design(324), design(256)}));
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
        if (!*spec.Caption)
            continue;
        ++keys;
        EXPECT_STREQ(widget->label(), spec.Caption);
        EXPECT_EQ(widget->labelsize(), design.fontSize) << spec.Name;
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
