/*
 * Finds, measures and reads windows over the caller's X connection, and runs xdotool as a child
 * process for input. Searches walk the window tree downwards from the root, while FrameOf climbs
 * it upwards. The title bar functions build on each other: RightmostTitleButton filters what
 * TitleBarParts gathers between the frame and the client's top, in root coordinates. Nothing is
 * kept between calls, but FindMappedWindow and TitleBarParts swap Xlib's error handler while they
 * walk; it is shared by the whole process, so another thread's X errors would be swallowed
 * meanwhile.
 */
#include "x_requests.h"

#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

// The child gets this environment, and with it the DISPLAY that tells xdotool which screen to act
// on.
extern char** environ;

void RunXdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    // These pointers lead into the strings of arguments, which must not be changed or moved until
    // the child is started.
    std::vector<char*> argv;
    for (std::string& word : arguments)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        return;
    // It ends at once but for a wait of its own (--sync) for what never
    // comes: that is ended, and said.
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);;) {
        // WNOHANG returns 0 while the child runs, so the loop can watch the clock; once it returns
        // the pid, the child is reaped.
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        if (std::chrono::steady_clock::now() > end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught, so this blocking wait is short; without it the child would stay as
    // a zombie.
    waitpid(pid, nullptr, 0);
    std::string command;
    for (const std::string& word : arguments)
        command += " " + word;
    // Each word was added with a blank before it, so + 1 skips the first: " xdotool key Down" is
    // told as "xdotool key Down".
    std::fprintf(stderr, "%s: did not end within 20 s, and was ended\n", command.c_str() + 1);
}

// The window's _NET_WM_NAME (UTF-8); empty without it.
static std::string NetWmName(Display* display, Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length counts 32-bit units, so at most 4096 bytes of a title are read. A property of
    // another type yields no items, and the name stays empty.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        name.assign(reinterpret_cast<char*>(data), count);
    if (data)
        XFree(data);
    return name;
}

// The window with this title among the window and its descendants that are
// on the screen; under a window manager the programs' windows lie inside frames.
static Window FindMappedBelow(Display* display, Window window, const std::string& title)
{
    // A window is viewable only if its ancestors are mapped too, so nothing below an unviewable
    // one can match and the whole branch is dropped.
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable)
        return 0;
    // The UTF-8 name first: a title with letters beyond ASCII has its
    // WM_NAME in Latin-1 or another encoding, or none (Wine in a UTF-8 locale).
    if (!title.empty() && NetWmName(display, window) == title)
        return window;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        bool same = title == name;
        XFree(name);
        if (same)
            return window;
    }
    // Null and 0 stay in place if the query fails because the window has gone: the loop then does
    // not run and nothing is freed.
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &root, &parent, &children, &count);
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i)
        found = FindMappedBelow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

// Windows come and go while a tree is read: an error about one that has just
// gone only means that it is not there, and must not end the test.
static int IgnoreError(Display*, XErrorEvent*) { return 0; }

