// Forms on FLTK: the window of a form description at the screen's density,
// its tab order, its place on the screen, and closing it.
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "vcl_internal.h"
#include "window_frame.h"

using namespace vcl_internal;

namespace vcl_internal {

FormWindow::FormWindow(TForm* form, int w, int h) : Fl_Double_Window(w, h), form_(form)
{
    callback(CloseRequested, form);
}

int FormWindow::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        if (Fl::event_button() == FL_RIGHT_MOUSE) {
            if (form_->PopupMenu)
                form_->PopupMenu->Popup(Fl::event_x(), Fl::event_y());
            return 1;
        }
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return 1;
        break;
    case FL_ENTER:
    case FL_MOVE:
        pointerX_ = Fl::event_x();
        pointerY_ = Fl::event_y();
        pointerInside_ = true;
        UpdateCursor();
        break;
    case FL_LEAVE:
        pointerInside_ = false;
        break;
    case FL_KEYBOARD:
    case FL_SHORTCUT:  // what a key becomes while no control has the focus
        // Tab and Shift+Tab go round the focus order, the pictures that
        // answer a click among them.
        if (Fl::event_key() == FL_Tab && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)))
            return MoveFocus(Fl::event_state() & FL_SHIFT) ? 1 : 0;
        break;
    case FL_KEYUP:
        PictureBox::Released(Fl::event_key());
        break;
    default:
        break;
    }
    return Fl_Double_Window::handle(event);
}

bool FormWindow::MoveFocus(bool back)
{
    std::vector<TControl*> controls;
    for (int i = 0; i < children(); ++i)
        controls.push_back(ControlOf(child(i)));
    const TControl* from = Fl::focus() && Fl::focus()->parent() == this ? ControlOf(Fl::focus()) : nullptr;
    for (TControl* c : TabCandidates(FocusOrder(controls), from, back))
        if (c->Widget()->take_focus())
            return true;
    return false;
}

void FormWindow::UpdateCursor()
{
    if (!pointerInside_ || !shown())
        return;
    TCursor wanted = crDefault;
    for (int i = children(); i-- > 0;) {
        Fl_Widget* c = child(i);
        if (!c->visible() || !c->active())
            continue;
        if (pointerX_ < c->x() || pointerX_ >= c->x() + c->w() || pointerY_ < c->y() || pointerY_ >= c->y() + c->h())
            continue;
        wanted = ControlOf(c)->Cursor;
        break;
    }
    cursor(wanted == crHandPoint ? FL_CURSOR_HAND : FL_CURSOR_DEFAULT);
}

void FormWindow::CloseRequested(Fl_Widget*, void* form)
{
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape)
        return;
    static_cast<TForm*>(form)->Close();
}

}  // namespace vcl_internal

TForm::~TForm()
{
    if (Application && Application->MainForm == this)
        Application->MainForm = nullptr;
    delete window_;  // and with it every control's widget
    window_ = nullptr;
}

void* TForm::NativeWindow() const { return static_cast<Fl_Window*>(window_); }

void TForm::MakeWindow(const TFormSettings& settings)
{
    ApplyDensity(
        settings,
        [](const char* face, int pixels) {
            fl_font(FontFace(face), pixels);
            return fl_height();
        },
        ScreenPixelsPerInch());
    // Boxes and menus take the main window's font.
    if (!Application->MainForm)
        FL_NORMAL_SIZE = FontSize({});
    int w = settings.ClientWidth, h = settings.ClientHeight;
    if (w <= 0 || h <= 0) {
        // An outer size: take off the frame a desktop draws at the design density.
        w = std::max(1, settings.Width - DesignFrameWidth);
        h = std::max(1, settings.Height - DesignFrameHeight);
    }
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    window_ = new FormWindow(this, Scale(w), Scale(h));
    Fl_Group::current(current);
    window_->copy_label(TextToUtf8(settings.Caption).c_str());
    // One size only. X has no hint for a window that may be maximised but
    // not resized by its border: window managers (openbox among them) offer
    // no maximise for a window they may not resize, so a single border keeps
    // minimise and close there.
    if (settings.BorderStyle == bsSingle)
        window_->size_range(window_->w(), window_->h(), window_->w(), window_->h());
    else
        window_->size_range(1, 1);
    SetProgramIcon(settings.Icon);
    SetWindowIcon(window_);
    window_->begin();
}

// Tab order is child order (which is also the stacking order).
void TForm::SetTabOrder()
{
    window_->end();
    std::vector<TControl*> controls;
    for (int i = 0; i < window_->children(); ++i)
        controls.push_back(ControlOf(window_->child(i)));
    std::vector<TControl*> order = InTabOrder(std::move(controls));
    for (size_t i = 0; i < order.size(); ++i)
        window_->insert(*order[i]->Widget(), static_cast<int>(i));
}

void TForm::Show()
{
    bool unframed = false;
    if (!placed_) {
        placed_ = true;
        // The frame, not the client area, goes at the designed place.
        WindowKind kind{.fixedSize = settings_.BorderStyle == bsSingle};
        FrameExtents frame = settings_.Position == poScreenCenter
                                 ? CentreFrameOnScreen(window_, kind)
                                 : PlaceFrameAt(window_, settings_.Left, settings_.Top, kind);
        unframed = frame.left == 0 && frame.right == 0 && frame.top == 0 && frame.bottom == 0;
    }
    const int x = window_->x(), y = window_->y();
    window_->show();
    // The toolkit keeps room on the screen for a frame it guesses; with no
    // window manager to draw one, the window goes back where it was put.
    if (unframed) {
        XMoveWindow(fl_display, fl_xid(window_), x, y);
        XFlush(fl_display);
    }
    // The first control in focus order that can take the focus gets it.
    if (!Fl::focus() || Fl::focus()->window() != window_)
        window_->MoveFocus(false);
}

void TForm::Close()
{
    if (window_)
        window_->hide();
    if (Application && Application->MainForm == this)
        Application->Terminate();
}
