// The layer's frame placement against stand-in window managers on a bare
// virtual display: one that answers frame requests, one that says it does and
// stays silent, one that has gone, and none at all.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "window_driver.h"
#include "window_frame.h"

namespace {

using namespace std::chrono_literals;

// A window manager's announcements on the root, made on a connection of its
// own; when it answers, a thread sets the frame on every window that asks,
// and notes what the asking window said of itself.
class StandInWindowManager {
public:
    enum Kind { Answers, Silent, Gone, NoFrameRequests };

    StandInWindowManager(Kind kind, FrameExtents frame) : display_(XOpenDisplay(nullptr)), frame_(frame)
    {
        Window root = DefaultRootWindow(display_);
        XSelectInput(display_, root, SubstructureNotifyMask);
        Window check = XCreateSimpleWindow(display_, root, -1, -1, 1, 1, 0, 0, 0);
        SetWindow(root, "_NET_SUPPORTING_WM_CHECK", check);
        SetWindow(check, "_NET_SUPPORTING_WM_CHECK", check);
        Atom supported[] = {Intern("_NET_SUPPORTING_WM_CHECK"),
                            Intern(kind == NoFrameRequests ? "_NET_WM_NAME" : "_NET_REQUEST_FRAME_EXTENTS")};
        XChangeProperty(display_, root, Intern("_NET_SUPPORTED"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(supported), 2);
        if (kind == Gone)
            XDestroyWindow(display_, check);  // the root still names it
        XSync(display_, False);
        if (kind == Answers)
            thread_ = std::thread([this] { Serve(); });
    }
    ~StandInWindowManager()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        XCloseDisplay(display_);
    }

    std::atomic<int> requests{0};
    std::atomic<bool> askerFixed{false}, askerDialog{false};
    std::atomic<Window> askerOwner{0};  // the window the asker is transient for

private:
    Atom Intern(const char* name) { return XInternAtom(display_, name, False); }
    void SetWindow(Window on, const char* property, Window value)
    {
        XChangeProperty(display_, on, Intern(property), XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
    }

    void Serve()
    {
        while (!stop_) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            if (!XPending(display_))
                poll(&connection, 1, 10);
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type != ClientMessage || e.xclient.message_type != Intern("_NET_REQUEST_FRAME_EXTENTS"))
                    continue;
                Window asker = e.xclient.window;
                ++requests;
                XSizeHints hints{};
                long supplied = 0;
                askerFixed = XGetWMNormalHints(display_, asker, &hints, &supplied) && (hints.flags & PMaxSize) &&
                             hints.min_width == hints.max_width && hints.min_height == hints.max_height;
                Atom type = None;
                int format = 0;
                unsigned long count = 0, after = 0;
                unsigned char* data = nullptr;
                XGetWindowProperty(display_, asker, Intern("_NET_WM_WINDOW_TYPE"), 0, 1, False, XA_ATOM, &type, &format,
                                   &count, &after, &data);
                askerDialog =
                    data && count == 1 && *reinterpret_cast<Atom*>(data) == Intern("_NET_WM_WINDOW_TYPE_DIALOG");
                if (data)
                    XFree(data);
                Window owner = 0;
                askerOwner = XGetTransientForHint(display_, asker, &owner) ? owner : 0;
                long sides[] = {frame_.left, frame_.right, frame_.top, frame_.bottom};
                XChangeProperty(display_, asker, Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL, 32, PropModeReplace,
                                reinterpret_cast<unsigned char*>(sides), 4);
                XFlush(display_);
            }
        }
    }

    Display* display_;
    FrameExtents frame_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
};

// What a client asks of the window manager, seen from a connection of its
// own: the windows it makes on the root and the frame requests it sends
// there. A client that asks nothing cannot be waiting for an answer.
class RootWatch {
public:
    struct Asked {
        int windows = 0, frameRequests = 0;
    };

    RootWatch() : display_(XOpenDisplay(nullptr))
    {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~RootWatch() { XCloseDisplay(display_); }

    // What the program's connection has asked since the watch began. Once
    // the server has carried out all of the program's requests, the events
    // they made for the watch are queued ahead of the watch's own round trip.
    Asked Seen()
    {
        XSync(fl_display, False);
        XSync(display_, False);
        Atom request = XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False);
        while (XPending(display_)) {
            XEvent e;
            XNextEvent(display_, &e);
            if (e.type == CreateNotify)
                ++asked_.windows;
            else if (e.type == ClientMessage && e.xclient.message_type == request)
                ++asked_.frameRequests;
        }
        return asked_;
    }

private:
    Display* display_;
    Asked asked_;
};

