// X requests and tools the window tests share, whether the window is the
// test's own or another program's.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// Runs xdotool with these arguments and waits for it.
void RunXdotool(std::vector<std::string> arguments);

// The first top-level window with this title that is on the screen now; 0 if none.
Window FindMappedWindow(Display* display, const std::string& title);

// What the window manager sends when the user closes the window.
void SendCloseRequest(Display* display, Window window);

// The colours (0xRRGGBB) of a rectangle of the window, row by row; empty
// when the rectangle cannot be read.
std::vector<unsigned long> WindowColours(Display* display, Window window, int x, int y, int w, int h);
