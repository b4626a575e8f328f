// A built windowed program started as a user starts it, in its own process,
// and watched and driven from outside through the X server and xdotool. A
// Windows program (a file ending in ".exe") runs under Wine: $WINE, in the
// prefix $WINEPREFIX, and $WINDOWS_PROBE (windows_probe.exe) tells where its
// client areas lie in the windows Wine draws with their frames.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "x_requests.h"

// How long a wait for what must come may last: far longer than it takes on a
// machine that is busy with other work, since a wait ends as soon as it comes.
inline constexpr std::chrono::milliseconds Patience{60000};

// Whether the condition comes to hold within the time, tried every 20 ms:
// a program draws in its own time after a click or when first shown.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within = Patience);

// How a program ended that was started on a display that does not exist
// (DISPLAY names it), or with DISPLAY not set when display is nullptr: its
// exit status (as ExitStatus gives it) and what it wrote on its error output.
struct EndWithoutDisplay {
    int status = -1;
    std::string errors;
};
EndWithoutDisplay RunWithoutDisplay(const std::string& path, const char* display = ":4999");

class ExternalProgram {
public:
    // Starts the program file in the current working folder.
    explicit ExternalProgram(const std::string& path);
    ~ExternalProgram();
    ExternalProgram(const ExternalProgram&) = delete;
    ExternalProgram& operator=(const ExternalProgram&) = delete;

    bool Started() const { return started_; }
    // Whether the program is a Windows program, run under Wine.
    bool UnderWine() const { return wine_; }
    // The test's own connection to the display, for the requests of x_requests.h.
    Display* Connection() const { return display_; }

    // The first top-level window with this title on the screen, waiting for
    // it; 0 if none came (said on the error output, with why).
    Window FindWindow(const std::string& title);
    // Waits until the window is no longer on the screen.
    bool Gone(Window window);
    // The window's place on the screen and its size: x, y, width, height.
    // Under Wine, which draws the frame itself, the outer rectangle.
    std::vector<int> Geometry(Window window);

    // Points of a window are client-area pixels (under Wine too).
    // A real click at a point of the window, once the window manager (if
    // one runs) and the program have handled it.
    void Click(Window window, int x, int y, int button = 1);
    // The pointer moved to a point of the window, with no click.
    void PointAt(Window window, int x, int y);
    // The left button pressed at one point of the window and released at another.
    void PressAndRelease(Window window, int pressX, int pressY, int releaseX, int releaseY);
    // A real click at a point of the screen, such as a window manager's button.
    void ClickOnScreen(int x, int y);
    // Presses a key (an xdotool name) in the window, after giving it the
    // focus once what came before has been handled.
    void Key(Window window, const std::string& key);
    // What the window manager sends when the user closes the window.
    void SendCloseRequest(Window window);

    // Waits until the program has handled every event sent to it so far and
    // waits for more (or has ended), the X server having carried out what it
    // drew for them; false if it did not within the time.
    bool Idle(std::chrono::milliseconds within = Patience);

    // The colours (0xRRGGBB) of a rectangle of the window, row by row.
    std::vector<unsigned long> Colours(Window window, int x, int y, int w, int h);
    // The same once the program is idle: what it has finished drawing there.
    std::vector<unsigned long> SettledColours(Window window, int x, int y, int w, int h);

    // The exit status once the program has ended within the time (128 + the
    // signal for a program killed by one); nothing while it still runs.
    std::optional<int> ExitStatus(std::chrono::milliseconds within = Patience);

private:
    void Start();
    // Waits until the window manager, if one runs, and then the program have
    // handled every event sent so far; says on the error output if not.
    void CaughtUp();
    // Where the client area of the window lies in it: 0, 0 but under Wine.
    std::pair<int, int> ClientOffset(Window window) const;

    Display* display_;
    std::string path_;
    pid_t pid_ = 0;
    bool started_ = false;
    bool exited_ = false;
    int status_ = -1;
    bool wine_ = false;
    bool shown_ = false;         // a window of the program has been seen
    bool startedAgain_ = false;  // under Wine, once, when it showed none
    std::map<Window, std::pair<int, int>> clientOffsets_;
};

// What windows_probe.exe answers under Wine, one line each; empty when it
// finds no such window. Its commands are in windows_probe.cpp.
std::vector<std::string> ProbeWindows(const std::string& command, const std::string& title);

// A control of a window under Wine as windows_probe.exe reads it: its window
// class, its place in the client area, and its state and text.
struct ProbedControl {
    std::string windowClass;
    int x = 0, y = 0, w = 0, h = 0;
    bool enabled = false, focused = false;
    std::string text;
};
// The controls of the shown window of this title, in tab order.
std::vector<ProbedControl> ProbeControls(const std::string& title);

// Where a control is designed to lie (client-area pixels at the design
// density), its window class and its caption.
struct DesignedPlace {
    const char* windowClass;
    const char* caption;
    int x, y, w, h;
};
// One line for each control that is not of its designed class and caption,
// or not where the design puts it give or take a pixel, every position and
// size grown by one factor: 1 at 96 pixels per inch ($WINDOW_TEST_DPI),
// above 1.5 at 192; empty when all are.
std::string ScaledLayoutDifferences(const std::vector<ProbedControl>& controls,
                                    const std::vector<DesignedPlace>& design);
