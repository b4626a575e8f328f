// The built desk_calculator, started as a user starts it and driven with
// xdotool on a virtual display; the display is read back as pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "external_program.h"

extern char** environ;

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
constexpr Key ON{117, 28}, OFF{205, 28}, Two{125, 156}, Three{205, 156}, Five{125, 124}, Six{205, 124},
    Plus{280, 188}, Equals{280, 224};
constexpr int DisplayX = 16, DisplayY = 48, DisplayW = 273, DisplayH = 21;

TEST(DeskCalculatorProgram, ComputesAndEndsWithStatusZeroAfterOff) {
    Program program;
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys) program.Click(window, k.x, k.y);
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

TEST(DeskCalculatorProgram, OffBeforeOnDoesNothingAndClosingEndsIt) {
    Program program;
    ASSERT_TRUE(program.Started());
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    program.Click(window, OFF.x, OFF.y);
    EXPECT_EQ(program.ExitStatus(300ms), std::nullopt) << "still running";
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(DeskCalculatorProgram, ErrorBoxIsCaptionedWithTheProgramName) {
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

TEST(DeskCalculatorProgram, WithoutADisplayItSaysSoAndEndsWithStatusZero) {
    std::string errors = testing::TempDir() + "no-display-" + std::to_string(getpid());
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char path[] = DESK_CALCULATOR, display[] = "DISPLAY=:4999";
    char* argv[] = {path, nullptr};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0) env.push_back(*e);
    env.push_back(display);
    env.push_back(nullptr);
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, path, &files, nullptr, argv, env.data()), 0);
    posix_spawn_file_actions_destroy(&files);
    int status = -1;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(errors);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "desk_calculator: Cannot open the X display :4999.\n");
    std::remove(errors.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
