// The Windows build of the game under Wine, started in a folder with its
// pictures, played as a user plays it (xdotool: the mouse, or the keyboard
// alone) and read back through windows_probe.exe and the screen: its
// controls where the design puts them at the screen's density, the pictures
// shown, the hand over the free cells, the focused cell's ring and the cells'
// names, and a damaged picture refused in the error box while the game goes on.
#include <gtest/gtest.h>

#include <X11/extensions/Xfixes.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "external_program.h"
#include "focus_ring.h"
#include "window_cases.h"
#include "working_folder.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

// The designed controls in the order the window stacks them for the keyboard
// (the button, the one that takes the focus at start) and then the rest, each
// later one of the description above the one before. A cell's text is its
// name for a screen reader, which it does not draw.
const std::vector<DesignedPlace> design = {
    {"Button", "Od nowa", 344, 160, 177, 73},
    {"TeachingProgramsImage", "", 528, 64, 30, 30},
    {"Static", "Tura gracza:", 336, 56, 182, 37},
    {"TeachingProgramsImage", "Wiersz 3, kolumna 3: puste", 216, 216, 100, 100},
    {"TeachingProgramsImage", "Wiersz 3, kolumna 2: puste", 120, 216, 100, 100},
    {"TeachingProgramsImage", "Wiersz 3, kolumna 1: puste", 24, 216, 100, 100},
    {"TeachingProgramsImage", "Wiersz 2, kolumna 3: puste", 216, 120, 100, 100},
    {"TeachingProgramsImage", "Wiersz 2, kolumna 2: puste", 120, 120, 100, 100},
    {"TeachingProgramsImage", "Wiersz 2, kolumna 1: puste", 24, 120, 100, 100},
    {"TeachingProgramsImage", "Wiersz 1, kolumna 3: puste", 216, 24, 100, 100},
    {"TeachingProgramsImage", "Wiersz 1, kolumna 2: puste", 120, 24, 100, 100},
    {"TeachingProgramsImage", "Wiersz 1, kolumna 1: puste", 24, 24, 100, 100},
};

class GameUnderWine : public ::testing::Test {
protected:
    void TearDown() override { program_.reset(); }
    void Start()
    {
        program_ = std::make_unique<ExternalProgram>(NOUGHTS_CROSSES);
        ASSERT_TRUE(program_->UnderWine()) << "built for the Windows build";
        ASSERT_TRUE(program_->Started());
        window_ = program_->FindWindow("Tic Tac Toe v1.0");
        ASSERT_NE(window_, 0u);
    }

    // Every control, as the probe reads them once it has found them all.
    std::vector<ProbedControl> Controls()
    {
        std::vector<ProbedControl> controls;
        Eventually([&] { return (controls = ProbeControls("Tic Tac Toe v1.0")).size() == design.size(); });
        return controls;
    }
    // Cell 1 to 9 as the probe reads it.
    ProbedControl Cell(int k) { return Controls().at(static_cast<size_t>(12 - k)); }
    void Play(int k)
    {
        ProbedControl c = Cell(k);
        program_->Click(window_, c.x + c.w / 2, c.y + c.h / 2);
    }
    // The pixels of the pointer's image.
    std::vector<unsigned long> Pointer()
    {
        std::vector<unsigned long> pixels;
        if (XFixesCursorImage* image = XFixesGetCursorImage(program_->Connection())) {
            pixels.assign(image->pixels, image->pixels + image->width * image->height);
            XFree(image);
        }
        return pixels;
    }
    void PointAt(int x, int y) { program_->PointAt(window_, x, y); }
    // A press on "Od nowa", once every cell takes a move again.
    void Restart()
    {
        ProbedControl button = Controls().at(0);
        program_->Click(window_, button.x + button.w / 2, button.y + button.h / 2);
        ASSERT_TRUE(Eventually([&] {
            std::vector<ProbedControl> controls = Controls();
            return controls.size() == 12 &&
                   std::all_of(controls.begin() + 3, controls.end(), [](const ProbedControl& c) { return c.enabled; });
        })) << "the board was not cleared";
    }
    // Design pixels grown as the screen's density grows the cells.
    int Scaled(int designed) { return static_cast<int>(std::lround(designed * Cell(1).w / 100.0)); }

    // A working folder of its own with the pictures in img/; the game starts there.
    WorkingFolder folder_{"noughts_crosses-wine", IMG_DIR};
    std::unique_ptr<ExternalProgram> program_;
    Window window_ = 0;
};

