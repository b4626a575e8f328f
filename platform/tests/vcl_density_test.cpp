// A desktop that sets the Xft.dpi resource: the layer takes that density over
// the one the screen's size gives (96 on this virtual display), for fonts,
// geometry and pictures.
#include <gtest/gtest.h>

#include <FL/Fl_Window.H>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
                 {&TSmallForm::Picture1, "Picture1", "", 78, 13, 39, 39}},
};

// Each test sets the resource as a desktop does, before the layer opens the
// display, then opens the small form. Every number of the form is a multiple
// of 13, so each scales exactly by the text height over 13.
class LayerDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop_ = XOpenDisplay(nullptr);
        ASSERT_NE(desktop_, nullptr);
        const char resources[] = "Xft.dpi:\t144\n";
        XChangeProperty(desktop_, DefaultRootWindow(desktop_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources), static_cast<int>(std::strlen(resources)));
        XSync(desktop_, False);
        Application->CreateForm(&Small);
        Small->Show();
        ASSERT_TRUE(WaitMapped(Small->Window()));
        textHeight_ = Small->Window()->w() / 10;
    }
    void TearDown() override
    {
        delete Small;
        if (desktop_)
            XCloseDisplay(desktop_);
    }

    int Scaled(int design) const { return design / 13 * textHeight_; }

    Display* desktop_ = nullptr;
    int textHeight_ = 13;  // the font's text height on this screen
};

TEST_F(LayerDensity, TheXftDpiResourceWins)
{
    EXPECT_EQ(ScreenPixelsPerInch(), 144);
    EXPECT_EQ(Small->Key->Widget()->labelsize(), 17);  // 11 * 144 / 96, rounded
    // The geometry grows by the new font's text height over 13: a font 17/11
    // the design's is 19.5 to 20.1 pixels high for 13 at design, so 19, 20 or
    // 21 once measured in whole pixels.
    EXPECT_TRUE(textHeight_ >= 19 && textHeight_ <= 21) << "a width of " << Small->Window()->w();
    EXPECT_EQ(Small->Window()->w(), Scaled(130));
    EXPECT_EQ(Small->Window()->h(), Scaled(65));
    EXPECT_EQ(LayoutDifferences({{Small->Key, 13, 26, 65, 26, "OK"}, {Small->Picture1, 78, 13, 39, 39, nullptr}},
                                [this](int design) { return Scaled(design); }),
              "");
}

// At 144 pixels per inch the factor is not whole: the picture is scaled
// smoothly to its design size on this screen, from its top-left corner.
TEST_F(LayerDensity, APictureIsScaledSmoothlyByTheFormsFactor)
{
    ASSERT_NE(textHeight_ % 13, 0) << "a factor that is not whole";

    // 39 by 39: the left 20 columns black, the rest white.
    const std::string path = testing::TempDir() + "halves" + std::to_string(getpid()) + ".bmp";
    WriteTwoColourBitmap(path, 39, 39, 0xFFFFFF, 20, 39, 0x000000);
    Small->Picture1->Picture->LoadFromFile(path.c_str());
    std::remove(path.c_str());
    EXPECT_EQ(Small->Picture1->Picture->Width(), 39) << "its size in design pixels";

    const int left = Scaled(78), top = Scaled(13), size = Scaled(39), middle = top + size / 2;
    EXPECT_EQ(PixelAt(Small->Window(), left, top), 0x000000u);
    EXPECT_EQ(PixelAt(Small->Window(), left + size - 1, top + size - 1), 0xFFFFFFu) << "it reaches the far corner";
    std::vector<unsigned long> row;
    for (int x = left; x < left + size; ++x)
        row.push_back(PixelAt(Small->Window(), x, middle));
    EXPECT_TRUE(std::any_of(row.begin(), row.end(), [](unsigned long c) { return c != 0 && c != 0xFFFFFF; }))
        << "grey steps where the halves meet";
}

}  // namespace
