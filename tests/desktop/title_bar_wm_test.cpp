// The title-bar buttons the window manager (openbox) offers each windowed
// program of the Linux build: the calculator's one size minimises, moves and
// closes but neither resizes nor maximises, since X has no way to ask for a
// maximise without a resize; the game does all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "external_program.h"
#include "working_folder.h"

namespace {

struct Case {
    const char* program;
    const char* title;
    std::vector<std::string> offered, refused;
};

TEST(TitleBarUnderWm, EachProgramIsOfferedTheActionsOfItsBorder)
{
    WorkingFolder folder("title-bar", IMG_DIR);
    const Case cases[] = {
        {DESK_CALCULATOR,
         "Kalkulator",
         {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MOVE"},
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}},
        {NOUGHTS_CROSSES,
         "Tic Tac Toe v1.0",
         {"_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_RESIZE",
          "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ExternalProgram program(c.program);
        ASSERT_TRUE(program.Started());
        Window window = program.FindWindow(c.title);
        ASSERT_NE(window, 0u);
        std::vector<std::string> allowed;
        ASSERT_TRUE(Eventually([&] {
            allowed = AtomNames(program.Connection(), window, "_NET_WM_ALLOWED_ACTIONS");
            return !allowed.empty();
        }));
        for (const std::string& action : c.offered)
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), action), allowed.end()) << action << " offered";
        for (const std::string& action : c.refused)
            EXPECT_EQ(std::find(allowed.begin(), allowed.end(), action), allowed.end()) << action << " refused";
        program.SendCloseRequest(window);
        EXPECT_EQ(program.ExitStatus(), 0);
    }
}

}  // namespace
