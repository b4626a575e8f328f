// Both windowed programs, started as a user starts them on a virtual display
// with a window manager (openbox): where their frames open, a click on each
// kind of control, the message boxes as the desktop's dialogs, and the
// window manager's close button ending each program.
#include <gtest/gtest.h>

#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "bitmap.h"
#include "external_program.h"
#include "working_folder.h"

namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The frame around a window as the screen has it, and as the window
// manager states it: the window's place plus _NET_FRAME_EXTENTS.
struct Framed {
    std::vector<int> outer;   // the frame window: x, y, width, height
    std::vector<int> stated;  // the client's place less the stated left and top, and the size with all four
};

Framed FrameAround(ExternalProgram& program, Window window)
{
    Display* display = program.Connection();
    Framed framed;
    framed.outer = RootGeometry(display, FrameOf(display, window));
    std::vector<int> client = RootGeometry(display, window);
    std::vector<long> e = PropertyItems(display, window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (client.size() == 4 && e.size() == 4)
        framed.stated = {client[0] - static_cast<int>(e[0]), client[1] - static_cast<int>(e[2]),
                         client[2] + static_cast<int>(e[0] + e[1]), client[3] + static_cast<int>(e[2] + e[3])};
    return framed;
}

// Whether the frame is centred on the screen (to the pixel, either way).
void ExpectCentred(ExternalProgram& program, Window window)
{
    Display* display = program.Connection();
    Framed framed = FrameAround(program, window);
    ASSERT_EQ(framed.outer.size(), 4u);
    EXPECT_EQ(framed.outer, framed.stated);
    EXPECT_NEAR(framed.outer[0], (DisplayWidth(display, 0) - framed.outer[2]) / 2, 1);
    EXPECT_NEAR(framed.outer[1], (DisplayHeight(display, 0) - framed.outer[3]) / 2, 1);
}

// A real click on the close button that the window manager drew on the title bar.
void ClickCloseButton(ExternalProgram& program, Window window)
{
    std::vector<int> button = RightmostTitleButton(program.Connection(), window);
    ASSERT_EQ(button.size(), 4u) << "the window has a title bar with buttons";
    program.ClickOnScreen(button[0] + button[2] / 2, button[1] + button[3] / 2);
}

// Whether the frame is centred over the other window's frame (to the pixel,
// either way).
void ExpectCentredOver(ExternalProgram& program, Window window, Window under)
{
    Framed framed = FrameAround(program, window), beneath = FrameAround(program, under);
    ASSERT_EQ(framed.outer.size(), 4u);
    ASSERT_EQ(beneath.outer.size(), 4u);
    EXPECT_EQ(framed.outer, framed.stated);
    EXPECT_NEAR(framed.outer[0] + framed.outer[2] / 2, beneath.outer[0] + beneath.outer[2] / 2, 1);
    EXPECT_NEAR(framed.outer[1] + framed.outer[3] / 2, beneath.outer[1] + beneath.outer[3] / 2, 1);
}

// What a message box tells the desktop: a dialog, transient for and modal
// over the main window, of one size only, which cannot be maximised; its
// frame centred over the main window's.
void ExpectDialogOf(ExternalProgram& program, Window box, Window main)
{
    Display* display = program.Connection();
    EXPECT_EQ(AtomNames(display, box, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>({"_NET_WM_WINDOW_TYPE_DIALOG"}));
    EXPECT_EQ(PropertyItems(display, box, "WM_TRANSIENT_FOR"), std::vector<long>({static_cast<long>(main)}));
    EXPECT_TRUE(Has(AtomNames(display, box, "_NET_WM_STATE"), "_NET_WM_STATE_MODAL"));
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display, box, &hints, &supplied));
    std::vector<int> size = RootGeometry(display, box);
    ASSERT_EQ(size.size(), 4u);
    EXPECT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(std::vector<int>({hints.min_width, hints.min_height, hints.max_width, hints.max_height}),
              std::vector<int>({size[2], size[3], size[2], size[3]}));
    std::vector<std::string> allowed = AtomNames(display, box, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_TRUE(Has(allowed, "_NET_WM_ACTION_CLOSE")) << "the window manager has stated what it allows";
    for (const char* action : {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(Has(allowed, action)) << action;
    ExpectCentredOver(program, box, main);
}

// A real click on a message box's OK button, centred at its foot.
void ClickOk(ExternalProgram& program, Window box)
{
    std::vector<int> size = RootGeometry(program.Connection(), box);
    ASSERT_EQ(size.size(), 4u);
    program.Click(box, size[2] / 2, size[3] - 24);
}

// --- the game ---

// A working folder of its own holding the pictures in img/, for the test.
class NoughtsCrossesUnderWm : public testing::Test {
protected:
    WorkingFolder folder_{"noughts_crosses-wm", IMG_DIR};
};

constexpr int DesignedLeft = 971, DesignedTop = 249, GameWidth = 600, GameHeight = 346;

// The centre of cell 1 to 9, in the window's client area.
int CellX(int k) { return 24 + (k - 1) % 3 * 96 + 48; }
int CellY(int k) { return 24 + (k - 1) / 3 * 96 + 48; }

// Whether the cell shows the picture's middle, where no other cell lies over it.
bool CellShows(ExternalProgram& program, Window window, int k, const Bitmap& picture)
{
    std::vector<unsigned long> shown = program.Colours(window, CellX(k) - 24, CellY(k) - 24, 48, 48);
    if (shown.size() != 48u * 48u)
        return false;
    for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i) {
            const unsigned char* p = &picture.rgb[static_cast<size_t>(((24 + j) * picture.width + 24 + i) * 3)];
            if (shown[static_cast<size_t>(j * 48 + i)] != static_cast<unsigned long>((p[0] << 16) | (p[1] << 8) | p[2]))
                return false;
        }
    return true;
}

TEST_F(NoughtsCrossesUnderWm, FrameOpensAtItsDesignedCornerInEveryStartAndItsCloseButtonEndsIt)
{
    for (int start = 1; start <= 20 && !HasFailure(); ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ExternalProgram program(NOUGHTS_CROSSES);
        ASSERT_TRUE(program.Started());
        Window window = program.FindWindow("Tic Tac Toe v1.0");
        ASSERT_NE(window, 0u);
        Framed framed = FrameAround(program, window);
        ASSERT_EQ(framed.outer.size(), 4u);
        EXPECT_EQ(framed.outer[0], DesignedLeft);
        EXPECT_EQ(framed.outer[1], DesignedTop);
        EXPECT_EQ(framed.outer, framed.stated);
        std::vector<int> client = RootGeometry(program.Connection(), window);
        EXPECT_GT(client[1], DesignedTop) << "the title bar lies above the client area";
        EXPECT_EQ(client[2], GameWidth);
        EXPECT_EQ(client[3], GameHeight);
        ClickCloseButton(program, window);
        EXPECT_EQ(program.ExitStatus(), 0);
    }
}

TEST_F(NoughtsCrossesUnderWm, PlaysAndItsBoxIsAModalDialogThatHoldsTheBoardUntilClosed)
{
    const Bitmap nic = LoadBitmapFile("img/nic.bmp"), o = LoadBitmapFile("img/o.bmp"), x = LoadBitmapFile("img/x.bmp");
    ExternalProgram program(NOUGHTS_CROSSES);
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Tic Tac Toe v1.0");
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(Eventually([&] { return CellShows(program, window, 1, nic); }));

    // A click on a picture plays its cell; nought 1, 2, 3 against cross 4, 5 wins.
    program.Click(window, CellX(1), CellY(1));
    EXPECT_TRUE(Eventually([&] { return CellShows(program, window, 1, o); }));
    for (int k : {4, 2, 5, 3})
        program.Click(window, CellX(k), CellY(k));
    Window box = program.FindWindow("Koniec gry");
    ASSERT_NE(box, 0u);
    ExpectDialogOf(program, box, window);

    // While the box is open the board takes no click; its OK button closes it.
    program.Click(window, CellX(9), CellY(9));
    ClickOk(program, box);
    ASSERT_TRUE(program.Gone(box));
    ASSERT_TRUE(program.Idle());  // a click that got through has shown by now
    EXPECT_TRUE(CellShows(program, window, 9, nic));

    // Now it does: cross's move on cell 9 is announced too.
    program.Click(window, CellX(9), CellY(9));
    EXPECT_TRUE(Eventually([&] { return CellShows(program, window, 9, x); }));
    box = program.FindWindow("Koniec gry");
    ASSERT_NE(box, 0u);
    program.Key(box, "Return");
    ASSERT_TRUE(program.Gone(box));

    ClickCloseButton(program, window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

// The window manager sizes the game's window smaller than designed as well as
// larger, and the board stays where it was.
TEST_F(NoughtsCrossesUnderWm, ItsWindowCanBeMadeSmallerOrLargerThanDesigned)
{
    const Bitmap nic = LoadBitmapFile("img/nic.bmp");
    ExternalProgram program(NOUGHTS_CROSSES);
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Tic Tac Toe v1.0");
    ASSERT_NE(window, 0u);
    for (std::vector<int> size : {std::vector<int>{340, 200}, std::vector<int>{700, 420}}) {
        RunXdotool({"windowsize", std::to_string(window), std::to_string(size[0]), std::to_string(size[1])});
        auto sized = [&] {
            std::vector<int> client = RootGeometry(program.Connection(), window);
            return client.size() == 4 && client[2] == size[0] && client[3] == size[1];
        };
        EXPECT_TRUE(Eventually(sized)) << size[0] << " by " << size[1];
        EXPECT_TRUE(Eventually([&] { return CellShows(program, window, 1, nic); }));
    }
    ClickCloseButton(program, window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

// --- the calculator ---

// Centres of the keys in the window, at 96 pixels per inch, and the display.
struct Key {
    int x, y;
};
constexpr Key ON{117, 28}, Two{125, 156}, Three{205, 156}, Five{125, 124}, Plus{280, 188}, Equals{280, 224};
constexpr int DisplayX = 16, DisplayY = 48, DisplayW = 273, DisplayH = 21;

TEST(DeskCalculatorUnderWm, CentredItsKeysAndMenuWorkItsBoxIsADialogAndItsCloseButtonEndsIt)
{
    ExternalProgram program(DESK_CALCULATOR);
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    ExpectCentred(program, window);

    // "=" before ON: the empty display is no number, and the error box says so.
    program.Click(window, Equals.x, Equals.y);
    Window box = program.FindWindow("desk_calculator");
    ASSERT_NE(box, 0u);
    ExpectDialogOf(program, box, window);
    ClickCloseButton(program, box);  // the box's own close button closes the box alone
    ASSERT_TRUE(program.Gone(box));
    ASSERT_TRUE(program.Idle());  // a program that ended on the close has ended by now
    EXPECT_EQ(program.ExitStatus(0ms), std::nullopt) << "still running";

    // The keys: 2 + 3 = shows what typing 5 shows.
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys)
            program.Click(window, k.x, k.y);
        return program.SettledColours(window, DisplayX, DisplayY, DisplayW, DisplayH);
    };
    std::vector<unsigned long> five = press({ON, Five});
    std::vector<unsigned long> sum = press({ON, Two, Plus, Three, Equals});
    ASSERT_FALSE(five.empty());
    EXPECT_EQ(sum, five);

    // The pop-up menu: its second item, "Wynik", gives the result too.
    press({ON, Two, Plus, Three});
    RunXdotool({"mousemove", "--window", std::to_string(window), "20", "240", "click", "3"});
    Window menu = 0;
    ASSERT_TRUE(Eventually([&] { return (menu = OpenPopupMenu(program.Connection())) != 0; }));
    std::vector<int> place = RootGeometry(program.Connection(), menu);
    program.ClickOnScreen(place[0] + place[2] / 2, place[1] + place[3] * 3 / 14);  // the middle of item 2 of 7
    EXPECT_EQ(program.SettledColours(window, DisplayX, DisplayY, DisplayW, DisplayH), five);

    ClickCloseButton(program, window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

}  // namespace
