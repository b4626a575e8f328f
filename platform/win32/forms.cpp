// Forms on Windows: the top-level window of a form description at the
// screen's density, its tab order, its place on the screen, the context
// menu, the cursor, what Windows announces to it (changed settings, another
// monitor's density), and closing it.
#include <algorithm>
#include <string_view>

#include "vcl_internal.h"
#include "work_area.h"

// After windows.h, which it needs.
#include <windowsx.h>

using namespace vcl_internal;

namespace {

DWORD StyleOf(TFormBorderStyle border)
{
    // A single border has the title bar's usual buttons but no sizing frame:
    // it can be maximised, not resized by its border.
    return border == bsSingle
               ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN
               : WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}

// The work area (the monitor less its task bar) of the monitor nearest the
// window's outer rectangle; the primary monitor's as the system keeps it
// (which Wine, unlike its monitor information, follows).
ScreenRect WorkAreaNear(const RECT& outer)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    HMONITOR nearest = MonitorFromRect(&outer, MONITOR_DEFAULTTONEAREST);
    if (nearest == MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY) || !GetMonitorInfoW(nearest, &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    const RECT& a = monitor.rcWork;
    return {static_cast<int>(a.left), static_cast<int>(a.top), static_cast<int>(a.right - a.left),
            static_cast<int>(a.bottom - a.top)};
}

// The topmost enabled control whose rectangle holds the point (client pixels).
TControl* ControlAt(const FormWindow& form, POINT point)
{
    for (auto c = form.controls.rbegin(); c != form.controls.rend(); ++c) {
        HWND window = (*c)->Widget();
        RECT place;
        GetWindowRect(window, &place);
        MapWindowPoints(nullptr, form.window, reinterpret_cast<POINT*>(&place), 2);
        if (IsWindowVisible(window) && IsWindowEnabled(window) && PtInRect(&place, point))
            return *c;
    }
    return nullptr;
}

// The cursor of the control under the pointer; false to leave it to Windows.
bool SetControlCursor(const FormWindow& form)
{
    POINT pointer;
    GetCursorPos(&pointer);
    ScreenToClient(form.window, &pointer);
    TControl* control = ControlAt(form, pointer);
    if (!control || control->Cursor != crHandPoint)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

// The context menu where the user asked for it: at the pointer, or for the
// keyboard's menu key and Shift+F10 at the focused control's corner.
void OpenContextMenu(const FormWindow& form, LPARAM where)
{
    if (!form.form->PopupMenu)
        return;
    POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (point.x == -1 && point.y == -1) {
        RECT place{};
        HWND focus = GetFocus();
        if (focus && GetParent(focus) == form.window)
            GetWindowRect(focus, &place);
        else
            GetWindowRect(form.window, &place);
        point = {place.left, place.bottom};
    }
    ScreenToClient(form.window, &point);
    form.form->PopupMenu->Popup(point.x, point.y);
}

}  // namespace

namespace vcl_internal {

char (*DecimalSeparatorSource)() = LocaleDecimalSeparator;

FormWindow* FormWindowOf(HWND window)
{
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool MoveFocus(HWND window, bool back)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring_view(name) != FormClass)
        return false;
    const FormWindow* form = FormWindowOf(window);
    if (!form)
        return false;
    for (TControl* c : TabCandidates(FocusOrder(InTabOrder(form->controls)), ControlOf(GetFocus()), back)) {
        HWND control = c->Widget();
        if (!IsWindowVisible(control) || !IsWindowEnabled(control) ||
            !((GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) || AnswersClick(*c)))
            continue;
        // An edit box taken by Tab has its whole text selected, as in a dialog box.
        if (dynamic_cast<TEdit*>(c))
            SendMessageW(control, EM_SETSEL, 0, -1);
        SetFocus(control);
        break;
    }
    return true;
}

FormWindow::~FormWindow()
{
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);  // and with it every control's window
}

