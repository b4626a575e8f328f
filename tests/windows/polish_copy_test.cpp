// A pupil's copy of the calculator with Polish letters in its caption and in
// its text of a division by zero (tests/support/polish_copy.sed), built for
// Windows as the program is, under Wine: the letters show in the window's
// title, in its display and in its error box, read back through
// windows_probe.exe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "external_program.h"

namespace {

const std::string caption = "Mój kalkulator";

// Clicks the key of this caption at its centre, once the probe finds it.
void Press(ExternalProgram& program, Window window, const std::string& key)
{
    ProbedControl found;
    bool seen = Eventually([&] {
        for (const ProbedControl& c : ProbeControls(caption))
            if (c.windowClass == "Button" && c.text == key) {
                found = c;
                return true;
            }
        return false;
    });
    ASSERT_TRUE(seen) << "no key \"" << key << "\"";
    program.Click(window, found.x + found.w / 2, found.y + found.h / 2);
}

TEST(PolishCopyUnderWine, ShowsItsLettersInTheTitleTheDisplayAndTheBox)
{
    ExternalProgram program{POLISH_CALCULATOR};
    ASSERT_TRUE(program.UnderWine()) << "built for the Windows build";
    Window window = program.FindWindow(caption);
    ASSERT_NE(window, 0u) << "no window titled " << caption;
    for (const char* key : {"ON", "8", ":", "0", "="})
        Press(program, window, key);
    std::vector<ProbedControl> controls;
    Eventually([&] { return !(controls = ProbeControls(caption)).empty(); });
    ASSERT_FALSE(controls.empty());
    EXPECT_EQ(controls[0].text, "Nie można dzielić przez 0");
    Press(program, window, "=");
    std::vector<std::string> box;
    Eventually([&] { return !(box = ProbeWindows("box", "desk_calculator")).empty(); });
    ASSERT_FALSE(box.empty()) << "no error box";
    EXPECT_EQ(box[0], "'Nie można dzielić przez 0' is not a valid floating point value.");
}

}  // namespace
