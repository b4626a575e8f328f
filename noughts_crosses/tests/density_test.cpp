// The game's window at the density it is run at (96, 120, 144 and 192 pixels
// per inch): every cell and the indicator covered edge to edge by their
// pictures, the overlap strips showing and taking the higher cell, the
// focused cell's ring, and the boxes' texts whole. Expected places come from
// the design's own scaling.
#include <gtest/gtest.h>  // before the toolkit, whose X headers define None

#include <unistd.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Unit1.h"
#include "design_density.h"
#include "focus_ring.h"
#include "gra.h"
#include "plain_bitmap.h"
#include "start_values.h"
#include "two_colour_bitmap.h"
#include "vcl_dialogs.h"
#include "window_driver.h"
#include "working_folder.h"
#include "x_requests.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#undef Button1  // X names a mouse button so; here it is the form's field

namespace fs = std::filesystem;

namespace {

// A plain colour for each cell's picture and the indicator's; their channels
// are 0 or 255, which smooth scaling keeps exact.
constexpr unsigned long CellColour[9] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF,
                                         0x00FFFF, 0x000000, 0xFFFFFF, 0x00FF00};
constexpr unsigned long Indicator = 0xFF00FF, Outside = 0x0000FF;

std::string Board()
{
    std::string board;
    for (int k = 1; k <= 9; ++k)
        board += stan_pola(k);
    return board;
}

struct Rect {
    int x, y, w, h;
    bool Contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

class GameDensity : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories("img");
        WritePlainBitmap("img/nic.bmp", 100, 100, 0xFFFFFF);
        WritePlainBitmap("img/o.bmp", 100, 100, 0x0000FF);
        WritePlainBitmap("img/x.bmp", 100, 100, 0xFF0000);
        WritePlainBitmap("img/osmall.bmp", 30, 30, Indicator);
        WritePlainBitmap("img/xsmall.bmp", 30, 30, 0xFF0000);
        WartosciStartowe();

        Application->CreateForm(&Form1);
        Form1->Show();
        ASSERT_TRUE(WaitMapped(Form1->Window()));
        ASSERT_EQ(ScreenPixelsPerInch(), TestDensity());
        // At the screen's left, so that the whole window can be read back at
        // every density (at its designed corner a large one runs off the screen).
        Form1->Window()->position(0, 0);
        ASSERT_TRUE(PumpUntil([] { return Form1->Window()->x() == 0; }));
        scale_ = DesignDensity(TestDensity());
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }

    // A control's place on this screen, from its design place.
    Rect Scaled(int x, int y, int w, int h) const { return {scale_(x), scale_(y), scale_(w), scale_(h)}; }
    Rect CellPlace(int k) const { return Scaled(24 + 96 * ((k - 1) % 3), 24 + 96 * ((k - 1) / 3), 100, 100); }

    static std::vector<unsigned long> Colours(const Rect& r)
    {
        Settle();
        return WindowColours(fl_display, fl_xid(Form1->Window()), r.x, r.y, r.w, r.h);
    }

    DesignDensity scale_;  // at the screen's density once the display is open
    WorkingFolder folder_{"noughts_crosses-density"};
};

