// The built desk_calculator, started as a user starts it and driven with
// xdotool on a virtual display; the display is read back as pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "external_program.h"

namespace {

using namespace std::chrono_literals;

// The calculator, started as a user starts it.
class Program : public ExternalProgram {
public:
    Program() : ExternalProgram(DESK_CALCULATOR) {}
};

// Centres of the keys in the window, at 96 pixels per inch.
struct Key {
    int x, y;
};
constexpr Key ON{117, 28}, OFF{205, 28}, Two{125, 156}, Three{205, 156}, Five{125, 124}, Six{205, 124}, Plus{280, 188},
    Equals{280, 224};
constexpr int DisplayX = 16, DisplayY = 48, DisplayW = 273, DisplayH = 21;

TEST(DeskCalculatorProgram, ComputesAndEndsWithStatusZeroAfterOff)
{
    Program program;
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys)
            program.Click(window, k.x, k.y);
        return program.SettledColours(window, DisplayX, DisplayY, DisplayW, DisplayH);
    };
    std::vector<unsigned long> sum = press({ON, Two, Plus, Three, Equals});
    std::vector<unsigned long> five = press({ON, Five});
    std::vector<unsigned long> six = press({ON, Six});
    std::vector<unsigned long> empty = press({ON});
    ASSERT_FALSE(sum.empty());
    EXPECT_EQ(sum, five) << "2 + 3 = shows what typing 5 shows";
    EXPECT_NE(five, six);
    EXPECT_NE(five, empty);

    program.Click(window, OFF.x, OFF.y);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(DeskCalculatorProgram, OffBeforeOnDoesNothingAndClosingEndsIt)
{
    Program program;
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    program.Click(window, OFF.x, OFF.y);
    ASSERT_TRUE(program.Idle());  // a program that ended on the click has ended by now
    EXPECT_EQ(program.ExitStatus(0ms), std::nullopt) << "still running";
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(DeskCalculatorProgram, ErrorBoxIsCaptionedWithTheProgramName)
{
    Program program;
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    program.Click(window, Equals.x, Equals.y);  // before ON: the empty display is no number
    Window box = program.FindWindow("desk_calculator");
    ASSERT_NE(box, 0u);
    program.Key(box, "Return");
    ASSERT_TRUE(program.Gone(box));
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

// A start that fails for want of a display says why and ends with status 1.
TEST(DeskCalculatorProgram, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    EndWithoutDisplay end = RunWithoutDisplay(DESK_CALCULATOR);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.errors, "desk_calculator: Cannot open the X display :4999.\n");
    end = RunWithoutDisplay(DESK_CALCULATOR, nullptr);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.errors, "desk_calculator: Cannot open the X display: DISPLAY is not set.\n");
}

}  // namespace
