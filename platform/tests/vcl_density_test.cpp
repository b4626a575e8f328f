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
    EXPECT_GT(Small->Window()->w(), 130 * 3 / 2 - 10) << "the geometry grows about as much";
    EXPECT_EQ(Small->Key->Widget()->x(), Small->Scale(13));
    delete Small;
    XCloseDisplay(desktop);
}

}  // namespace
