// The controls of a form: what they share, the one-line text box, the push
// button and the label, each on a toolkit widget at its scaled position.
#include <FL/Fl_Box.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace vcl_internal {

void ClickCallback(Fl_Widget* widget, void*) { ControlOf(widget)->Click(); }

int PushButton::handle(int event)
{
    if (event == FL_KEYBOARD && Fl::focus() == this &&
        (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
        !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
        do_callback();
        return 1;
    }
    // A release away from the button presses nothing, whether or not a move
    // out of it was reported first.
    if (event == FL_RELEASE && !Fl::event_inside(this))
        Fl_Button::handle(FL_DRAG);
    return Fl_Button::handle(event);
}

}  // namespace vcl_internal

namespace {

void Changed(Fl_Widget* widget, void* edit)
{
    EditText::Typed(*static_cast<TEdit*>(edit), Utf8ToText(static_cast<Fl_Input*>(widget)->value()));
}

Fl_Input* MakeInput(TForm* form, const TControlSpec& spec)
{
    auto* input = PlacedWidget<Fl_Input>(form, spec);
    input->textfont(FontFace(spec.Font.Name));
    input->textsize(form->FontSize(spec.Font));
    return input;
}

}  // namespace

void vcl_internal::AttachWidget(TControl& control, TForm& form, const TControlSpec& spec)
{
    Fl_Widget* widget = control.Widget();
    widget->user_data(&control);
    widget->labeltype(PlainLabel);
    widget->labelfont(FontFace(spec.Font.Name));
    widget->labelsize(form.FontSize(spec.Font));
    if (spec.Caption && *spec.Caption)
        widget->copy_label(TextToUtf8(spec.Caption).c_str());
    if (!spec.Enabled)
        widget->deactivate();
}

bool TControl::GetEnabled() const { return Widget()->active(); }

void TControl::SetEnabled(const bool& enabled)
{
    Fl_Widget* widget = Widget();
    if (enabled == static_cast<bool>(widget->active()))
        return;
    auto* window = dynamic_cast<FormWindow*>(widget->window());
    // The focus goes on, as Tab takes it, rather than to no control at all.
    if (!enabled && window && Fl::focus() == widget)
        window->MoveFocus(false);
    if (enabled)
        widget->activate();
    else
        widget->deactivate();
    if (window)
        window->UpdateCursor();
}

TEdit::TEdit(TForm* form, const TControlSpec& spec) : TControl(form, spec, MakeInput(form, spec))
{
    Widget()->label(nullptr);
    Widget()->callback(Changed, this);
    Widget()->when(FL_WHEN_CHANGED);
    SetText(spec.Caption ? spec.Caption : "");
}

void TEdit::SetText(const AnsiString& text)
{
    text_ = text;
    static_cast<Fl_Input*>(Widget())->value(TextToUtf8(text).c_str());
}

TButton::TButton(TForm* form, const TControlSpec& spec) : TControl(form, spec, PlacedWidget<PushButton>(form, spec))
{
    Widget()->callback(ClickCallback);
}

TLabel::TLabel(TForm* form, const TControlSpec& spec) : TControl(form, spec, PlacedWidget<Fl_Box>(form, spec))
{
    Widget()->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    // A label was sized to its text in the face it was designed with; ours
    // may be wider, so the size comes down until the text fits its width and
    // does not run under the control beside it.
    const char* text = Widget()->label();
    if (!text)
        return;
    int size = Widget()->labelsize();
    for (;;) {
        int w = 0, h = 0;
        fl_font(Widget()->labelfont(), size);
        fl_measure(text, w, h, 0);
        if (w <= Widget()->w() || size <= 1)
            break;
        --size;
    }
    Widget()->labelsize(size);
}
