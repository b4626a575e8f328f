// What the layer's Win32 files share and the programs never see: the text
// conversion, the display and its fonts, the program's icon, and the windows
// that stand behind the public classes.
#pragma once

#include <string>
#include <vector>

#include "bitmap.h"
#include "vcl_core.h"
#include "vcl_win32.h"

// The picture as Windows draws it: a bitmap of the part that can show, and
// that part of the file's pixels, to draw it again at another density.
struct TPicture::Drawn {
    int width = 0, height = 0;
    HBITMAP bitmap = nullptr;
    Bitmap source;
    Drawn() = default;
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;
    ~Drawn()
    {
        if (bitmap)
            DeleteObject(bitmap);
    }
};

namespace vcl_internal {

// --- text (text.cpp): the one place where the programs' Windows-1250 text
// meets Windows' UTF-16 ---
std::wstring Wide(const AnsiString& text);
AnsiString Narrow(const std::wstring& text);
// A window's text, as the programs hold text.
AnsiString TextOf(HWND window);
void SetTextOf(HWND window, const AnsiString& text);

// --- the display (display.cpp) ---
HINSTANCE Instance();
// The window classes the layer registers.
constexpr wchar_t FormClass[] = L"TeachingProgramsForm";
constexpr wchar_t ImageClass[] = L"TeachingProgramsImage";
// A font of the face (a name the programs use; Windows maps it to a face it
// has; nullptr for the design font) at a character height in pixels, made
// once and kept.
HFONT FontOf(const char* face, int pixels);
// That font's text height in pixels.
int TextHeightOf(const char* face, int pixels);
// How wide the text is in that font, in pixels.
int TextWidthOf(const AnsiString& text, const char* face, int pixels);

// --- what Windows 7 lacks (newer_calls.cpp): looked up when called, the
// older way where missing ---
// Makes the process aware of each monitor's density, else of the system's.
void DeclareDensityAware();
// The outer rectangle of a window of the style around a client rectangle,
// its frame at the density in pixels per inch (at the system's density
// where Windows cannot say it at another).
BOOL AdjustOuterRect(RECT* rect, DWORD style, DWORD exStyle, UINT dpi);
// For the tests: behave from now on as a Windows that has none of them.
void PretendNewerCallsMissing(bool missing);

// --- the application (application.cpp) ---
// Sets the program's icon on a window.
void SetWindowIcon(HWND window);

// --- the windows behind the controls (controls.cpp, pictures.cpp) ---

// The control a child window stands for; nullptr for another window.
TControl* ControlOf(HWND window);
// A child window of the class at the control's place, scaled to the screen.
HWND PlacedWidget(TForm* form, const TControlSpec& spec, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);
// Puts a control at its place and gives it its font at the form's density:
// a label's font comes down until its caption fits its width; an image's
// picture is drawn again at the density.
void LayOut(TControl& control, TForm& form, const TControlSpec& spec);
// What the form's window hears from its controls: a button pressed, a text
// changed (WM_COMMAND).
void ControlCommand(HWND control, int code);
// The image control's window procedure.
LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// A picture drawn again from what it was loaded with, at its form's density
// and its image's size now.
struct PictureDensity {
    static void Redraw(TPicture& picture);
};

// --- the window of a form (forms.cpp) ---

// A form's top-level window: the controls in it in the order they were
// made, the context menu, the cursor of the control under the pointer.
class FormWindow {
public:
    FormWindow(TForm* form, HWND window) : form(form), window(window) {}
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TForm* form;
    HWND window;
    std::vector<TControl*> controls;  // in the order of the description
    std::vector<TControlSpec> specs;  // each one's description, to lay it out again
    HWND focus = nullptr;             // the control that had the focus when the window was last active
};

// The window of the form that a control belongs to.
FormWindow* FormWindowOf(HWND window);
// Moves the focus as Tab (Shift+Tab: back) does, round the focus order of the
// form whose top-level window this is, from the control that has it; false
// when the window is no form's.
bool MoveFocus(HWND window, bool back);

// Where the decimal separator is read again when Windows announces a change
// of the international settings: the user's regional settings
// (LocaleDecimalSeparator), or a test's stand-in.
extern char (*DecimalSeparatorSource)();

}  // namespace vcl_internal
