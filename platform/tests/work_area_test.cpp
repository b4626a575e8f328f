// The rule that puts a window whole on the work area, on its own: each case
// a window's designed outer rectangle on a 1920 by 1080 screen whose task bar
// takes the bottom 40 pixels, and where it must open.
#include "work_area.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vcl_internal {
std::ostream& operator<<(std::ostream& out, const ScreenRect& r)
{
    return out << r.x << "," << r.y << " " << r.w << "x" << r.h;
}
}  // namespace vcl_internal

namespace {

using vcl_internal::ScreenRect;
using vcl_internal::WholeOnArea;

constexpr ScreenRect Area{0, 0, 1920, 1040};

struct Case {
    const char* what;
    ScreenRect designed, opens;
};

const Case cases[] = {
    {"whole already: keeps its corner", {971, 249, 616, 385}, {971, 249, 616, 385}},
    {"touching the right and bottom edges: keeps its corner", {1304, 655, 616, 385}, {1304, 655, 616, 385}},
    {"the game at 192 dpi: in from the right only", {971, 249, 1232, 770}, {688, 249, 1232, 770}},
    {"past the bottom and the task bar: up only", {100, 900, 400, 300}, {100, 740, 400, 300}},
    {"past the right and the bottom: in and up", {1800, 1000, 400, 300}, {1520, 740, 400, 300}},
    {"above and left of the screen: down and right", {-50, -20, 400, 300}, {0, 0, 400, 300}},
    {"as wide as the area: at its left edge", {300, 10, 1920, 300}, {0, 10, 1920, 300}},
    {"wider than the area: at its left edge, the height still fitted", {500, 900, 2500, 300}, {0, 740, 2500, 300}},
    {"larger both ways: at the area's corner", {971, 249, 2464, 1540}, {0, 0, 2464, 1540}},
};

TEST(WholeOnArea, MovesAWindowByTheLeastAmountOrToTheCornerAndLeavesAWholeOneAlone)
{
    for (const Case& c : cases)
        EXPECT_EQ(WholeOnArea(c.designed, Area), c.opens) << c.what;
}

TEST(WholeOnArea, FollowsAnAreaThatDoesNotStartAtTheScreensCorner)
{
    // A task bar on the left and one at the top, as on a second monitor to the right.
    const ScreenRect area{1960, 30, 1880, 1050};
    EXPECT_EQ(WholeOnArea({1920, 0, 600, 400}, area), (ScreenRect{1960, 30, 600, 400}));
    EXPECT_EQ(WholeOnArea({3700, 900, 600, 400}, area), (ScreenRect{3240, 680, 600, 400}));
    EXPECT_EQ(WholeOnArea({2500, 500, 600, 400}, area), (ScreenRect{2500, 500, 600, 400}));
}

}  // namespace