std::vector<int> Sides(const FrameExtents& f) { return {f.left, f.right, f.top, f.bottom}; }

// How long asking for the frame took, and what came of it.
template <class Ask>
std::chrono::milliseconds Timed(Ask ask)
{
    auto start = std::chrono::steady_clock::now();
    ask();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

TEST(WindowFrame, TheFrameGoesAtTheDesignedCornerOrIsCentredWhenTheWindowManagerAnswers)
{
    StandInWindowManager manager(StandInWindowManager::Answers, {3, 4, 25, 6});
    Fl_Window window(200, 100);

    EXPECT_EQ(Sides(ExpectedFrame(200, 100, {})), std::vector<int>({3, 4, 25, 6}));
    PlaceFrameAt(&window, 100, 50, {});
    EXPECT_EQ(window.x(), 103);
    EXPECT_EQ(window.y(), 75);

    // On the 1920 by 1080 screen the frame is 207 by 131: its corner at 856, 474.
    CentreFrameOnScreen(&window, {});
    EXPECT_EQ(window.x(), 859);
    EXPECT_EQ(window.y(), 499);
    EXPECT_EQ(manager.requests, 3);
}

TEST(WindowFrame, TheWindowManagerIsAskedAboutAWindowOfTheSameKind)
{
    StandInWindowManager manager(StandInWindowManager::Answers, {1, 1, 20, 1});
    ExpectedFrame(200, 100, {});
    EXPECT_FALSE(manager.askerFixed);
    EXPECT_FALSE(manager.askerDialog);
    EXPECT_EQ(manager.askerOwner, 0u);
    ExpectedFrame(200, 100, {.fixedSize = true, .dialog = true});
    EXPECT_TRUE(manager.askerFixed);
    EXPECT_TRUE(manager.askerDialog);

    // A box is asked about as owned by its shown window, as it will be: a
    // window manager may place and frame an owned dialog otherwise.
    Fl_Window main(300, 200);
    main.show();
    ASSERT_TRUE(WaitMapped(&main));
    ExpectedFrame(200, 100, {.fixedSize = true, .dialog = true, .owner = &main});
    EXPECT_EQ(manager.askerOwner, fl_xid(&main)) << "the box's frame asked about without its owner";
}

TEST(WindowFrame, WithoutAWindowManagerThatAnswersTheClientCornerIsAtTheDesignedPlace)
{
    struct Case {
        const char* what;
        bool manager;
        StandInWindowManager::Kind kind;
        bool asked;  // whether the window manager is asked, and so waited for
    };
    // A silent one is waited for a short, bounded time; the others not at
    // all: nothing is asked of them, so no answer is waited for.
    const Case cases[] = {
        {"no window manager", false, StandInWindowManager::Answers, false},
        {"one that has gone", true, StandInWindowManager::Gone, false},
        {"one that does not answer frame requests", true, StandInWindowManager::NoFrameRequests, false},
        {"one that says it answers and is silent", true, StandInWindowManager::Silent, true},
    };
    fl_open_display();  // its own windows made before the watch begins
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<StandInWindowManager> manager;
        if (c.manager)
            manager.emplace(c.kind, FrameExtents{3, 4, 25, 6});
        Fl_Window window(200, 100);
        RootWatch watch;
        std::chrono::milliseconds took = Timed([&] { PlaceFrameAt(&window, 100, 50, {}); });
        EXPECT_EQ(window.x(), 100);
        EXPECT_EQ(window.y(), 50);
        RootWatch::Asked asked = watch.Seen();
        EXPECT_EQ(asked.windows, c.asked ? 1 : 0) << "windows made to ask about the frame";
        EXPECT_EQ(asked.frameRequests, c.asked ? 1 : 0);
        if (c.asked) {
            // The wait ends at its limit of half a second; the upper bound is
            // far above it, so that only a wait without a limit reaches it,
            // not a busy machine.
            EXPECT_GE(took, 400ms);
            EXPECT_LE(took, 5000ms);
        }
    }
}

}  // namespace