TEST_F(GameDensity, EveryCellAndTheIndicatorAreCoveredEdgeToEdgeWithTheHigherCellOnTop)
{
    for (int k = 1; k <= 9; ++k) {
        const std::string file = "img/cell" + std::to_string(k) + ".bmp";
        WritePlainBitmap(file, 100, 100, CellColour[k - 1]);
        komorka(k)->Picture->LoadFromFile(file.c_str());
    }
    // Every pixel of the board shows the highest-numbered cell that covers it.
    const Rect first = CellPlace(1), last = CellPlace(9);
    const Rect board = {first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
    const std::vector<unsigned long> shown = Colours(board);
    ASSERT_EQ(shown.size(), static_cast<size_t>(board.w * board.h));
    int wrong = 0;
    for (int y = 0; y < board.h; ++y)
        for (int x = 0; x < board.w; ++x) {
            int top = 0;
            for (int k = 1; k <= 9; ++k)
                if (CellPlace(k).Contains(board.x + x, board.y + y))
                    top = k;
            const unsigned long expected = top ? CellColour[top - 1] : 0xF0F0F0;
            if (shown[static_cast<size_t>(y * board.w + x)] != expected && ++wrong <= 5)
                ADD_FAILURE() << "at " << board.x + x << "," << board.y + y << " 0x" << std::hex
                              << shown[static_cast<size_t>(y * board.w + x)] << " for cell " << std::dec << top;
        }
    EXPECT_EQ(wrong, 0);

    const Rect indicator = Scaled(528, 64, 30, 30);
    const std::vector<unsigned long> small = Colours(indicator);
    EXPECT_EQ(small, std::vector<unsigned long>(small.size(), Indicator)) << "the small nought fills its box";
    EXPECT_EQ(small.size(), static_cast<size_t>(indicator.w * indicator.h));
}

TEST_F(GameDensity, APictureLargerThanItsBoxIsCutNotShrunk)
{
    // 60 by 60: the top-left 30 by 30 in one colour, the rest in another.
    WriteTwoColourBitmap("img/large.bmp", 60, 60, Outside, 30, 30, 0xFF0000);
    Form1->tura->Picture->LoadFromFile("img/large.bmp");
    const Rect indicator = Scaled(528, 64, 30, 30);
    const std::vector<unsigned long> shown = Colours(indicator);
    EXPECT_EQ(shown, std::vector<unsigned long>(shown.size(), 0xFF0000u)) << "only the top-left part shows";
    const std::vector<unsigned long> beside = Colours({indicator.x + indicator.w, indicator.y, 2, indicator.h});
    EXPECT_EQ(std::count(beside.begin(), beside.end(), Outside), 0) << "nothing drawn past the box";
}

// However much larger than its box a picture is, once scaled it still covers
// the box to its last column and row.
TEST_F(GameDensity, APictureOfAnySizeLargerThanItsBoxCoversItWhole)
{
    const Rect indicator = Scaled(528, 64, 30, 30);
    for (int size = 31; size <= 100; ++size) {
        WritePlainBitmap("img/large.bmp", size, size, 0xFF0000);
        Form1->tura->Picture->LoadFromFile("img/large.bmp");
        const std::vector<unsigned long> shown = Colours(indicator);
        ASSERT_EQ(shown.size(), static_cast<size_t>(indicator.w * indicator.h));
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 0xFF0000u), static_cast<long>(shown.size()))
            << "a picture of " << size << " by " << size << " leaves part of its box unpainted";
    }
}

// A click in an overlap strip takes the highest-numbered free cell there.
TEST_F(GameDensity, ClicksInTheStripsTakeTheHighestFreeCell)
{
    // Where cells 1, 2, 4 and 5 all overlap, then in the strip of cells 2 and 3.
    const int corner = (scale_(120) + scale_(24) + scale_(100) - 1) / 2;
    const int strip23 = (scale_(216) + scale_(120) + scale_(100) - 1) / 2;
    struct {
        int x, y;
        const char* board;
    } const clicks[] = {
        {corner, corner, "nnnnonnnn"}, {corner, corner, "nnnxonnnn"},      {corner, corner, "nonxonnnn"},
        {corner, corner, "xonxonnnn"}, {strip23, scale_(74), "xooxonnnn"}, {strip23, scale_(74), "xooxonnnn"},
    };
    for (const auto& c : clicks) {
        ClickAt(Form1->Window(), c.x, c.y);
        EXPECT_EQ(Board(), c.board) << "click at " << c.x << "," << c.y;
    }
}

