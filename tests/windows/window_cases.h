// The window cases that hold alike on every back end, in one table: each back
// end's window tests run every row through a driver of their own (real
// clicks and keys, and what the window shows read back), on a bare display
// and under a window manager. Where a back end cannot show a case, the row
// says why, in one line.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum class BackEnd { Fltk, Win32, Web };

// Why a back end cannot show a case.
struct Unshown {
    BackEnd backEnd;
    const char* why;
};
inline const char* WhyUnshown(const std::vector<Unshown>& unshown, BackEnd backEnd)
{
    for (const Unshown& u : unshown)
        if (u.backEnd == backEnd)
            return u.why;
    return nullptr;
}

// --- the calculator ---

// Keys pressed in turn after ON, each with the display it leaves.
struct CalculatorKeysCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> steps;  // key caption, display after it
};
inline const std::vector<CalculatorKeysCase> CalculatorKeysCases = {
    {"C in the middle of an operation empties the entry only",
     {{"2", "2"}, {"+", ""}, {"3", "3"}, {"C", ""}, {"4", "4"}, {"=", "6"}}},
    {"= again repeats the operation on the result", {{"2", "2"}, {"+", ""}, {"3", "3"}, {"=", "5"}, {"=", "7"}}},
    {"a second operation replaces the pending one",
     {{"2", "2"}, {"+", ""}, {"3", "3"}, {"x", ""}, {"4", "4"}, {"=", "12"}}},
    {"the comma is taken once", {{"5", "5"}, {",", "5,"}, {",", "5,"}, {"5", "5,5"}}},
    {"digits extend a shown result", {{"2", "2"}, {"+", ""}, {"3", "3"}, {"=", "5"}, {"1", "51"}}},
    {"division by zero is told in the display",
     {{"8", "8"}, {":", ""}, {"0", "0"}, {"=", "Nie mozna dzielic przez 0"}}},
    {"ON drops the pending operation", {{"6", "6"}, {"+", ""}, {"9", "9"}, {"ON", ""}, {"=", ""}, {"1", "1"}}},
    {"every digit key writes its digit",
     {{"1", "1"},
      {"2", "12"},
      {"3", "123"},
      {"4", "1234"},
      {"5", "12345"},
      {"6", "123456"},
      {"7", "1234567"},
      {"8", "12345678"},
      {"9", "123456789"},
      {"0", "1234567890"}}},
    {"the operation keys",
     {{"7", "7"},
      {"x", ""},
      {"6", "6"},
      {"=", "42"},
      {"-", ""},
      {"2", "2"},
      {"=", "40"},
      {":", ""},
      {"8", "8"},
      {"=", "5"},
      {"+", ""},
      {"1", "1"},
      {"=", "6"}}},
};

// The calculator's window: its client area is the design's 324 by 256 grown
// by the factor its controls are grown by.
inline constexpr int CalculatorClientWidth = 324, CalculatorClientHeight = 256;
inline const std::vector<Unshown> ClientSizeUnshown = {};

// The window cannot be resized by its border (the title bar's buttons are
// the platform's default).
inline const std::vector<Unshown> FixedSizeUnshown = {};

// The pop-up menu opens with its corner at the pointer, at a point below the
// keys (design pixels of the client area)...
inline constexpr int MenuClickX = 40, MenuClickY = 228;
inline const std::vector<Unshown> MenuAtThePointerUnshown = {};
// ...and, opened from the keyboard (Shift+F10), at the bottom-left corner of
// the focused key.
inline const std::vector<Unshown> MenuAtTheFocusedKeyUnshown = {
    {BackEnd::Fltk, "the toolkit's windows have no key that opens the context menu"},
};

// --- the game ---

// The game's client area: the design's outer 616 by 385 less the frame a
// desktop draws at the design density.
inline constexpr int GameClientWidth = 600, GameClientHeight = 346;

// A press on cell 5, at its centre, released at another point (design pixels
// of the client area): played only when released over the same cell.
struct ReleaseCase {
    const char* where;
    int x, y;
    bool plays;
};
inline const std::vector<ReleaseCase> ReleaseCases = {
    {"over cell 6", 266, 170, false},
    {"beside the board", 450, 300, false},
    {"inside cell 5, away from where it was pressed", 140, 190, true},
};

// The win announcements as shown (UTF-8), after the moves that make them.
struct WinCase {
    std::vector<int> moves;
    const char* shown;
};
inline const std::vector<WinCase> WinCases = {
    {{1, 4, 2, 5, 3}, "Wygrywa k\xC3\xB3\xC5\x82ko!"},
    {{1, 4, 2, 5, 9, 6}, "Wygrywa krzy\xC5\xBCyk!"},
};

// The game played by the keyboard alone, from the start, when "Od nowa" has
// the focus: the keys typed in turn (xdotool's names), each run with the
// cell it plays. Tab and Shift+Tab go round "Od nowa" and the free cells;
// the focus goes on from a cell as it is played, as Tab takes it. Then the
// win it shows, in its box, which Return closes.
struct KeyboardStep {
    const char* keys;
    int plays;
};
struct KeyboardWinCase {
    const char* what;
    std::vector<KeyboardStep> steps;
    const char* shown;
};
inline const std::vector<Unshown> KeyboardWinUnshown = {
    {BackEnd::Web, "run by the browser's own keyboard tests"},
};
inline const std::vector<KeyboardWinCase> KeyboardWinCases = {
    {"Tab and Space, Shift+Tab and Enter, past the taken cells",
     {{"Tab space", 1},
      {"Tab Tab Return", 4},
      {"shift+Tab shift+Tab space", 2},
      {"Tab Return", 5},
      {"shift+Tab space", 3}},
     "Wygrywa k\xC3\xB3\xC5\x82ko!"},
    {"round the window both ways, through \"Od nowa\"",
     {{"shift+Tab space", 9},
      {"Tab Tab Tab Tab KP_Enter", 4},
      {"Tab Tab Tab space", 8},
      {"Tab Tab Tab Tab Return", 5},
      {"shift+Tab shift+Tab shift+Tab space", 1},
      {"Tab Tab Return", 6}},
     "Wygrywa krzy\xC5\xBCyk!"},
};