LRESULT CALLBACK FormWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindowOf(window);
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (lParam)
            ControlCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;  // IDCANCEL from Escape closes nothing
    case WM_CONTEXTMENU:
        OpenContextMenu(*form, lParam);
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT && SetControlCursor(*form))
            return TRUE;
        break;
    case WM_CTLCOLORSTATIC:
        // Labels on the window's button face.
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_ACTIVATE:
        // As a dialog box does: the focus goes back to the control that had
        // it, at first the first control in tab order.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && GetParent(focus) == window)
                form->focus = focus;
        } else {
            HWND focus =
                form->focus && IsWindowEnabled(form->focus) ? form->focus : GetNextDlgTabItem(window, nullptr, FALSE);
            if (focus)
                SetFocus(focus);
        }
        return 0;
    case WM_CLOSE:
        form->form->Close();
        return 0;
    case WM_SETTINGCHANGE:
        // The numbers' decimal separator follows the regional settings.
        if (lParam && std::wstring_view(reinterpret_cast<const wchar_t*>(lParam)) == L"intl")
            FormatSettings.DecimalSeparator = DecimalSeparatorSource();
        break;
    case WM_DPICHANGED: {
        // Moved to a monitor of another density: laid out again at it, in
        // the rectangle Windows suggests.
        form->form->DensityChanged(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace vcl_internal

TForm::~TForm()
{
    if (Application && Application->MainForm == this)
        Application->MainForm = nullptr;
    delete window_;
    window_ = nullptr;
}

void* TForm::NativeWindow() const { return window_ ? window_->window : nullptr; }

void TForm::MakeWindow(const TFormSettings& settings)
{
    ApplyDensity(settings, TextHeightOf, ScreenPixelsPerInch());
    // The outer size: as designed, or the client size with the frame around it.
    DWORD style = StyleOf(settings.BorderStyle);
    int w = Scale(settings.Width), h = Scale(settings.Height);
    if (settings.ClientWidth > 0 && settings.ClientHeight > 0) {
        RECT outer{0, 0, Scale(settings.ClientWidth), Scale(settings.ClientHeight)};
        AdjustOuterRect(&outer, style, 0, static_cast<UINT>(ScreenPixelsPerInch()));
        w = outer.right - outer.left;
        h = outer.bottom - outer.top;
    }
    HWND window = CreateWindowExW(0, FormClass, Wide(settings.Caption).c_str(), style, settings.Left, settings.Top,
                                  std::max(1, w), std::max(1, h), nullptr, nullptr, Instance(), nullptr);
    if (!window)
        throw Exception("Cannot create the window");
    window_ = new FormWindow(this, window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window_));
    SetProgramIcon(settings.Icon);
    SetWindowIcon(window);
}

void TForm::DensityChanged(int screen)
{
    ApplyDensity(settings_, TextHeightOf, screen);
    for (size_t i = 0; i < window_->controls.size(); ++i)
        LayOut(*window_->controls[i], *this, window_->specs[i]);
    InvalidateRect(window_->window, nullptr, TRUE);
}

// Tab order is the order of the controls' windows. Windows tabs through them
// from the top of the stack, so the controls that take the focus go on top in
// that order; the rest go under them, each later one above the one before, as
// drawn on top of it.
void TForm::SetTabOrder()
{
    std::vector<TControl*> order = InTabOrder(window_->controls);
    std::vector<TControl*> stack;
    for (TControl* c : order)
        if (GetWindowLongW(c->Widget(), GWL_STYLE) & WS_TABSTOP)
            stack.push_back(c);
    for (auto c = order.rbegin(); c != order.rend(); ++c)
        if (!(GetWindowLongW((*c)->Widget(), GWL_STYLE) & WS_TABSTOP))
            stack.push_back(*c);
    HWND above = HWND_TOP;
    for (TControl* c : stack) {
        SetWindowPos(c->Widget(), above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        above = c->Widget();
    }
}

void TForm::Show()
{
    HWND window = window_->window;
    if (!placed_) {
        placed_ = true;
        // The outer corner at the designed place, or the window centred on
        // the primary monitor's work area; either way whole on its monitor's.
        RECT outer{};
        GetWindowRect(window, &outer);
        ScreenRect place{static_cast<int>(outer.left), static_cast<int>(outer.top),
                         static_cast<int>(outer.right - outer.left), static_cast<int>(outer.bottom - outer.top)};
        if (settings_.Position == poScreenCenter) {
            RECT area{};
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
            place.x = area.left + (area.right - area.left - place.w) / 2;
            place.y = area.top + (area.bottom - area.top - place.h) / 2;
            outer = {place.x, place.y, place.x + place.w, place.y + place.h};
        }
        ScreenRect whole = WholeOnArea(place, WorkAreaNear(outer));
        SetWindowPos(window, nullptr, whole.x, whole.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    // The focus rectangle shows from the start, not only once a key is used.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    // The first control in tab order that can take the focus gets it.
    HWND focus = GetFocus();
    if (!focus || GetAncestor(focus, GA_ROOT) != window)
        if (HWND first = GetNextDlgTabItem(window, nullptr, FALSE))
            SetFocus(first);
}

void TForm::Close()
{
    if (window_)
        ShowWindow(window_->window, SW_HIDE);
    if (Application && Application->MainForm == this)
        Application->Terminate();
}
