// The message boxes: the text, an optional stop sign and an OK button in a
// modal window sized to the text, centred on the screen.
#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>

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

}  // namespace

TMessageBoxWindow::TMessageBoxWindow(const AnsiString& text, const AnsiString& caption, bool stopIcon)
    : Fl_Double_Window(100, 100), text_(text), caption_(caption), stopIcon_(stopIcon)
{
    int size = FL_NORMAL_SIZE;
    auto px = [size](int v) { return MulDiv(v, size, -DesignFont.Height); };  // box metrics follow the font
    std::string shown = Cp1250ToUtf8(text);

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
    int w = std::max({margin + icon + gap + textW + margin, buttonW + 2 * margin, px(120)});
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
    copy_label(Cp1250ToUtf8(caption).c_str());
    SetWindowIcon(this);
    set_modal();
}

void TMessageBoxWindow::Run()
{
    Fl_Window* owner = Application && Application->MainForm ? Application->MainForm->Window() : nullptr;
    ShowDialog(this, {.fixedSize = true, .dialog = true, .owner = owner && owner->shown() ? owner : nullptr});
    ok_->take_focus();
    while (shown())
        Fl::wait();
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    if (!DisplayOpen()) {
        try {
            OpenDisplay();
        } catch (Exception&) {
            // No screen to show it on: say it on the error output instead.
            std::fprintf(stderr, "%s: %s\n", Cp1250ToUtf8(caption).c_str(), Cp1250ToUtf8(text).c_str());
            return IDOK;
        }
    }
    TMessageBoxWindow box(text, caption, (flags & MB_ICONSTOP) != 0);
    box.Run();
    return IDOK;
}
