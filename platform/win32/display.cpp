// The display on Windows: the common controls, the process's density
// awareness and the screen's density, the layer's window classes, and the
// fonts, opened when the first window is made.
#include <map>
#include <utility>

#include "vcl_internal.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace vcl_internal {
namespace {

bool displayOpen = false;
// Holds the design density until OpenDisplay reads the real one, so ScreenPixelsPerInch() called
// earlier answers with that.
int screenPixelsPerInch = DesignPixelsPerInch;

int ReadPixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    int ppi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return ppi > 0 ? ppi : DesignPixelsPerInch;
}

// The form's and the image control's classes: the arrow cursor, on the
// button-face colour.
void RegisterClasses()
{
    auto registerClass = [](const wchar_t* name, WNDPROC proc) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = proc;
        windowClass.hInstance = Instance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // A system colour brush belongs to Windows, so nothing here has to delete it.
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = name;
        RegisterClassExW(&windowClass);
    };
    registerClass(FormClass, FormWindow::Proc);
    registerClass(ImageClass, ImageProc);
}

}  // namespace

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void OpenDisplay()
{
    if (displayOpen)
        return;
    displayOpen = true;
    // Awareness has to come before the density is read: Windows reports 96 pixels per inch to a
    // process that has not declared it, whatever the screen's real scaling.
    DeclareDensityAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    screenPixelsPerInch = ReadPixelsPerInch();
    RegisterClasses();
}

// Each face and size is created once and its handle shared by later calls, so a caller must not
// delete it. A null face means the design font's.
HFONT FontOf(const char* face, int pixels)
{
    static std::map<std::pair<std::string, int>, HFONT> fonts;
    std::string name = face ? face : DesignFont.Name;
    // A new key starts as a null handle; if CreateFontW fails it stays null, and the next call
    // tries again.
    HFONT& font = fonts[{name, pixels}];
    // The minus sign asks for the character height without internal leading: 16 gives 16-pixel
    // characters in a usually taller line.
    if (!font)
        font = CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Wide(name).c_str());
    return font;
}

int TextHeightOf(const char* face, int pixels)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, FontOf(face, pixels));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    // The cached font must be out of the context before that is released.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight;
}

// Measures the text as one line; LayOut calls this for each smaller size it tries, and each adds a
// font to the cache.
int TextWidthOf(const AnsiString& text, const char* face, int pixels)
{
    std::wstring wide = Wide(text);
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, FontOf(face, pixels));
    SIZE size{};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

}  // namespace vcl_internal

int ScreenPixelsPerInch() { return vcl_internal::screenPixelsPerInch; }