Window FindMappedWindow(Display* display, const std::string& title)
{
    // Errors arrive late, so those of the caller's earlier requests are brought in first and still
    // reach the caller's handler.
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    // The server lists children from the bottom of the stack up, so of several windows with this
    // title the lowest branch wins.
    for (unsigned i = 0; i < count && !found; ++i)
        found = FindMappedBelow(display, children[i], title);
    if (children)
        XFree(children);
    // Brings in the errors of the walk while IgnoreError still stands; restoring first would hand
    // them to the previous handler.
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

Window FrameOf(Display* display, Window window)
{
    // For a client inside a frame, the first round finds the frame as parent and climbs; the
    // second finds the root as the frame's parent and returns the frame.
    for (;;) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

std::vector<int> RootGeometry(Display* display, Window window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a))
        return {};
    int x = 0, y = 0;
    Window child;
    // The attributes' own x and y are relative to the parent, which may be a frame, so the
    // window's origin is translated to the root instead.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

std::vector<long> PropertyItems(Display* display, Window window, const std::string& property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> items;
    if (XGetWindowProperty(display, window, XInternAtom(display, property.c_str(), False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        format == 32 && data) {
        // Xlib hands over items of format 32 as an array of long, even where long has 64 bits;
        // reading them as 32-bit integers would split them.
        const long* values = reinterpret_cast<const long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool WindowManagerCaughtUp(Display* display, std::chrono::milliseconds within)
{
    Window root = DefaultRootWindow(display);
    Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    bool answers = false;
    // Also returns true at once for a window manager that does not list the request: waiting for
    // its answer would just use up the time.
    if (!PropertyItems(display, root, "_NET_SUPPORTING_WM_CHECK").empty())
        for (long supported : PropertyItems(display, root, "_NET_SUPPORTED"))
            answers = answers || static_cast<Atom>(supported) == request;
    if (!answers)
        return true;
    XSetWindowAttributes attributes{};
    // Selected at creation, before the request is sent, so that the notice of the answer cannot be
    // missed.
    attributes.event_mask = PropertyChangeMask;
    Window asking = XCreateWindow(display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, CopyFromParent,
                                  CWEventMask, &attributes);
    XEvent sent{};
    sent.xclient.type = ClientMessage;
    sent.xclient.window = asking;
    sent.xclient.message_type = request;
    sent.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask, &sent);
    XFlush(display);
    // XCheckIfEvent passes one pointer to its test, so both values travel together. The atom is
    // interned beforehand because the test must not call Xlib.
    struct Awaited {
        Window window;
        Atom extents;
    } awaited{asking, XInternAtom(display, "_NET_FRAME_EXTENTS", False)};
    auto answer = [](Display*, XEvent* event, XPointer data) -> Bool {
        const Awaited* a = reinterpret_cast<const Awaited*>(data);
        return event->type == PropertyNotify && event->xproperty.window == a->window &&
               event->xproperty.atom == a->extents;
    };
    XEvent event;
    bool answered = false;
    // The queue is looked at before the clock, so even a wait of 0 ms looks once. Events that do
    // not match stay queued for the caller.
    for (auto end = std::chrono::steady_clock::now() + within;
         !(answered = XCheckIfEvent(display, &event, answer, reinterpret_cast<XPointer>(&awaited))) &&
         std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    XDestroyWindow(display, asking);
    XFlush(display);
    return answered;
}

std::vector<std::string> AtomNames(Display* display, Window window, const std::string& property)
{
    std::vector<std::string> names;
    for (long atom : PropertyItems(display, window, property)) {
        char* name = XGetAtomName(display, static_cast<Atom>(atom));
        // An atom without a name still takes a place, so the names keep the order and number of
        // the items.
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

// The mapped windows below this one, at any depth, that lie wholly above the
// client's top.
static void PartsAbove(Display* display, Window window, int clientTop, std::vector<TitlePart>& found)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, window, &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, children[i], &a) || a.map_state != IsViewable)
            continue;
        std::vector<int> place = RootGeometry(display, children[i]);
        if (place.empty())
            continue;
        // Asked for the count alone, which includes unmapped children: a part whose children are
        // all hidden is not childless.
        Window r, p, *grandchildren = nullptr;
        unsigned below = 0;
        XQueryTree(display, children[i], &r, &p, &grandchildren, &below);
        if (grandchildren)
            XFree(grandchildren);
        // Both sides are root coordinates: with the client's top at 120, a part at y 100 and 20
        // high counts, one 21 high does not.
        if (place[1] + place[3] <= clientTop)
            found.push_back({children[i], place, below == 0});
        // Goes down even into a window that reaches below the client's top, since its own children
        // may still lie wholly above it.
        PartsAbove(display, children[i], clientTop, found);
    }
    if (children)
        XFree(children);
}

std::vector<TitlePart> TitleBarParts(Display* display, Window window)
{
    Window frame = FrameOf(display, window);
    std::vector<int> client = RootGeometry(display, window);
    if (frame == window || client.empty())
        return {};
    std::vector<TitlePart> parts;
    // A part may go while it is read: that error only means it is gone.
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    PartsAbove(display, frame, client[1], parts);
    XSync(display, False);
    XSetErrorHandler(previous);
    return parts;
}

std::vector<int> RightmostTitleButton(Display* display, Window window)
{
    std::vector<int> rightmost;
    for (const TitlePart& part : TitleBarParts(display, window)) {
        const std::vector<int>& place = part.place;
        // A button is taken to be a square of at least 6 pixels, which passes over a wide title
        // label. Of squares at x 680 and 700 the latter wins; at equal x the first found stays.
        if (place[2] == place[3] && place[2] >= 6 && (rightmost.empty() || place[0] > rightmost[0]))
            rightmost = place;
    }
    return rightmost;
}

void SendCloseRequest(Display* display, Window window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With no event mask the server delivers the event to the client that created the window,
    // whatever events it selected.
    XSendEvent(display, window, False, NoEventMask, &e);
    XFlush(display);
}

std::vector<unsigned long> WindowColours(Display* display, Window window, int x, int y, int w, int h)
{
    XSync(display, False);
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image)
        return {};
    std::vector<unsigned long> colours;
    // Pixel (i, j) lands at index j * w + i. The mask drops bits above the 24 of the colour:
    // 0xFF102030 becomes 0x102030.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            colours.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return colours;
}

Window OpenPopupMenu(Display* display)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    Window found = 0;
    // Runs to the end on purpose: children come from bottom to top, so the last match is the
    // topmost. A window exactly 20 pixels wide or high is passed over.
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable && a.override_redirect &&
            a.width > 20 && a.height > 20)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}
