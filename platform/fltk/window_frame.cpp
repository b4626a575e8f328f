// The frame a window manager draws, learnt before a window is mapped: a small
// unmapped probe window of the same kind is sent _NET_REQUEST_FRAME_EXTENTS,
// and the window manager answers by setting _NET_FRAME_EXTENTS on it.
#include "window_frame.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "work_area.h"

namespace {

// How long a window manager that says it answers frame requests is waited for.
constexpr auto AnswerTime = std::chrono::milliseconds(500);

Atom AtomNamed(const char* name) { return XInternAtom(fl_display, name, False); }

// The 32-bit items of a window's property of this type; empty when it has
// none. A window that no longer exists has none either: that error is
// expected here, and kept from the program's error handler.
std::vector<long> Property(Window window, Atom property, Atom type)
{
    XSync(fl_display, False);
    XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(fl_display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        actualType == type && format == 32 && data) {
        const long* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    XSync(fl_display, False);
    XSetErrorHandler(previous);
    return items;
}

// Whether a window manager that answers frame requests runs: the root names
// its check window, and that window names itself (else the name is left
// over from one that has gone).
bool FrameRequestsAnswered()
{
    Window root = RootWindow(fl_display, fl_screen);
    Atom check = AtomNamed("_NET_SUPPORTING_WM_CHECK");
    std::vector<long> named = Property(root, check, XA_WINDOW);
    if (named.empty())
        return false;
    std::vector<long> self = Property(static_cast<Window>(named[0]), check, XA_WINDOW);
    if (self.empty() || self[0] != named[0])
        return false;
    Atom request = AtomNamed("_NET_REQUEST_FRAME_EXTENTS");
    for (long supported : Property(root, AtomNamed("_NET_SUPPORTED"), XA_ATOM))
        if (static_cast<Atom>(supported) == request)
            return true;
    return false;
}

// The size a window of the kind tells the window manager (the toolkit tells
// its own windows' sizes).
void DescribeSize(Window window, int width, int height, const WindowKind& kind)
{
    XSizeHints* hints = XAllocSizeHints();
    hints->flags = PSize;
    hints->width = width;
    hints->height = height;
    if (kind.fixedSize) {
        hints->flags |= PMinSize | PMaxSize;
        hints->min_width = hints->max_width = width;
        hints->min_height = hints->max_height = height;
    }
    XSetWMNormalHints(fl_display, window, hints);
    XFree(hints);
}

// The type and owner a window of the kind tells the window manager.
void DescribeKind(Window window, const WindowKind& kind)
{
    if (kind.dialog) {
        Atom dialog = AtomNamed("_NET_WM_WINDOW_TYPE_DIALOG");
        XChangeProperty(fl_display, window, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&dialog), 1);
    }
    if (kind.owner && kind.owner->shown())
        XSetTransientForHint(fl_display, window, fl_xid(kind.owner));
}

// The change a frame request is answered with; a predicate for XCheckIfEvent,
// which must call no Xlib function itself.
struct Awaited {
    Window probe;
    Atom extents;
};

Bool IsExtentsChange(Display*, XEvent* event, XPointer awaited)
{
    const Awaited* a = reinterpret_cast<const Awaited*>(awaited);
    return event->type == PropertyNotify && event->xproperty.window == a->probe && event->xproperty.atom == a->extents;
}

}  // namespace

