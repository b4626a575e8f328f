// The controls of a form on Windows' own controls: what they share, the
// one-line edit box, the push button and the label, each a child window at
// its scaled position.
#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// Set while the layer itself sets an edit box's text: the change that
// reports is not the user's.
bool settingText = false;

}  // namespace

namespace vcl_internal {

TControl* ControlOf(HWND window)
{
    if (!window)
        return nullptr;
    wchar_t name[64] = {};
    GetClassNameW(GetParent(window), name, 64);
    if (std::wstring(name) != FormClass)
        return nullptr;
    return reinterpret_cast<TControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

HWND PlacedWidget(TForm* form, const TControlSpec& spec, const wchar_t* windowClass, DWORD style, DWORD exStyle)
{
    return CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                           form->Scale(spec.Left), form->Scale(spec.Top), form->Scale(spec.Width),
                           form->Scale(spec.Height), form->Window(), nullptr, Instance(), nullptr);
}

void ControlCommand(HWND window, int code)
{
    TControl* control = ControlOf(window);
    if (!control)
        return;
    if (code == BN_CLICKED && dynamic_cast<TButton*>(control))
        control->Click();
    else if (code == EN_CHANGE && !settingText)
        if (auto* edit = dynamic_cast<TEdit*>(control))
            EditText::Typed(*edit, TextOf(window));
}

void AttachWidget(TControl& control, TForm& form, const TControlSpec& spec)
{
    HWND window = control.Widget();
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(spec.Font.Name, form.FontSize(spec.Font))), FALSE);
    if (spec.Caption && *spec.Caption)
        SetTextOf(window, spec.Caption);
    if (!spec.Enabled)
        EnableWindow(window, FALSE);
    FormWindowOf(form.Window())->controls.push_back(&control);
    FormWindowOf(form.Window())->specs.push_back(spec);
}

void LayOut(TControl& control, TForm& form, const TControlSpec& spec)
{
    HWND window = control.Widget();
    SetWindowPos(window, nullptr, form.Scale(spec.Left), form.Scale(spec.Top), form.Scale(spec.Width),
                 form.Scale(spec.Height), SWP_NOZORDER | SWP_NOACTIVATE);
    int size = form.FontSize(spec.Font);
    // A label was sized to its text in the face it was designed with; ours
    // may be wider, so the size comes down until the text fits its width and
    // does not run under the control beside it.
    if (dynamic_cast<TLabel*>(&control) && spec.Caption && *spec.Caption) {
        RECT box{};
        GetClientRect(window, &box);
        while (size > 1 && TextWidthOf(spec.Caption, spec.Font.Name, size) > box.right)
            --size;
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(spec.Font.Name, size)), TRUE);
    if (auto* image = dynamic_cast<TImage*>(&control))
        PictureDensity::Redraw(*image->Picture);
}

}  // namespace vcl_internal

bool TControl::GetEnabled() const { return IsWindowEnabled(Widget()); }

void TControl::SetEnabled(const bool& enabled)
{
    // The focus goes on, as Tab takes it, rather than to no control at all.
    if (!enabled && GetFocus() == Widget())
        MoveFocus(GetParent(Widget()), false);
    EnableWindow(Widget(), enabled);
    // The cursor follows at once, not at the pointer's next move.
    HWND form = GetParent(Widget());
    POINT pointer;
    GetCursorPos(&pointer);
    if (GetAncestor(WindowFromPoint(pointer), GA_ROOT) == form)
        SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(form), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

TEdit::TEdit(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget(form, spec, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE))
{
    SetText(spec.Caption ? spec.Caption : "");
}

void TEdit::SetText(const AnsiString& text)
{
    text_ = text;
    settingText = true;
    SetTextOf(Widget(), text);
    settingText = false;
}

TButton::TButton(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget(form, spec, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON))
{}

TLabel::TLabel(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget(form, spec, L"STATIC", SS_LEFT | SS_NOPREFIX))
{
    LayOut(*this, *form, spec);
}
