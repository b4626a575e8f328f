/*
 * Drives FLTK windows of the test's own process: xdotool sends real input through the X server,
 * and the same thread then runs FLTK's loop so that the windows handle it. Most input helpers
 * build a command for Xdo and call Settle before they return. A modal box or an open menu holds
 * its caller in a loop of its own, so its answer is registered beforehand: When sets a timer, and
 * Poll runs the action from inside that loop.
 */
#include "window_driver.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <vector>

#include "vcl_dialogs.h"
#include "x_requests.h"

bool PumpUntil(const std::function<bool()>& done, double seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // The round trip brings in the events the server has sent so far, and Fl::check() handles
        // them before the condition is asked.
        XSync(fl_display, False);
        Fl::check();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        Fl::wait(0.005);
    }
}

void Settle()
{
    // More than one round, because handling an event can send requests whose own events come only
    // with the next round trip. For anything slower use PumpUntil.
    for (int i = 0; i < 3; ++i) {
        XSync(fl_display, False);
        Fl::check();
    }
}

bool WaitMapped(Fl_Window* window)
{
    return PumpUntil([window] {
        // Before it is shown the window has no X id to ask about. Once shown, it may still wait
        // for the window manager to map it.
        if (!window->shown())
            return false;
        XWindowAttributes a;
        return XGetWindowAttributes(fl_display, fl_xid(window), &a) && a.map_state == IsViewable;
    });
}

// Words are split at white space with no quoting, so an argument cannot contain a space.
void Xdo(const std::string& arguments)
{
    std::vector<std::string> words;
    std::istringstream in(arguments);
    for (std::string w; in >> w;)
        words.push_back(w);
    RunXdotool(words);
}

std::string XidOf(Fl_Window* window) { return std::to_string(fl_xid(window)); }

void ClickAt(Fl_Window* window, int x, int y, int button)
{
    Xdo("mousemove --window " + XidOf(window) + " " + std::to_string(x) + " " + std::to_string(y) + " click " +
        std::to_string(button));
    Settle();
}

void ClickWidget(Fl_Widget* widget, int button)
{
    Fl_Window* window = widget->window();
    // The middle in window coordinates: a widget at x 88, 75 wide, is clicked at 88 + 37 = 125.
    ClickAt(window, widget->x() + widget->w() / 2, widget->y() + widget->h() / 2, button);
}

void PressAndRelease(Fl_Window* window, int pressX, int pressY, int releaseX, int releaseY)
{
    const std::string xid = XidOf(window);
    Xdo("mousemove --window " + xid + " " + std::to_string(pressX) + " " + std::to_string(pressY) + " mousedown 1");
    // The press is handled at its own place before the pointer moves on.
    Settle();
    Xdo("mousemove --window " + xid + " " + std::to_string(releaseX) + " " + std::to_string(releaseY) + " mouseup 1");
    Settle();
}

std::string LayoutDifferences(const std::vector<DesignedControl>& design, const std::function<int(int)>& scale)
{
    auto px = [&scale](int designPixels) { return scale ? scale(designPixels) : designPixels; };
    std::ostringstream differences;
    for (const DesignedControl& c : design) {
        const Fl_Widget* widget = c.control->Widget();
        const int expected[4] = {px(c.x), px(c.y), px(c.w), px(c.h)};
        const int actual[4] = {widget->x(), widget->y(), widget->w(), widget->h()};
        if (!std::equal(expected, expected + 4, actual))
            differences << c.control->Name << " lies at " << actual[0] << "," << actual[1] << " size " << actual[2]
                        << "x" << actual[3] << ", designed at " << expected[0] << "," << expected[1] << " size "
                        << expected[2] << "x" << expected[3] << "\n";
        // A null caption in the design leaves the caption unchecked, while a widget's null label
        // counts as empty text.
        if (c.caption) {
            const std::string want = Cp1250ToUtf8(c.caption);
            const std::string have = widget->label() ? widget->label() : "";
            if (have != want)
                differences << c.control->Name << " is captioned \"" << have << "\", designed \"" << want << "\"\n";
        }
    }
    return differences.str();
}

void Keys(Fl_Window* window, const std::string& keys)
{
    Xdo("windowfocus --sync " + XidOf(window));
    Settle();
    if (!keys.empty())
        Xdo("key --delay 0 " + keys);
    Settle();
}

