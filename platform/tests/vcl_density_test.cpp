// A desktop that sets the Xft.dpi resource: the layer takes that density over
// the one the screen's size gives (96 on this virtual display), for fonts,
// geometry and pictures.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "design_density.h"
#include "two_colour_bitmap.h"
#include "vcl.h"
#include "window_driver.h"

namespace {

class TSmallForm : public TForm {
public:
    TButton* Key;
    TImage* Picture1;
    explicit TSmallForm(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};
TSmallForm* Small;

const TFormDescription TSmallForm::Description = {
    .Window = {.Caption = "Small", .ClientWidth = 130, .ClientHeight = 65},
    .Controls = {{&TSmallForm::Key, "Key", "OK", 13, 26, 65, 26, 0},
                 {&TSmallForm::Picture1, "Picture1", "", 84, 4, 40, 40}},
};

// Each test sets the resource as a desktop does, before the layer opens the
// display, then opens the small form.
class LayerDensity : public ::testing::Test {
protected:
    void SetUp() override {
        desktop_ = XOpenDisplay(nullptr);
        ASSERT_NE(desktop_, nullptr);
        const char resources[] = "Xft.dpi:\t144\n";
        XChangeProperty(desktop_, DefaultRootWindow(desktop_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources), static_cast<int>(std::strlen(resources)));
        XSync(desktop_, False);
        Application->CreateForm(&Small);
        Small->Show();
        ASSERT_TRUE(WaitMapped(Small->Window()));
        design = DesignDensity(144);
    }
    void TearDown() override {
        delete Small;
        if (desktop_) XCloseDisplay(desktop_);
    }

    DesignDensity design;  // at 144 once the display is open
    Display* desktop_ = nullptr;
};

TEST_F(LayerDensity, TheXftDpiResourceWins) {
    EXPECT_EQ(ScreenPixelsPerInch(), 144);
    EXPECT_EQ(Small->Key->Widget()->labelsize(), 17);  // 11 * 144 / 96, rounded
    EXPECT_GT(Small->Window()->w(), 130 * 3 / 2 - 10) << "the geometry grows about as much";
    Fl_Widget* key = Small->Key->Widget();
    EXPECT_EQ(std::vector<int>({Small->Window()->w(), Small->Window()->h()}),
              std::vector<int>({design(130), design(65)}));
    EXPECT_EQ(std::vector<int>({key->x(), key->y(), key->w(), key->h()}),
              std::vector<int>({design(13), design(26), design(65), design(26)}));
}

// At 144 pixels per inch the factor is not whole: the picture is scaled
// smoothly to its design size on this screen, from its top-left corner.
TEST_F(LayerDensity, APictureIsScaledSmoothlyByTheFormsFactor) {
    ASSERT_NE(design.textHeight % 13, 0) << "a factor that is not whole";

    // 40 by 40: the left half black, the right half white.
    const std::string path = testing::TempDir() + "halves" + std::to_string(getpid()) + ".bmp";
    WriteTwoColourBitmap(path, 40, 40, 0xFFFFFF, 20, 40, 0x000000);
    Small->Picture1->Picture->LoadFromFile(path.c_str());
    std::remove(path.c_str());
    EXPECT_EQ(Small->Picture1->Picture->Width(), 40) << "its size in design pixels";

    const int left = design(84), top = design(4), size = design(40), middle = top + size / 2;
    EXPECT_EQ(PixelAt(Small->Window(), left, top), 0x000000u);
    EXPECT_EQ(PixelAt(Small->Window(), left + size - 1, top + size - 1), 0xFFFFFFu) << "it reaches the far corner";
    std::vector<unsigned long> row;
    for (int x = left; x < left + size; ++x) row.push_back(PixelAt(Small->Window(), x, middle));
    EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](unsigned long c) { return c != 0 && c != 0xFFFFFF; }))
        << "grey steps where the halves meet";
}

}  // namespace
