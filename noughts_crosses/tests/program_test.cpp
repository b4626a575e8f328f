// The built noughts_crosses, started as a user starts it in a folder holding
// its pictures, played with xdotool on a virtual display and read back as pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bitmap.h"

extern char** environ;

namespace fs = std::filesystem;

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

// The program, started in the current working folder.
class Program {
public:
    Program() : display_(XOpenDisplay(nullptr)) {
        char path[] = NOUGHTS_CROSSES;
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

    // The window's place on the screen and its size.
    std::vector<int> Geometry(Window window) {
        XWindowAttributes a;
        XGetWindowAttributes(display_, window, &a);
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
        return {x, y, a.width, a.height};
    }

    void Click(Window window, int x, int y) {
        Xdo({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"});
        std::this_thread::sleep_for(50ms);  // let the program draw
    }

    // Whether the window shows the picture, pixel for pixel, in the w by h
    // rectangle at (x, y) of both.
    bool Shows(Window window, int left, int top, const Bitmap& picture, int x, int y, int w, int h) {
        XSync(display_, False);
        XImage* image = XGetImage(display_, window, left + x, top + y, w, h, AllPlanes, ZPixmap);
        if (!image) return false;
        int wrong = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                const unsigned char* p = &picture.rgb[static_cast<size_t>(((y + j) * picture.width + x + i) * 3)];
                unsigned long expected = (p[0] << 16) | (p[1] << 8) | p[2];
                wrong += (XGetPixel(image, i, j) & 0xFFFFFF) != expected;
            }
        XDestroyImage(image);
        return wrong == 0;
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

// The top-left corner of cell 1 to 9, in the window's client area.
int CellLeft(int k) { return 24 + (k - 1) % 3 * 96; }
int CellTop(int k) { return 24 + (k - 1) / 3 * 96; }

TEST(NoughtsCrossesProgram, PlaysAGameToAWinAndEndsWithStatusZeroWhenClosed) {
    // A working folder of its own with the pictures in img/.
    std::string pattern = testing::TempDir() + "noughts_crosses-program-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern, start = fs::current_path();
    fs::copy(IMG_DIR, folder / "img");
    fs::current_path(folder);
    const Bitmap nic = LoadBitmapFile("img/nic.bmp"), o = LoadBitmapFile("img/o.bmp"),
                 x = LoadBitmapFile("img/x.bmp"), osmall = LoadBitmapFile("img/osmall.bmp"),
                 xsmall = LoadBitmapFile("img/xsmall.bmp");
    {
        Program program;
        ASSERT_TRUE(program.started_);
        Window window = program.FindWindow("Tic Tac Toe v1.0");
        ASSERT_NE(window, 0u);
        EXPECT_EQ(program.Geometry(window), std::vector<int>({971, 249, 600, 346}));

        // Each cell shows its picture where no higher cell lies over it.
        auto board = [&](const char* cells) {
            for (int k = 1; k <= 9; ++k) {
                const Bitmap& picture = cells[k - 1] == 'o' ? o : cells[k - 1] == 'x' ? x : nic;
                if (!program.Shows(window, CellLeft(k), CellTop(k), picture, 0, 0, 96, 96)) return false;
            }
            return true;
        };
        EXPECT_TRUE(board("nnnnnnnnn"));
        EXPECT_TRUE(program.Shows(window, 528, 64, osmall, 0, 0, 30, 30));

        // Nought 1, cross 4, nought 2, cross 5, nought 3: nought wins.
        for (int k : {1, 4, 2, 5, 3}) program.Click(window, CellLeft(k) + 48, CellTop(k) + 48);
        Window box = program.FindWindow("Koniec gry");
        ASSERT_NE(box, 0u);
        program.Click(window, CellLeft(9) + 48, CellTop(9) + 48);  // the open box keeps the board still
        Xdo({"windowfocus", "--sync", std::to_string(box), "key", "Return"});
        ASSERT_TRUE(program.Gone(box));
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(board("oooxxnnnn"));
        EXPECT_TRUE(program.Shows(window, 528, 64, xsmall, 0, 0, 30, 30));

        // The line holds: cross's move on cell 9 is announced too.
        program.Click(window, CellLeft(9) + 48, CellTop(9) + 48);
        box = program.FindWindow("Koniec gry");
        ASSERT_NE(box, 0u);
        Xdo({"windowfocus", "--sync", std::to_string(box), "key", "Return"});
        ASSERT_TRUE(program.Gone(box));
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(board("oooxxnnnx"));
        EXPECT_TRUE(program.Shows(window, 528, 64, osmall, 0, 0, 30, 30));

        program.SendCloseRequest(window);
        EXPECT_EQ(program.ExitStatus(), 0);
    }
    fs::current_path(start);
    fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
