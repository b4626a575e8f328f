// The Windows build of the calculator under Wine, driven as a user drives it
// (xdotool) and read back through windows_probe.exe: its controls where the
// design puts them at the screen's density, the keys and the keyboard, the
// tab order, the menu, and the boxes' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "external_program.h"
#include "window_cases.h"

namespace {

// The designed controls: class, caption, place and size at the design
// density, in tab order (the display first, then the keys).
const std::vector<DesignedPlace> design = {
    {"Edit", "", 16, 48, 273, 21},     {"Button", "7", 8, 80, 75, 25},     {"Button", "+", 248, 176, 65, 25},
    {"Button", "4", 8, 112, 75, 25},   {"Button", "8", 88, 80, 75, 25},    {"Button", "1", 8, 144, 75, 25},
    {"Button", "3", 168, 144, 75, 25}, {"Button", "6", 168, 112, 75, 25},  {"Button", "2", 88, 144, 75, 25},
    {"Button", "0", 88, 176, 75, 25},  {"Button", "-", 248, 144, 65, 25},  {"Button", "x", 248, 112, 65, 25},
    {"Button", ":", 248, 80, 65, 25},  {"Button", "5", 88, 112, 75, 25},   {"Button", "9", 168, 80, 75, 25},
    {"Button", "=", 248, 208, 65, 33}, {"Button", "C", 8, 176, 73, 25},    {"Button", ",", 168, 176, 73, 25},
    {"Button", "ON", 80, 16, 75, 25},  {"Button", "OFF", 168, 16, 75, 25},
};

class CalculatorUnderWine : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program_.UnderWine()) << "built for the Windows build";
        ASSERT_TRUE(program_.Started());
        window_ = program_.FindWindow("Kalkulator");
        ASSERT_NE(window_, 0u);
    }

    // Every control, as the probe reads them once it has found them all.
    std::vector<ProbedControl> Controls()
    {
        std::vector<ProbedControl> controls;
        Eventually([&] { return (controls = ProbeControls("Kalkulator")).size() == design.size(); });
        return controls;
    }
    std::string Display()
    {
        std::vector<ProbedControl> controls = Controls();
        return controls.empty() ? "(no window)" : controls[0].text;
    }
    std::string Focused()
    {
        for (const ProbedControl& c : Controls())
            if (c.focused)
                return c.text;
        return "(none)";
    }
    // Wine handles the input sent to the program in its own time: a state
    // that a click or a key brings is waited for, and the last one seen told.
    ::testing::AssertionResult Becomes(const std::function<std::string()>& read, const std::string& expected)
    {
        std::string seen;
        if (Eventually([&] { return (seen = read()) == expected; }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "shows \"" << seen << "\", not \"" << expected << "\"";
    }
    ::testing::AssertionResult DisplayShows(const std::string& expected)
    {
        return Becomes([&] { return Display(); }, expected);
    }
    ::testing::AssertionResult FocusOn(const std::string& caption)
    {
        return Becomes([&] { return Focused(); }, caption);
    }

    // Clicks the key of this caption at its centre, wherever the density put it.
    void Press(const std::string& caption)
    {
        for (const ProbedControl& c : Controls())
            if (c.windowClass == "Button" && c.text == caption) {
                program_.Click(window_, c.x + c.w / 2, c.y + c.h / 2);
                return;
            }
        ADD_FAILURE() << "no key \"" << caption << "\" among the " << Controls().size() << " controls read";
    }
    void Press(std::initializer_list<const char*> captions)
    {
        for (const char* caption : captions)
            Press(caption);
    }
    // Types the keys (xdotool names, blank-separated) into the window.
    void Keys(const std::string& keys)
    {
        std::istringstream in(keys);
        for (std::string key; in >> key;)
            program_.Key(window_, key);
    }

    // The text and icon of the message box of this caption, once it is open.
    std::vector<std::string> Box(const std::string& caption)
    {
        std::vector<std::string> box;
        Eventually([&] { return !(box = ProbeWindows("box", caption)).empty(); });
        return box;
    }
    // Answers the open box of this caption with Enter, as a user does.
    void Answer(const std::string& caption)
    {
        Window box = program_.FindWindow(caption);
        ASSERT_NE(box, 0u);
        program_.Key(box, "Return");
        ASSERT_TRUE(program_.Gone(box));
    }

    // The window as windows_probe.exe reads it: client area and outer
    // rectangle on the screen (x, y, width, height each).
    struct Probed {
        std::vector<int> client, outer;
    };
    Probed Probe()
    {
        std::vector<std::string> lines = ProbeWindows("window", "Kalkulator");
        Probed probed;
        if (lines.size() != 2)
            return probed;
        for (auto [line, rectangle] : {std::pair{0, &probed.client}, std::pair{1, &probed.outer}}) {
            std::istringstream in(lines[static_cast<size_t>(line)]);
            for (int v; in >> v;)
                rectangle->push_back(v);
        }
        return probed;
    }
    // Design pixels grown as the screen's density grows the controls.
    int Scaled(int designed)
    {
        std::vector<ProbedControl> controls = Controls();
        return controls.empty() ? 0 : static_cast<int>(std::lround(designed * controls[0].w / 273.0));
    }
    // The place of the pop-up menu once it has opened (x, y, width, height on
    // the screen); then Escape closes it.
    std::vector<int> OpenedMenu()
    {
        std::vector<std::string> menu;
        if (!Eventually([&] { return !(menu = ProbeWindows("menu", "")).empty(); }))
            return {};
        std::istringstream in(menu[0]);
        std::vector<int> place;
        for (int v; in >> v;)
            place.push_back(v);
        RunXdotool({"key", "Escape"});
        EXPECT_TRUE(Eventually([] { return ProbeWindows("menu", "").empty(); })) << "the menu did not close";
        return place;
    }

    ExternalProgram program_{DESK_CALCULATOR};
    Window window_ = 0;
};

// --- the rows of the window cases' table ---

TEST_F(CalculatorUnderWine, KeysAfterOnLeaveTheirDisplay)
{
    for (const CalculatorKeysCase& c : CalculatorKeysCases) {
        Press("ON");
        ASSERT_TRUE(DisplayShows("")) << c.what << ", after ON";
        for (auto [key, display] : c.steps) {
            Press(key);
            ASSERT_TRUE(DisplayShows(display)) << c.what << ", after " << key;
        }
    }
}

TEST_F(CalculatorUnderWine, TheClientAreaIsTheDesignsAtTheDensity)
{
    if (const char* why = WhyUnshown(ClientSizeUnshown, BackEnd::Win32))
        GTEST_SKIP() << why;
    Probed window = Probe();
    ASSERT_EQ(window.client.size(), 4u);
    EXPECT_NEAR(window.client[2], Scaled(CalculatorClientWidth), 1) << "the keys on the right cut off";
    EXPECT_NEAR(window.client[3], Scaled(CalculatorClientHeight), 1) << "the keys at the bottom cut off";
}

TEST_F(CalculatorUnderWine, TheWindowCannotBeResized)
{
    if (const char* why = WhyUnshown(FixedSizeUnshown, BackEnd::Win32))
        GTEST_SKIP() << why;
    EXPECT_EQ(ProbeWindows("border", "Kalkulator"), std::vector<std::string>({"fixed"}))
        << "the window can be resized by its border";
}

TEST_F(CalculatorUnderWine, TheMenuOpensAtThePointer)
{
    if (const char* why = WhyUnshown(MenuAtThePointerUnshown, BackEnd::Win32))
        GTEST_SKIP() << why;
    Probed window = Probe();
    ASSERT_EQ(window.client.size(), 4u);
    const int x = Scaled(MenuClickX), y = Scaled(MenuClickY);
    program_.Click(window_, x, y, 3);
    std::vector<int> menu = OpenedMenu();
    ASSERT_EQ(menu.size(), 4u) << "no menu opened";
    EXPECT_NEAR(menu[0], window.client[0] + x, 2) << "the menu opened away from the pointer";
    EXPECT_NEAR(menu[1], window.client[1] + y, 2) << "the menu opened away from the pointer";
}

TEST_F(CalculatorUnderWine, TheKeyboardOpensTheMenuAtTheFocusedKey)
{
    if (const char* why = WhyUnshown(MenuAtTheFocusedKeyUnshown, BackEnd::Win32))
        GTEST_SKIP() << why;
    Probed window = Probe();
    ASSERT_EQ(window.client.size(), 4u);
    Keys("shift");  // gives the window the keyboard
    ASSERT_TRUE(FocusOn("7"));
    const ProbedControl seven = Controls().at(1);
    Keys("shift+F10");
    std::vector<int> menu = OpenedMenu();
    ASSERT_EQ(menu.size(), 4u) << "no menu opened";
    EXPECT_NEAR(menu[0], window.client[0] + seven.x, 2) << "the menu opened away from the focused key";
    EXPECT_NEAR(menu[1], window.client[1] + seven.y + seven.h, 2) << "the menu opened away from the focused key";
}

// --- the Windows build's own cases ---

TEST_F(CalculatorUnderWine, ControlsLieWhereTheDesignPutsThemAtTheScreensDensity)
{
    std::vector<ProbedControl> controls = Controls();
    EXPECT_EQ(ScaledLayoutDifferences(controls, design), "");
    ASSERT_EQ(controls.size(), design.size());
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i].enabled, i != 0) << design[i].caption << ": only the display is disabled";
    std::vector<int> outer = program_.Geometry(window_);
    ASSERT_EQ(outer.size(), 4u);
    EXPECT_GE(outer[2], controls[0].x + controls[0].w) << "the window holds its display";
}

