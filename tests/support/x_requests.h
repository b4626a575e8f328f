// X requests and tools the window tests share, whether the window is the
// test's own or another program's.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <string>
#include <vector>

// Runs xdotool with these arguments and waits for it.
void RunXdotool(std::vector<std::string> arguments);

// The first top-level window with this title that is on the screen now; 0 if none.
Window FindMappedWindow(Display* display, const std::string& title);

// --- under a window manager ---
// The window manager's frame around a top-level window (the window's
// ancestor just below the root); the window itself when it has none.
Window FrameOf(Display* display, Window window);
// Waits until the window manager has handled every event that reached it
// before this call (it sees a click on a window first, and passes it on): it
// answers a request for the frame of an unmapped window of ours in its turn.
// True at once when no window manager runs; false when no answer came.
bool WindowManagerCaughtUp(Display* display, std::chrono::milliseconds within);
// A window's place on the screen and its size: x, y, width, height.
std::vector<int> RootGeometry(Display* display, Window window);
// A property of 32-bit items (cardinals, windows, atoms); empty without it.
std::vector<long> PropertyItems(Display* display, Window window, const std::string& property);
// A property of atoms, as their names.
std::vector<std::string> AtomNames(Display* display, Window window, const std::string& property);
// A part of the title bar that the window manager drew above a window: its
// window, its place on the screen (x, y, width, height), and whether it holds
// no parts of its own.
struct TitlePart {
    Window window;
    std::vector<int> place;
    bool childless;
};
// Every mapped window of the frame around this window that lies wholly above
// the window's top, at any depth; empty when it has no frame.
std::vector<TitlePart> TitleBarParts(Display* display, Window window);
// The rightmost button of the title bar that the window manager drew above
// the window (its close button, with the title bars of Debian's openbox):
// x, y, width, height on the screen; empty when there is none.
std::vector<int> RightmostTitleButton(Display* display, Window window);

// What the window manager sends when the user closes the window.
void SendCloseRequest(Display* display, Window window);
// The pop-up menu that is open now: a mapped window that the window manager
// does not frame; 0 if none.
Window OpenPopupMenu(Display* display);

// The colours (0xRRGGBB) of a rectangle of the window, row by row; empty
// when the rectangle cannot be read.
std::vector<unsigned long> WindowColours(Display* display, Window window, int x, int y, int w, int h);