// --- the rows of the window cases' table ---

TEST_F(GameUnderWine, APressPlaysOnlyWhenReleasedOverTheCellItWasPressedOn)
{
    Start();
    for (const ReleaseCase& c : ReleaseCases) {
        Restart();
        program_->PressAndRelease(window_, Scaled(170), Scaled(170), Scaled(c.x), Scaled(c.y));
        if (c.plays) {
            EXPECT_TRUE(Eventually([&] { return !Cell(5).enabled; })) << "pressed on cell 5 and released " << c.where;
            continue;
        }
        // A click on cell 1, after the press, is handled after it.
        Play(1);
        ASSERT_TRUE(Eventually([&] { return !Cell(1).enabled; }));
        EXPECT_TRUE(Cell(5).enabled && Cell(6).enabled)
            << "pressed on cell 5 and released " << c.where << ": a move played that was not clicked";
    }
}

TEST_F(GameUnderWine, TheWinAnnouncementsShowInPolish)
{
    Start();
    for (const WinCase& c : WinCases) {
        Restart();
        for (size_t i = 0; i + 1 < c.moves.size(); ++i) {
            Play(c.moves[i]);
            ASSERT_TRUE(Eventually([&] { return !Cell(c.moves[i]).enabled; }));
        }
        Play(c.moves.back());
        std::vector<std::string> box;
        ASSERT_TRUE(Eventually([&] { return !(box = ProbeWindows("box", "Koniec gry")).empty(); }));
        EXPECT_EQ(box.at(0), c.shown);
        Window shown = program_->FindWindow("Koniec gry");
        ASSERT_NE(shown, 0u);
        program_->Key(shown, "Return");
        ASSERT_TRUE(program_->Gone(shown));
    }
}

TEST_F(GameUnderWine, TheKeyboardAlonePlaysTheGameToAWin)
{
    if (const char* why = WhyUnshown(KeyboardWinUnshown, BackEnd::Win32))
        GTEST_SKIP() << why;
    for (const KeyboardWinCase& c : KeyboardWinCases) {
        Start();  // a fresh game for each: "Od nowa" has the focus
        ASSERT_TRUE(Eventually([&] { return Controls().at(0).focused; })) << c.what;
        for (const KeyboardStep& step : c.steps) {
            std::istringstream keys(step.keys);
            for (std::string key; keys >> key;)
                program_->Key(window_, key);
            ASSERT_TRUE(Eventually([&] { return !Cell(step.plays).enabled; }))
                << c.what << ": \"" << step.keys << "\" played no cell " << step.plays;
        }
        std::vector<std::string> box;
        ASSERT_TRUE(Eventually([&] { return !(box = ProbeWindows("box", "Koniec gry")).empty(); })) << c.what;
        EXPECT_EQ(box.at(0), c.shown) << c.what;
        Window shown = program_->FindWindow("Koniec gry");
        ASSERT_NE(shown, 0u);
        program_->Key(shown, "Return");
        ASSERT_TRUE(program_->Gone(shown)) << c.what << ": Return closes the box";
    }
}

// --- the Windows build's own cases ---

// Tab gives cell 1 the focus, which it shows by a ring on each side of the
// part of it that cells 2 and 4 leave showing, at least 2 pixels (more as the
// density grows) that stand out 3:1 against what they cover; the ring goes
// with the focus. Each cell's name tells what it shows.
TEST_F(GameUnderWine, TheFocusedCellShowsARingAndEachCellIsNamedForWhatItShows)
{
    Start();
    const ProbedControl one = Cell(1);
    const int w = Cell(2).x - one.x, h = Cell(4).y - one.y;
    const std::vector<unsigned long> unfocused = program_->SettledColours(window_, one.x, one.y, w, h);
    program_->Key(window_, "Tab");
    ASSERT_TRUE(Eventually([&] { return Cell(1).focused; }));
    const std::array<int, 4> ring =
        RingWidths(unfocused, program_->SettledColours(window_, one.x, one.y, w, h), w, 0, 0, w, h);
    const char* const sides[4] = {"left", "right", "top", "bottom"};
    for (int side = 0; side < 4; ++side)
        EXPECT_GE(ring[side], std::max(2, Scaled(2))) << "the " << sides[side] << " of cell 1";
    program_->Key(window_, "Tab");
    ASSERT_TRUE(Eventually([&] { return Cell(2).focused; }));
    EXPECT_EQ(program_->SettledColours(window_, one.x, one.y, w, h), unfocused) << "the ring goes with the focus";
    program_->Key(window_, "shift+Tab");
    ASSERT_TRUE(Eventually([&] { return Cell(1).focused; }));
    program_->Key(window_, "space");
    ASSERT_TRUE(Eventually([&] { return Cell(2).focused; })) << "the focus goes on from the cell played";
    EXPECT_EQ(Cell(1).text, "Wiersz 1, kolumna 1: k\xC3\xB3\xC5\x82ko");
    program_->Key(window_, "space");
    EXPECT_TRUE(Eventually([&] { return Cell(2).text == "Wiersz 1, kolumna 2: krzy\xC5\xBCyk"; })) << Cell(2).text;
}

