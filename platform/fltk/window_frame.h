// Top-level windows under a window manager: the frame it draws around them,
// asked before they are shown, so that a window's outer corner lands where
// it was designed, and message boxes shown as the desktop's dialogs.
// Without a window manager the frame is empty and nothing is waited for.
#pragma once

class Fl_Window;

// What the window manager draws around a window, in pixels on each side.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
};

// The kind of window asked about: its frame depends on it.
struct WindowKind {
    bool fixedSize = false;      // minimum size = maximum size: no resizing, no maximising
    bool dialog = false;         // a dialog box rather than a main window
    Fl_Window* owner = nullptr;  // the shown window a dialog belongs to
};

// The frame the window manager will put around a window of this kind and
// size; all zero without a window manager, or when it does not answer soon.
FrameExtents ExpectedFrame(int width, int height, const WindowKind& kind);

// Moves the window, not yet shown, so that its frame's outer top-left corner
// is at (x, y) of the screen; where the frame would then not lie whole on
// the work area, it is moved by the least amount that makes it whole.
// Both give the frame expected.
FrameExtents PlaceFrameAt(Fl_Window* window, int x, int y, const WindowKind& kind);

// Moves the window, not yet shown, so that its frame is centred on the
// screen, and whole on the work area as above.
FrameExtents CentreFrameOnScreen(Fl_Window* window, const WindowKind& kind);

// Shows a box as a dialog of its owner (the kind's owner, if any), its frame
// centred over the owner's, else on the screen, and kept on the screen: the
// dialog window type and the owner as the window it is transient for are on
// the window before the window manager first sees it.
void ShowDialog(Fl_Window* box, const WindowKind& kind);
