// The message boxes: the text, an optional stop sign and an OK button in a
// modal window sized to the text and to its caption in the title bar,
// centred over the main window.
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vcl_dialogs.h"
#include "vcl_internal.h"
#include "window_frame.h"

using namespace vcl_internal;

namespace {

// The stop sign: a red disc with a white cross.
class StopSign : public Fl_Widget {
public:
    StopSign(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}
    void draw() override
    {
        fl_color(fl_rgb_color(200, 30, 30));
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID, std::max(2, w() / 10));
        int m = w() * 3 / 10;
        fl_line(x() + m, y() + m, x() + w() - 1 - m, y() + h() - 1 - m);
        fl_line(x() + w() - 1 - m, y() + m, x() + m, y() + h() - 1 - m);
        fl_line_style(0);
    }
};

void CloseBox(Fl_Widget* button, void*) { button->window()->hide(); }

// The width a box's title bar needs to show the whole caption: the text in a
// bold face of the size desktops give their titles (a little larger than the
// box's own text, and growing with the title bar's height), and beside it the
// window manager's icon and buttons, each about as wide as the bar is high.
int TitleBarWidth(const std::string& caption, int textSize)
{
    const FrameExtents frame = ExpectedFrame(textSize * 10, textSize * 5, {.fixedSize = true, .dialog = true});
    const int barHeight = frame.top > 0 ? frame.top : 2 * textSize;
    fl_font(FL_HELVETICA_BOLD, std::max(textSize * 6 / 5, barHeight * 3 / 5));
    return static_cast<int>(fl_width(caption.c_str())) + 6 * barHeight;
}

}  // namespace

TMessageBoxWindow::TMessageBoxWindow(const AnsiString& text, const AnsiString& caption, bool stopIcon)
    : Fl_Double_Window(100, 100), text_(text), caption_(caption), stopIcon_(stopIcon)
{
    int size = FL_NORMAL_SIZE;
    auto px = [size](int v) { return MulDiv(v, size, -DesignFont.Height); };  // box metrics follow the font
    std::string shown = TextToUtf8(text);

    int textW = 0, textH = 0;
    fl_font(FL_HELVETICA, size);
    fl_measure(shown.c_str(), textW, textH, 0);
    bool wrap = textW > px(500);  // long texts wrap at a width the box keeps
    if (wrap) {
        textW = px(500);
        fl_measure(shown.c_str(), textW, textH, 0);
    }
    textW += 2;
    int margin = px(12), icon = stopIcon ? px(32) : 0, gap = stopIcon ? px(12) : 0;
    int buttonW = px(75), buttonH = px(23);
    int contentH = std::max(textH, icon);
    int w = std::max({margin + icon + gap + textW + margin, buttonW + 2 * margin, px(120),
                      TitleBarWidth(TextToUtf8(caption), size)});
    int h = margin + contentH + margin + buttonH + margin;
    size_range(w, h, w, h);
    Fl_Double_Window::size(w, h);

    if (stopIcon)
        new StopSign(margin, margin, icon, icon);
    auto* message = new Fl_Box(margin + icon + gap, margin, textW, contentH);
    message->labeltype(PlainLabel);
    message->labelsize(size);
    message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | (wrap ? FL_ALIGN_WRAP : 0));
    message->copy_label(shown.c_str());
    ok_ = new PushButton((w - buttonW) / 2, margin + contentH + margin, buttonW, buttonH, "OK");
    ok_->labelsize(size);
    ok_->callback(CloseBox);
    end();
    copy_label(TextToUtf8(caption).c_str());
    SetWindowIcon(this);
    set_modal();
}

void TMessageBoxWindow::Run()
{
    Fl_Window* owner = Application && Application->MainForm ? Application->MainForm->Window() : nullptr;
    ShowDialog(this, {.fixedSize = true, .dialog = true, .owner = owner && owner->shown() ? owner : nullptr});
    ok_->take_focus();
    PictureBox::Released(0);  // the box has the keys now
    while (shown())
        Fl::wait();
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    if (!DisplayOpen()) {
        try {
            OpenDisplay();
        } catch (Exception&) {
            // No screen to show it on: say it on the error output instead. A
            // program without a screen has no window to run, so having said
            // why, it ends there as a failed start.
            std::fprintf(stderr, "%s: %s\n", TextToUtf8(caption).c_str(), TextToUtf8(text).c_str());
            std::exit(1);
        }
    }
    TMessageBoxWindow box(text, caption, (flags & MB_ICONSTOP) != 0);
    box.Run();
    return IDOK;
}