TEST_F(GameUnderWine, ControlsLieWhereTheDesignPutsThemAtTheScreensDensity)
{
    Start();
    std::vector<ProbedControl> controls = Controls();
    EXPECT_EQ(ScaledLayoutDifferences(controls, design), "");
    ASSERT_FALSE(controls.empty());
    EXPECT_TRUE(controls[0].focused) << "Od nowa has the focus";
}

TEST_F(GameUnderWine, TheHandShowsOverAFreeCellOnlyAndATakenCellTakesNoClick)
{
    Start();
    ProbedControl five = Cell(5), one = Cell(1), label = Controls().at(2);
    // Wine changes the pointer in its own time once it has seen it move: the
    // image each place must bring is waited for.
    // Until then the pointer shows what it showed before it moved: the image
    // a place shows is the one that stays while the program has nothing left
    // to handle.
    auto settled = [&] {
        std::vector<unsigned long> seen;
        Eventually([&] {
            std::vector<unsigned long> before = Pointer();
            program_->Idle();
            std::this_thread::sleep_for(100ms);
            program_->Idle();
            return !(seen = Pointer()).empty() && seen == before;
        });
        return seen;
    };
    PointAt(label.x + 2, label.y + 2);
    const std::vector<unsigned long> arrow = settled();
    PointAt(five.x + five.w / 2, five.y + five.h / 2);
    const std::vector<unsigned long> hand = settled();
    EXPECT_NE(hand, arrow) << "the hand over a free cell";
    Play(5);
    EXPECT_TRUE(Eventually([&] { return !Cell(5).enabled; })) << "a taken cell is disabled";
    EXPECT_TRUE(Eventually([&] { return Pointer() == arrow; })) << "the arrow comes as soon as the cell is taken";
    PointAt(one.x + one.w / 2, one.y + one.h / 2);
    ASSERT_TRUE(Eventually([&] { return Pointer() == hand; })) << "the hand over the free cell 1";
    PointAt(five.x + five.w / 2, five.y + five.h / 2);
    EXPECT_TRUE(Eventually([&] { return Pointer() == arrow; })) << "no hand over a taken cell";
    std::vector<unsigned long> taken = program_->SettledColours(window_, five.x, five.y, five.w, five.h);
    Play(5);
    EXPECT_EQ(program_->SettledColours(window_, five.x, five.y, five.w, five.h), taken);
    EXPECT_TRUE(Cell(1).enabled) << "the free cells still play";
}

TEST_F(GameUnderWine, ADamagedPictureIsRefusedInTheErrorBoxAndTheGameGoesOn)
{
    std::ofstream("img/o.bmp", std::ios::binary | std::ios::trunc) << "BM";
    Start();
    // The fresh board needs no nought; the first move does.
    Play(5);
    std::vector<std::string> box;
    ASSERT_TRUE(Eventually([&] { return !(box = ProbeWindows("box", "noughts_crosses")).empty(); }));
    ASSERT_EQ(box.size(), 2u);
    EXPECT_NE(box[0].find("\"img/o.bmp\" is not a valid bitmap"), std::string::npos) << box[0];
    EXPECT_EQ(box[1], "stop");
    Window shown = program_->FindWindow("noughts_crosses");
    ASSERT_NE(shown, 0u);
    program_->Key(shown, "Return");
    ASSERT_TRUE(program_->Gone(shown));
    EXPECT_EQ(program_->ExitStatus(300ms), std::nullopt) << "the game goes on";
    program_->SendCloseRequest(window_);
    EXPECT_EQ(program_->ExitStatus(), 0);
}

}  // namespace