FrameExtents ExpectedFrame(int width, int height, const WindowKind& kind)
{
    fl_open_display();
    if (!FrameRequestsAnswered())
        return {};
    Window root = RootWindow(fl_display, fl_screen);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    Window probe = XCreateWindow(fl_display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                                 CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
    DescribeSize(probe, width, height, kind);
    DescribeKind(probe, kind);

    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = AtomNamed("_NET_REQUEST_FRAME_EXTENTS");
    request.xclient.format = 32;
    XSendEvent(fl_display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &request);
    XFlush(fl_display);

    // The answer is an event for the probe only; the toolkit's events stay queued.
    FrameExtents frame;
    Awaited awaited{probe, AtomNamed("_NET_FRAME_EXTENTS")};
    const auto end = std::chrono::steady_clock::now() + AnswerTime;
    for (;;) {
        XEvent answer;
        if (XCheckIfEvent(fl_display, &answer, IsExtentsChange, reinterpret_cast<XPointer>(&awaited))) {
            std::vector<long> sides = Property(probe, awaited.extents, XA_CARDINAL);
            if (sides.size() == 4)
                frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
                         static_cast<int>(sides[3])};
            break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd connection{ConnectionNumber(fl_display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(std::min<long long>(left.count(), 10)));
    }
    XDestroyWindow(fl_display, probe);
    XFlush(fl_display);
    return frame;
}

namespace {

// Moves the window so that its frame's outer top-left corner is at (x, y),
// or as near as leaves the frame whole on the work area (the screen less the
// desktop's panels) of the screen that (x, y) is on.
void PutFrameWhole(Fl_Window* window, const FrameExtents& frame, int x, int y)
{
    int ax, ay, aw, ah;
    Fl::screen_work_area(ax, ay, aw, ah, Fl::screen_num(x, y));
    vcl_internal::ScreenRect outer{x, y, frame.left + window->w() + frame.right,
                                   frame.top + window->h() + frame.bottom};
    vcl_internal::ScreenRect whole = vcl_internal::WholeOnArea(outer, {ax, ay, aw, ah});
    window->position(whole.x + frame.left, whole.y + frame.top);
}

}  // namespace

FrameExtents PlaceFrameAt(Fl_Window* window, int x, int y, const WindowKind& kind)
{
    FrameExtents frame = ExpectedFrame(window->w(), window->h(), kind);
    PutFrameWhole(window, frame, x, y);
    return frame;
}

FrameExtents CentreFrameOnScreen(Fl_Window* window, const WindowKind& kind)
{
    FrameExtents frame = ExpectedFrame(window->w(), window->h(), kind);
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    int outerW = frame.left + window->w() + frame.right, outerH = frame.top + window->h() + frame.bottom;
    PutFrameWhole(window, frame, sx + (sw - outerW) / 2, sy + (sh - outerH) / 2);
    return frame;
}

// Moves the window, not yet shown, so that its frame is centred over the
// owner's frame (as the window manager states it), but on the screen.
void CentreFrameOver(Fl_Window* window, Fl_Window* owner, const WindowKind& kind)
{
    FrameExtents frame = ExpectedFrame(window->w(), window->h(), kind);
    std::vector<long> around = Property(fl_xid(owner), AtomNamed("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    if (around.size() != 4)
        around.assign(4, 0);  // left, right, top, bottom
    const int ownerX = owner->x() - static_cast<int>(around[0]), ownerY = owner->y() - static_cast<int>(around[2]);
    const int ownerW = owner->w() + static_cast<int>(around[0] + around[1]);
    const int ownerH = owner->h() + static_cast<int>(around[2] + around[3]);
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, ownerX + ownerW / 2, ownerY + ownerH / 2);
    int outerW = frame.left + window->w() + frame.right, outerH = frame.top + window->h() + frame.bottom;
    int x = std::clamp(ownerX + (ownerW - outerW) / 2, sx, std::max(sx, sx + sw - outerW));
    int y = std::clamp(ownerY + (ownerH - outerH) / 2, sy, std::max(sy, sy + sh - outerH));
    window->position(x + frame.left, y + frame.top);
}

void ShowDialog(Fl_Window* box, const WindowKind& kind)
{
    if (kind.owner && kind.owner->shown())
        CentreFrameOver(box, kind.owner, kind);
    else
        CentreFrameOnScreen(box, kind);
    // The toolkit creates and maps the window in one go; while the server
    // serves only this program, the type and owner are set before the window
    // manager can read them.
    XGrabServer(fl_display);
    box->show();
    DescribeKind(fl_xid(box), kind);
    XUngrabServer(fl_display);
    XFlush(fl_display);
}
