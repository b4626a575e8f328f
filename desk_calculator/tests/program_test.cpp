// The built desk_calculator, started as a user starts it and driven with
// xdotool on a virtual display; the display is read back as pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

void Xdo(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    ASSERT_EQ(posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ), 0);
    int status;
    waitpid(pid, &status, 0);
}

class Program {
public:
    Program() : display_(XOpenDisplay(nullptr)) {
        char path[] = DESK_CALCULATOR;
        char* argv[] = {path, nullptr};
        started_ = display_ && posix_spawn(&pid_, path, nullptr, nullptr, argv, environ) == 0;
    }
    ~Program() {
        if (started_ && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (display_) XCloseDisplay(display_);
    }

    // The first mapped top-level window with this title, waiting for it.
    Window FindWindow(const std::string& title) {
        for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
            Window root, parent, *children = nullptr;
            unsigned count = 0;
            XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
            Window found = 0;
            for (unsigned i = 0; i < count && !found; ++i) {
                char* name = nullptr;
                XWindowAttributes a;
                if (XFetchName(display_, children[i], &name) && name) {
                    if (title == name && XGetWindowAttributes(display_, children[i], &a) &&
                        a.map_state == IsViewable)
                        found = children[i];
                    XFree(name);
                }
            }
            if (children) XFree(children);
            if (found) return found;
            std::this_thread::sleep_for(20ms);
        }
        return 0;
    }

    void Click(Window window, int x, int y) {
        Xdo({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"});
        std::this_thread::sleep_for(30ms);  // let the program draw
    }

    // The pixels of a rectangle of the window.
    std::vector<char> Pixels(Window window, int x, int y, int w, int h) {
        XSync(display_, False);
        XImage* image = XGetImage(display_, window, x, y, w, h, AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<char> pixels(image->data, image->data + image->bytes_per_line * h);
        XDestroyImage(image);
        return pixels;
    }

    // Waits until the window is no longer on the screen.
    bool Gone(Window window) {
        for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
            XWindowAttributes a;
            XSync(display_, False);
            XErrorHandler old = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
            bool mapped = XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
            XSync(display_, False);
            XSetErrorHandler(old);
            if (!mapped) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    void SendCloseRequest(Window window) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = window;
        e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window, False, NoEventMask, &e);
        XFlush(display_);
    }

    // The exit status, once the program has ended within the time.
    std::optional<int> ExitStatus(std::chrono::milliseconds within = 5000ms) {
        for (auto end = std::chrono::steady_clock::now() + within;;) {
            int status;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                if (WIFEXITED(status)) return WEXITSTATUS(status);
                return 128 + WTERMSIG(status);
            }
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(20ms);
        }
    }

    bool started_ = false;

private:
    Display* display_;
    pid_t pid_ = 0;
    bool exited_ = false;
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
    ASSERT_TRUE(program.started_);
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys) program.Click(window, k.x, k.y);
        return program.Pixels(window, DisplayX, DisplayY, DisplayW, DisplayH);
    };
    std::vector<char> sum = press({ON, Two, Plus, Three, Equals});
    std::vector<char> five = press({ON, Five});
    std::vector<char> six = press({ON, Six});
    std::vector<char> empty = press({ON});
    ASSERT_FALSE(sum.empty());
    EXPECT_EQ(sum, five) << "2 + 3 = shows what typing 5 shows";
    EXPECT_NE(five, six);
    EXPECT_NE(five, empty);

    program.Click(window, OFF.x, OFF.y);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(DeskCalculatorProgram, OffBeforeOnDoesNothingAndClosingEndsIt) {
    Program program;
    ASSERT_TRUE(program.started_);
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    program.Click(window, OFF.x, OFF.y);
    EXPECT_EQ(program.ExitStatus(300ms), std::nullopt) << "still running";
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(DeskCalculatorProgram, ErrorBoxIsCaptionedWithTheProgramName) {
    Program program;
    ASSERT_TRUE(program.started_);
    Window window = program.FindWindow("Kalkulator");
    ASSERT_NE(window, 0u);
    program.Click(window, Equals.x, Equals.y);  // before ON: the empty display is no number
    Window box = program.FindWindow("desk_calculator");
    ASSERT_NE(box, 0u);
    Xdo({"windowfocus", "--sync", std::to_string(box), "key", "Return"});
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
