// Both windowed programs started as a user starts them on a 1920 by 1080
// screen at the density the test runs at ($WINDOW_TEST_DPI), on Linux and
// under Wine, with and without a window manager: each window, its frame
// included, opens whole on the screen; the game keeps its designed corner
// where it fits there and is moved in by the least amount where it does not,
// and the calculator is centred. No desktop here has a task bar, so the work
// area is the whole screen.
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "external_program.h"
#include "working_folder.h"

namespace {

constexpr int DesignedLeft = 971, DesignedTop = 249;

// The window's outer rectangle on the screen, as it settles once shown:
// the frame a window manager or Wine draws around it, x, y, width, height.
std::vector<int> OuterPlace(ExternalProgram& program, Window window)
{
    Display* display = program.Connection();
    std::vector<int> place;
    Eventually([&] {
        std::vector<int> before = RootGeometry(display, FrameOf(display, window));
        program.Idle();
        place = RootGeometry(display, FrameOf(display, window));
        return place == before;
    });
    return place;
}

// Where a window of that size starting at start ends up along one side of the
// screen: where it was, or moved in by the least amount.
int MovedIn(int start, int size, int screen) { return start + size <= screen ? start : screen - size; }

class WholeOnScreen : public testing::Test {
protected:
    // The screen's size, read on the program's display (which, without a
    // window manager, lasts only while it has a client).
    void ReadScreen(ExternalProgram& program)
    {
        Display* display = program.Connection();
        screenW_ = DisplayWidth(display, DefaultScreen(display));
        screenH_ = DisplayHeight(display, DefaultScreen(display));
        ASSERT_EQ(screenW_, 1920);
        ASSERT_EQ(screenH_, 1080);
    }
    void ExpectWhole(const std::vector<int>& outer)
    {
        ASSERT_EQ(outer.size(), 4u);
        EXPECT_GE(outer[0], 0);
        EXPECT_GE(outer[1], 0);
        EXPECT_LE(outer[0] + outer[2], screenW_);
        EXPECT_LE(outer[1] + outer[3], screenH_);
    }
    int screenW_ = 0, screenH_ = 0;
};

TEST_F(WholeOnScreen, TheGameKeepsItsDesignedCornerWhereItFitsAndElseMovesInByTheLeastAmount)
{
    WorkingFolder folder("whole-on-screen", IMG_DIR);
    ExternalProgram program(NOUGHTS_CROSSES);
    ASSERT_TRUE(program.Started());
    ASSERT_NO_FATAL_FAILURE(ReadScreen(program));
    Window window = program.FindWindow("Tic Tac Toe v1.0");
    ASSERT_NE(window, 0u);
    std::vector<int> outer = OuterPlace(program, window);
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(outer));
    SCOPED_TRACE("outer " + std::to_string(outer[0]) + "," + std::to_string(outer[1]) + " " + std::to_string(outer[2]) +
                 "x" + std::to_string(outer[3]));
    EXPECT_EQ(outer[0], MovedIn(DesignedLeft, outer[2], screenW_));
    EXPECT_EQ(outer[1], MovedIn(DesignedTop, outer[3], screenH_));
    const char* density = std::getenv("WINDOW_TEST_DPI");
    if (density && std::string(density) == "96") {
        EXPECT_EQ(std::vector<int>({outer[0], outer[1]}), std::vector<int>({DesignedLeft, DesignedTop}));
    }
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST_F(WholeOnScreen, TheCalculatorIsCentredAndWhole)
{
    ExternalProgram program(DESK_CALCULATOR);
    ASSERT_TRUE(program.Started());
    ASSERT_NO_FATAL_FAILURE(ReadScreen(program));
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    std::vector<int> outer = OuterPlace(program, window);
    ASSERT_NO_FATAL_FAILURE(ExpectWhole(outer));
    EXPECT_NEAR(outer[0], (screenW_ - outer[2]) / 2, 1);
    EXPECT_NEAR(outer[1], (screenH_ - outer[3]) / 2, 1);
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

}  // namespace
