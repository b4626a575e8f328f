// The built noughts_crosses, started as a user starts it in a folder holding
// its pictures, played with xdotool on a virtual display and read back as pixels.
#include <gtest/gtest.h>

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

// The game, started as a user starts it, in the current working folder.
class Program : public ExternalProgram {
public:
    Program() : ExternalProgram(NOUGHTS_CROSSES) {}

    // Whether the window shows the picture, pixel for pixel, in the w by h
    // rectangle at (x, y) of both.
    bool Shows(Window window, int left, int top, const Bitmap& picture, int x, int y, int w, int h)
    {
        std::vector<unsigned long> shown = Colours(window, left + x, top + y, w, h);
        if (shown.size() != static_cast<size_t>(w * h))
            return false;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const unsigned char* p = &picture.rgb[static_cast<size_t>(((y + j) * picture.width + x + i) * 3)];
                if (shown[static_cast<size_t>(j * w + i)] !=
                    static_cast<unsigned long>((p[0] << 16) | (p[1] << 8) | p[2]))
                    return false;
            }
        return true;
    }
};

// The top-left corner of cell 1 to 9, in the window's client area.
int CellLeft(int k) { return 24 + (k - 1) % 3 * 96; }
int CellTop(int k) { return 24 + (k - 1) / 3 * 96; }

TEST(NoughtsCrossesProgram, PlaysAGameToAWinAndEndsWithStatusZeroWhenClosed)
{
    // A working folder of its own with the pictures in img/.
    const WorkingFolder folder("noughts_crosses-program", IMG_DIR);
    const Bitmap nic = LoadBitmapFile("img/nic.bmp"), o = LoadBitmapFile("img/o.bmp"), x = LoadBitmapFile("img/x.bmp"),
                 osmall = LoadBitmapFile("img/osmall.bmp"), xsmall = LoadBitmapFile("img/xsmall.bmp");
    {
        Program program;
        ASSERT_TRUE(program.Started());
        Window window = program.FindWindow("Tic Tac Toe v1.0");
        ASSERT_NE(window, 0u);
        // The outer corner where designed; Windows takes the designed outer
        // size, a bare X display the client size the design leaves inside it.
        EXPECT_EQ(program.Geometry(window), program.UnderWine() ? std::vector<int>({971, 249, 616, 385})
                                                                : std::vector<int>({971, 249, 600, 346}));

        // Each cell shows its picture where no higher cell lies over it.
        auto board = [&](const char* cells) {
            for (int k = 1; k <= 9; ++k) {
                const Bitmap& picture = cells[k - 1] == 'o' ? o : cells[k - 1] == 'x' ? x : nic;
                if (!program.Shows(window, CellLeft(k), CellTop(k), picture, 0, 0, 96, 96))
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(Eventually([&] { return board("nnnnnnnnn"); }));
        EXPECT_TRUE(Eventually([&] { return program.Shows(window, 528, 64, osmall, 0, 0, 30, 30); }));

        // Nought 1, cross 4, nought 2, cross 5, nought 3: nought wins.
        for (int k : {1, 4, 2, 5, 3})
            program.Click(window, CellLeft(k) + 48, CellTop(k) + 48);
        Window box = program.FindWindow("Koniec gry");
        ASSERT_NE(box, 0u);
        program.Click(window, CellLeft(9) + 48, CellTop(9) + 48);  // the open box keeps the board still
        program.Key(box, "Return");
        ASSERT_TRUE(program.Gone(box));
        ASSERT_TRUE(program.Idle());  // a click that got through has shown by now
        EXPECT_TRUE(Eventually([&] { return board("oooxxnnnn"); }));
        EXPECT_TRUE(Eventually([&] { return program.Shows(window, 528, 64, xsmall, 0, 0, 30, 30); }));

        // The line holds: cross's move on cell 9 is announced too.
        program.Click(window, CellLeft(9) + 48, CellTop(9) + 48);
        box = program.FindWindow("Koniec gry");
        ASSERT_NE(box, 0u);
        program.Key(box, "Return");
        ASSERT_TRUE(program.Gone(box));
        EXPECT_TRUE(Eventually([&] { return board("oooxxnnnx"); }));
        EXPECT_TRUE(Eventually([&] { return program.Shows(window, 528, 64, osmall, 0, 0, 30, 30); }));

        program.SendCloseRequest(window);
        EXPECT_EQ(program.ExitStatus(), 0);
    }
}

// A start that fails for want of a display says why and ends with status 1.
TEST(NoughtsCrossesProgram, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    EndWithoutDisplay end = RunWithoutDisplay(NOUGHTS_CROSSES);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.errors, "noughts_crosses: Cannot open the X display :4999.\n");
    end = RunWithoutDisplay(NOUGHTS_CROSSES, nullptr);
    EXPECT_EQ(end.status, 1);
    EXPECT_EQ(end.errors, "noughts_crosses: Cannot open the X display: DISPLAY is not set.\n");
}

}  // namespace
