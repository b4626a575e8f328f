// Drives the layer's windows with real X events (xdotool) from inside a test
// process, and finds and answers the message boxes it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl_fltk.h"

class TMessageBoxWindow;

// Runs the event loop until done() holds; false when it did not within seconds.
bool PumpUntil(const std::function<bool()>& done, double seconds = 5);
// Lets every event already sent reach its window and be handled.
void Settle();
// Waits until the window is on the screen.
bool WaitMapped(Fl_Window* window);

// Runs xdotool with the arguments (split at blanks) and waits for it.
void Xdo(const std::string& arguments);
std::string XidOf(Fl_Window* window);

// Real mouse clicks at the centre of a widget, or at a point of a window.
void ClickWidget(Fl_Widget* widget, int button = 1);
void ClickAt(Fl_Window* window, int x, int y, int button = 1);
// Gives the window the keyboard focus, then types the keys (xdotool names).
void Keys(Fl_Window* window, const std::string& keys);
// What the window manager sends when the user closes a window.
void SendCloseRequest(Fl_Window* window);
// Makes the X server refuse a request (unmapping a window that does not
// exist) and waits for its answer.
void CauseXError();

// Arranges for answer() to run on the next message box, from inside the
// box's own loop; answer() reads the box and closes it (PressOk).
void WhenBoxOpens(std::function<void(TMessageBoxWindow&)> answer);
void PressOk(TMessageBoxWindow& box);
// Arranges for the keys to be typed once a pop-up menu has opened.
void WhenMenuOpens(const std::string& keys);

// The window's icon as the desktop sees it (_NET_WM_ICON: width, height, pixels).
std::vector<long> WindowIcon(Fl_Window* window);

// The colour (0xRRGGBB) of one pixel of the window as the screen shows it.
unsigned long PixelAt(Fl_Window* window, int x, int y);

// Moves the pointer to a point of the window, and the pixels of the pointer's
// image there (the hand and the arrow differ).
void PointTo(Fl_Window* window, int x, int y);
std::vector<unsigned long> PointerImage();

// Presses the left button at one point of the window and releases it at another.
void PressAndRelease(Fl_Window* window, int pressX, int pressY, int releaseX, int releaseY);

// Where a control is designed to lie (client-area pixels at the design
// density) and the caption it is designed with (Windows-1250).
struct DesignedControl {
    TControl* control;
    int x, y, w, h;
    const char* caption = nullptr;  // nullptr: not checked; "": no caption
};
// One line for each control that is not where its design puts it, or does not
// carry its caption; empty when all are. scale, when given, turns design
// pixels into the screen's.
std::string LayoutDifferences(const std::vector<DesignedControl>& design,
                              const std::function<int(int)>& scale = nullptr);

// A box as it was seen while open.
struct SeenBox {
    bool seen = false;
    AnsiString text, caption;
    bool stopIcon = false;
};
// Arranges to record the next box and close it with OK.
void RecordNextBox(SeenBox& seen);