void SendCloseRequest(Fl_Window* window)
{
    SendCloseRequest(fl_display, fl_xid(window));
    Settle();
}

void CauseXError()
{
    XUnmapWindow(fl_display, 1);
    // Xlib only queues the request above. The round trip makes the server's error arrive before
    // this returns.
    XSync(fl_display, False);
}

namespace {
struct Waiter {
    std::function<bool()> ready;
    std::function<void()> act;
};

void Poll(void* data)
{
    auto* waiter = static_cast<Waiter*>(data);
    if (!waiter->ready()) {
        // An FLTK timeout fires once, so it is set again until the condition holds. After that it
        // is not, so the action runs once, even if it runs the event loop itself.
        Fl::repeat_timeout(0.01, Poll, data);
        return;
    }
    waiter->act();
    delete waiter;
    // The loop that ran this goes on to wait for events: wake it, so that it
    // looks again at whatever the action closed.
    Fl::awake();
}

// Returns at once, so call it before the code that opens the box or menu. Poll deletes the waiter
// after its action.
void When(std::function<bool()> ready, std::function<void()> act)
{
    static const bool awakeWorks = [] {  // Fl::awake() needs the lock's pipe
        Fl::lock();
        Fl::unlock();
        return true;
    }();
    (void)awakeWorks;
    Fl::add_timeout(0.01, Poll, new Waiter{std::move(ready), std::move(act)});
}
}  // namespace

void WhenBoxOpens(std::function<void(TMessageBoxWindow&)> answer)
{
    When(
        [] {
            // The cast gives null for no modal window or one of another class, and the waiting
            // goes on.
            auto* box = dynamic_cast<TMessageBoxWindow*>(Fl::modal());
            return box && box->shown();
        },
        [answer = std::move(answer)] {
            WaitMapped(Fl::modal());
            answer(*dynamic_cast<TMessageBoxWindow*>(Fl::modal()));
        });
}

void PressOk(TMessageBoxWindow& box) { ClickWidget(box.OkButton()); }

void WhenMenuOpens(const std::string& keys, std::function<void(Fl_Window& menu)> look)
{
    // FLTK holds a grab while a menu is open, and the grabbing window is the menu handed to look.
    When([] { return Fl::grab() != nullptr; },
         [keys, look = std::move(look)] {
             Settle();
             if (look)
                 look(*Fl::grab());
             Xdo("key --delay 0 " + keys);
         });
}

// The box is answered after this returns, so seen must live until then. Its fields are filled
// before OK is pressed, while the box is still open.
void RecordNextBox(SeenBox& seen)
{
    WhenBoxOpens([&seen](TMessageBoxWindow& box) {
        seen.seen = true;
        seen.text = box.Text();
        seen.caption = box.Caption();
        seen.stopIcon = box.StopIcon();
        PressOk(box);
    });
}

std::vector<long> WindowIcon(Fl_Window* window)
{
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    XGetWindowProperty(fl_display, fl_xid(window), XInternAtom(fl_display, "_NET_WM_ICON", False), 0, 1 << 16, False,
                       AnyPropertyType, &type, &format, &count, &after, &data);
    std::vector<long> icon;
    if (data) {
        // Xlib hands out 32-bit property values as an array of long, even where a long has 64
        // bits, so count is a number of longs.
        const long* values = reinterpret_cast<const long*>(data);
        icon.assign(values, values + count);
        XFree(data);
    }
    return icon;
}

unsigned long PixelAt(Fl_Window* window, int x, int y)
{
    Settle();
    std::vector<unsigned long> pixel = WindowColours(fl_display, fl_xid(window), x, y, 1, 1);
    // The value for a failed read lies outside 0xRRGGBB, so it cannot be taken for a colour.
    return pixel.empty() ? ~0ul : pixel[0];
}

void PointTo(Fl_Window* window, int x, int y)
{
    Xdo("mousemove --window " + XidOf(window) + " " + std::to_string(x) + " " + std::to_string(y));
    Settle();
}

std::vector<unsigned long> PointerImage()
{
    Settle();
    std::vector<unsigned long> pixels;
    if (XFixesCursorImage* image = XFixesGetCursorImage(fl_display)) {
        // Copied before XFree releases the image together with its pixels.
        pixels.assign(image->pixels, image->pixels + image->width * image->height);
        XFree(image);
    }
    return pixels;
}
