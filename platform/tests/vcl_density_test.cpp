// A desktop that sets the Xft.dpi resource: the layer takes that density over
// the one the screen's size gives (96 on this virtual display).
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include "vcl.h"
#include "window_driver.h"

namespace {

class TSmallForm : public TForm {
public:
    TButton* Key;
    explicit TSmallForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};
TSmallForm* Small;

const TFormDescription TSmallForm::Description = {
    .Window = {.Caption = "Small", .ClientWidth = 130, .ClientHeight = 65},
    .Controls = {{&TSmallForm::Key, "Key", "OK", 13, 26, 65, 26, 0}},
};

TEST(LayerDensity, TheXftDpiResourceWins) {
    // Set the resource as a desktop does, before the layer opens the display.
    Display* desktop = XOpenDisplay(nullptr);
    ASSERT_NE(desktop, nullptr);
    const char resources[] = "Xft.dpi:\t144\n";
    XChangeProperty(desktop, DefaultRootWindow(desktop), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources), static_cast<int>(std::strlen(resources)));
    XSync(desktop, False);

    Application->CreateForm(&Small);
    Small->Show();
    ASSERT_TRUE(WaitMapped(Small->Window()));
    EXPECT_EQ(ScreenPixelsPerInch(), 144);
    EXPECT_EQ(Small->Key->Widget()->labelsize(), 17);  // 11 * 144 / 96, rounded
    // The geometry grows by the new font's text height over 13: a font 17/11
    // the design's is 19.5 to 20.1 pixels high for 13 at design, so 19, 20 or
    // 21 once measured in whole pixels. Every number of this form is a
    // multiple of 13, so each scales exactly.
    const int textHeight = Small->Window()->w() / 10;
    EXPECT_TRUE(textHeight >= 19 && textHeight <= 21) << "a width of " << Small->Window()->w();
    auto scale = [textHeight](int design) { return design / 13 * textHeight; };
    EXPECT_EQ(Small->Window()->w(), scale(130));
    EXPECT_EQ(Small->Window()->h(), scale(65));
    EXPECT_EQ(LayoutDifferences({{Small->Key, 13, 26, 65, 26, "OK"}}, scale), "");
    delete Small;
    XCloseDisplay(desktop);
}

}  // namespace