TEST_F(CalculatorUnderWine, EveryKeyReachesItsOperationWithTheLocalesComma)
{
    Press("ON");
    std::string typed;
    for (const char* key : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ","}) {
        Press(key);
        ASSERT_TRUE(DisplayShows(typed += key)) << "the Polish locale's decimal comma";
    }
    Press("C");
    EXPECT_TRUE(DisplayShows(""));
    const std::pair<const char*, const char*> operations[] = {{"+", "9"}, {"-", "3"}, {"x", "18"}, {":", "2"}};
    for (auto [key, result] : operations) {
        Press("6");
        ASSERT_TRUE(DisplayShows("6"));
        Press(key);
        EXPECT_TRUE(DisplayShows("")) << key;
        Press("3");
        ASSERT_TRUE(DisplayShows("3"));
        Press("=");
        EXPECT_TRUE(DisplayShows(result)) << key;
        Press("C");
        ASSERT_TRUE(DisplayShows(""));
    }
    Press({"1", ",", "5"});
    ASSERT_TRUE(DisplayShows("1,5"));
    Press({"+", "1"});
    ASSERT_TRUE(DisplayShows("1"));
    Press("=");
    EXPECT_TRUE(DisplayShows("2,5"));
    Press("OFF");
    EXPECT_EQ(program_.ExitStatus(), 0);
}

