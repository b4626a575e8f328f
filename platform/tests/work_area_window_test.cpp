// A desktop whose panel shortens the work area (_NET_WORKAREA on the root),
// with no window manager: a window designed partly off that area opens
// moved in by the least amount, above the panel, as on Windows.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

#include "vcl.h"
#include "window_driver.h"

namespace {

class TCornerForm : public TForm {
public:
    TButton* Key;
    explicit TCornerForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};
TCornerForm* Corner;

const TFormDescription TCornerForm::Description = {
    .Window = {.Caption = "Corner", .Left = 1750, .Top = 950, .ClientWidth = 300, .ClientHeight = 200},
    .Controls = {{&TCornerForm::Key, "Key", "OK", 10, 10, 75, 25}},
};

TEST(WorkArea, AWindowPartlyOffTheAreaOpensMovedInAboveThePanel)
{
    // The panel as a desktop states it, before the layer opens the display.
    Display* desktop = XOpenDisplay(nullptr);
    ASSERT_NE(desktop, nullptr);
    long area[4] = {0, 0, 1920, 1040};
    XChangeProperty(desktop, DefaultRootWindow(desktop), XInternAtom(desktop, "_NET_WORKAREA", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(area), 4);
    XSync(desktop, False);

    Application->CreateForm(&Corner);
    Corner->Show();
    ASSERT_TRUE(WaitMapped(Corner->Window()));
    Settle();
    // Where the X server has it, not only where the toolkit thinks it is.
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(desktop, fl_xid(Corner->Window()), DefaultRootWindow(desktop), 0, 0, &x, &y, &child);
    const int w = Corner->Window()->w(), h = Corner->Window()->h();
    EXPECT_EQ(std::vector<int>({x, y}), std::vector<int>({1920 - w, 1040 - h}));
    delete Corner;
    XCloseDisplay(desktop);
}

}  // namespace