// Tab takes the focus round the cells; the focused one shows a ring on each
// side of the part of it that shows, at least 2 pixels (more as the density
// grows) that stand out 3:1 against what they cover, and the ring goes with
// the focus.
TEST_F(GameDensity, TheFocusedCellShowsARingOnEverySideOfItsShownPart)
{
    const Rect first = CellPlace(1), last = CellPlace(9);
    const Rect board = {first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
    const std::vector<unsigned long> unfocused = Colours(board);
    const int need = std::max(2, scale_(2));
    for (int k = 1; k <= 9; ++k) {
        Keys(Form1->Window(), "Tab");
        ASSERT_EQ(Fl::focus(), komorka(k)->Widget());
        // The part of the cell that the higher cells right of it and under it leave.
        Rect shown = CellPlace(k);
        if (k % 3)
            shown.w = CellPlace(k + 1).x - shown.x;
        if (k <= 6)
            shown.h = CellPlace(k + 3).y - shown.y;
        const std::vector<unsigned long> focused = Colours(board);
        ASSERT_EQ(focused.size(), unfocused.size());
        const std::array<int, 4> ring =
            RingWidths(unfocused, focused, board.w, shown.x - board.x, shown.y - board.y, shown.w, shown.h);
        const char* const sides[4] = {"left", "right", "top", "bottom"};
        for (int side = 0; side < 4; ++side)
            EXPECT_GE(ring[side], need) << "the " << sides[side] << " of cell " << k;
        int outside = 0;
        for (int y = board.y; y < board.y + board.h; ++y)
            for (int x = board.x; x < board.x + board.w; ++x)
                outside += !shown.Contains(x, y) && RingChanged(unfocused, focused, board.w, x - board.x, y - board.y);
        EXPECT_EQ(outside, 0) << "pixels changed outside cell " << k << ", or left from the cell before";
    }
    Keys(Form1->Window(), "Tab");
    ASSERT_EQ(Fl::focus(), Form1->Button1->Widget());
    EXPECT_EQ(Colours(board), unfocused) << "the ring goes with the focus";
}

// Every part of the box lies inside it, clear of the others, and every text
// fits the part that shows it, in the font the density gives.
void ExpectWhole(TMessageBoxWindow& box, int fontSize)
{
    for (int i = 0; i < box.children(); ++i) {
        Fl_Widget* part = box.child(i);
        EXPECT_TRUE(part->x() >= 0 && part->y() >= 0 && part->x() + part->w() <= box.w() &&
                    part->y() + part->h() <= box.h())
            << "part " << i << " inside the box";
        for (int j = 0; j < i; ++j) {
            Fl_Widget* other = box.child(j);
            EXPECT_FALSE(part->x() < other->x() + other->w() && other->x() < part->x() + part->w() &&
                         part->y() < other->y() + other->h() && other->y() < part->y() + part->h())
                << "parts " << j << " and " << i << " overlap";
        }
        if (!part->label())
            continue;
        EXPECT_EQ(part->labelsize(), fontSize) << part->label();
        int w = 0, h = 0;
        fl_font(part->labelfont(), part->labelsize());
        fl_measure(part->label(), w, h, 0);
        EXPECT_LE(w, part->w()) << part->label();
        EXPECT_LE(h, part->h()) << part->label();
    }
}

TEST_F(GameDensity, TheWinAndErrorBoxesShowTheirWholeText)
{
    bool checked = false;
    WhenBoxOpens([&](TMessageBoxWindow& box) {
        EXPECT_EQ(box.Text(), "Wygrywa k\xF3\xB3ko!");
        ExpectWhole(box, scale_.fontSize);
        checked = true;
        PressOk(box);
    });
    for (int k : {1, 4, 2, 5, 3})
        ClickAt(Form1->Window(), CellPlace(k).x + scale_(50), CellPlace(k).y + scale_(50));
    EXPECT_TRUE(checked);

    fs::remove("img/nic.bmp");
    checked = false;
    WhenBoxOpens([&](TMessageBoxWindow& box) {
        EXPECT_TRUE(box.StopIcon());
        ExpectWhole(box, scale_.fontSize);
        checked = true;
        PressOk(box);
    });
    ClickWidget(Form1->Button1->Widget());
    EXPECT_TRUE(checked);
}

}  // namespace