TEST_F(CalculatorUnderWine, TabFollowsTheTabOrderAndTheKeyboardPressesTheFocusedKey)
{
    Keys("shift");  // gives the window the keyboard
    ASSERT_TRUE(FocusOn("7")) << "the first key has the focus at start";
    for (size_t i = 2; i < design.size(); ++i) {
        Keys("Tab");
        ASSERT_TRUE(FocusOn(design[i].caption)) << "Tab from " << design[i - 1].caption;
    }
    Keys("Tab");
    ASSERT_TRUE(FocusOn("7")) << "round to the first, past the disabled display";

    Keys("shift+Tab");
    ASSERT_TRUE(FocusOn("OFF"));
    Keys("shift+Tab");
    ASSERT_TRUE(FocusOn("ON"));
    Keys("space");
    ASSERT_TRUE(DisplayShows(""));
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab");  // to 5
    ASSERT_TRUE(FocusOn("5"));
    Keys("Return");
    ASSERT_TRUE(DisplayShows("5")) << "Enter presses the focused key";
    Keys("space");
    EXPECT_TRUE(DisplayShows("55")) << "Space presses the focused key";
    Keys("Escape");
    EXPECT_EQ(program_.ExitStatus(std::chrono::milliseconds(300)), std::nullopt) << "Escape does not close it";
}

TEST_F(CalculatorUnderWine, TheMenuReachesItsOperationsFromTheMouseAndTheKeyboard)
{
    // Opens the menu with a right click below the keys (or with Shift+F10)
    // and, once it is open, picks its line-th line, moving down to it with
    // the arrow key as a user would; the separators take no line.
    auto choose = [&](int line, bool keyboard) {
        if (keyboard) {
            Keys("shift+F10");
        } else {
            const ProbedControl c = Controls().at(16);  // "C", the lowest key on the left
            RunXdotool({"mousemove", "--window", std::to_string(window_), "0", "0"});
            program_.Click(window_, c.x + c.w / 2, c.y + c.h + c.h / 2, 3);
        }
        ASSERT_TRUE(Eventually([] { return !ProbeWindows("menu", "").empty(); })) << "the menu did not open";
        for (int i = 0; i < line; ++i)
            RunXdotool({"key", "Down"});
        RunXdotool({"key", "Return"});
        ASSERT_TRUE(Eventually([] { return ProbeWindows("menu", "").empty(); })) << "the menu did not close";
    };
    Press("ON");
    Press("2");
    ASSERT_TRUE(DisplayShows("2"));
    choose(1, false);  // Wyczysc
    EXPECT_TRUE(DisplayShows(""));
    Press("8");
    ASSERT_TRUE(DisplayShows("8"));
    choose(6, false);  // Podziel (/)
    EXPECT_TRUE(DisplayShows(""));
    Press("2");
    ASSERT_TRUE(DisplayShows("2"));
    choose(2, true);  // Wynik
    EXPECT_TRUE(DisplayShows("4"));
    choose(3, true);  // Dodaj (+)
    ASSERT_TRUE(DisplayShows(""));
    Press("5");
    ASSERT_TRUE(DisplayShows("5"));
    choose(2, false);  // Wynik
    EXPECT_TRUE(DisplayShows("9"));
    choose(7, false);  // Zamknij
    EXPECT_EQ(program_.ExitStatus(), 0);
}

TEST_F(CalculatorUnderWine, BoxesShowTheirCaptionsTextsAndIcons)
{
    Press("=");  // before ON: the empty display is no number
    std::vector<std::string> error = Box("desk_calculator");
    ASSERT_EQ(error.size(), 2u);
    EXPECT_EQ(error[0], "'' is not a valid floating point value.");
    EXPECT_EQ(error[1], "stop");
    Answer("desk_calculator");

    Press({"ON", "8", ":", "0"});
    ASSERT_TRUE(DisplayShows("0"));
    Press("=");
    EXPECT_TRUE(DisplayShows("Nie mozna dzielic przez 0"));
    Press("=");
    error = Box("desk_calculator");
    ASSERT_EQ(error.size(), 2u);
    EXPECT_EQ(error[0], "'Nie mozna dzielic przez 0' is not a valid floating point value.");
    Answer("desk_calculator");
    Press({"C", "7"});
    EXPECT_TRUE(DisplayShows("7")) << "the keys work after the box";
}

}  // namespace
