// Every window of both programs under a window manager (openbox) shows its
// whole caption in its title bar: the main windows and each message box, at
// the density the display is run at. The title as the window manager drew it
// is set against the same title drawn in a window wide enough for any
// caption: the window manager writes each into a label window of its own, and
// a caption it had to shorten covers fewer columns there.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "external_program.h"
#include "working_folder.h"

namespace fs = std::filesystem;

namespace {

// The label of the window's title bar: the widest of its parts that can hold
// a line of text, the others being the icon, the buttons and the frame's
// thin edges; 0 when the window has no title bar.
Window TitleLabel(Display* display, Window window)
{
    Window label = 0;
    int widest = 0;
    for (const TitlePart& part : TitleBarParts(display, window))
        if (part.childless && part.place[3] >= 6 && part.place[2] > widest) {
            widest = part.place[2];
            label = part.window;
        }
    return label;
}

// The columns of the label that the caption's letters cover, from the first
// to the last: in each row, what differs from the row's commonest colour.
int CaptionWidth(Display* display, Window label)
{
    std::vector<int> place = RootGeometry(display, label);
    if (place.size() != 4)
        return -1;
    const int w = place[2], h = place[3];
    std::vector<unsigned long> shown = WindowColours(display, label, 0, 0, w, h);
    if (shown.size() != static_cast<size_t>(w * h))
        return -1;
    int first = w, last = -1;
    for (int y = 0; y < h; ++y) {
        std::map<unsigned long, int> counts;
        for (int x = 0; x < w; ++x)
            ++counts[shown[static_cast<size_t>(y * w + x)]];
        unsigned long ground =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        for (int x = 0; x < w; ++x)
            if (shown[static_cast<size_t>(y * w + x)] != ground) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return last < first ? 0 : last - first + 1;
}

// The caption's width once the window manager has drawn the window's title
// (two readings alike); -1 if it drew none.
int ShownCaptionWidth(Display* display, Window window)
{
    int width = -1;
    Eventually([&] {
        Window label = TitleLabel(display, window);
        if (!label)
            return false;
        int before = CaptionWidth(display, label);
        usleep(50000);
        width = CaptionWidth(display, label);
        return width > 0 && width == before;
    });
    return width;
}

// The caption's width in a window of the test's own, wide enough for it.
int WholeCaptionWidth(Display* display, const std::string& caption)
{
    Window root = DefaultRootWindow(display);
    Window window = XCreateSimpleWindow(display, root, 0, 0, 1200, 60, 0, 0, 0xF0F0F0);
    XStoreName(display, window, caption.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(caption.data()), static_cast<int>(caption.size()));
    XMapWindow(display, window);
    XFlush(display);
    int width = ShownCaptionWidth(display, window);
    XDestroyWindow(display, window);
    XFlush(display);
    return width;
}

// The whole caption shows in the window's title bar.
void ExpectWholeCaption(ExternalProgram& program, Window window, const std::string& caption)
{
    SCOPED_TRACE(caption);
    const int shown = ShownCaptionWidth(program.Connection(), window);
    ASSERT_GT(shown, 0) << "the window has a title";
    const int whole = WholeCaptionWidth(program.Connection(), caption);
    ASSERT_GT(whole, 0) << "the wide window has a title";
    EXPECT_GE(shown, whole - 1) << "the title bar shows " << shown << " of the caption's " << whole << " columns";
}

// Design pixels of a window on this screen, by the window's width against
// its designed one.
struct Scale {
    double factor;
    int operator()(int design) const { return static_cast<int>(design * factor + 0.5); }
};

// The program's window, once open, shows its whole caption; 0 if it did not open.
Window OpenWithWholeCaption(ExternalProgram& program, const std::string& caption)
{
    Window window = program.FindWindow(caption);
    if (window)
        ExpectWholeCaption(program, window, caption);
    else
        ADD_FAILURE() << "no window " << caption;
    return window;
}

// The box that has opened shows its whole caption; Enter then closes it.
void ExpectBoxWithWholeCaption(ExternalProgram& program, const std::string& caption)
{
    Window box = OpenWithWholeCaption(program, caption);
    if (!box)
        return;
    program.Key(box, "Return");
    EXPECT_TRUE(program.Gone(box));
}

TEST(CaptionsUnderWm, TheGamesWindowAndBoxesShowTheirWholeCaptions)
{
    const WorkingFolder folder("noughts_crosses-captions", IMG_DIR);
    {
        ExternalProgram program(NOUGHTS_CROSSES);
        ASSERT_TRUE(program.Started());
        Window window = OpenWithWholeCaption(program, "Tic Tac Toe v1.0");
        ASSERT_NE(window, 0u);
        const Scale scale{program.Geometry(window)[2] / 600.0};
        auto cell = [&](int k) { program.Click(window, scale(72 + (k - 1) % 3 * 96), scale(72 + (k - 1) / 3 * 96)); };

        // The error box, for a nought's picture that is missing.
        fs::rename("img/o.bmp", "o.bmp");
        cell(1);
        ExpectBoxWithWholeCaption(program, "noughts_crosses");
        fs::rename("o.bmp", "img/o.bmp");

        // The win announcement: nought 1, 2, 3 against cross 4, 5.
        for (int k : {1, 4, 2, 5, 3})
            cell(k);
        ExpectBoxWithWholeCaption(program, "Koniec gry");
        program.SendCloseRequest(window);
        EXPECT_EQ(program.ExitStatus(), 0);
    }
}

TEST(CaptionsUnderWm, TheCalculatorsWindowAndBoxesShowTheirWholeCaptions)
{
    ExternalProgram program(DESK_CALCULATOR);
    ASSERT_TRUE(program.Started());
    Window window = OpenWithWholeCaption(program, "Kalkulator");
    ASSERT_NE(window, 0u);
    const Scale scale{program.Geometry(window)[2] / 324.0};
    struct Key {
        int x, y;  // the key's centre in design pixels
    };
    auto press = [&](std::initializer_list<Key> keys) {
        for (Key k : keys)
            program.Click(window, scale(k.x), scale(k.y));
    };
    constexpr Key On{117, 28}, Eight{125, 92}, Divide{280, 92}, Zero{125, 188}, Equals{280, 224};

    // The error box: "=" before ON, the empty display no number.
    press({Equals});
    ExpectBoxWithWholeCaption(program, "desk_calculator");

    // The information box, of a shorter text: 8 : 0, then "Wynik" from the menu.
    press({On, Eight, Divide, Zero});
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string(scale(20)), std::to_string(scale(240)),
                "click", "3"});
    Window menu = 0;
    ASSERT_TRUE(Eventually([&] { return (menu = OpenPopupMenu(program.Connection())) != 0; }));
    std::vector<int> place = RootGeometry(program.Connection(), menu);
    program.ClickOnScreen(place[0] + place[2] / 2, place[1] + place[3] * 3 / 14);  // the middle of item 2 of 7
    ExpectBoxWithWholeCaption(program, "desk_calculator");
    program.SendCloseRequest(window);
    EXPECT_EQ(program.ExitStatus(), 0);
}

}  // namespace
