// The application on Windows: the program's name, the messages with the
// dialog keys, and the program's icon.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// An icon drawn from XPM text ("w h colours 1", a colour per line as
// "x c #RRGGBB" or "x c None", then the rows); nullptr for text it cannot read.
HICON IconFromXpm(const char* const* xpm)
{
    int w = 0, h = 0, colours = 0, perPixel = 0;
    if (!xpm || std::sscanf(xpm[0], "%d %d %d %d", &w, &h, &colours, &perPixel) != 4 || perPixel != 1 || w <= 0 ||
        h <= 0 || w > 256 || h > 256)
        return nullptr;
    // Each character's colour as 0xAARRGGBB: fully opaque, or 0 for "None".
    std::vector<unsigned> colourOf(256, 0);
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        const char* value = std::strstr(line + 1, "c ");
        unsigned rgb = 0;
        if (value && std::sscanf(value + 2, " #%6x", &rgb) == 1)
            colourOf[static_cast<unsigned char>(line[0])] = 0xFF000000u | rgb;
    }
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = w;
    header.bV5Height = -h;  // rows from the top
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP colour =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!colour)
        return nullptr;
    auto* pixels = static_cast<unsigned*>(bits);
    std::vector<unsigned char> mask(static_cast<size_t>((w + 15) / 16 * 2 * h), 0);
    for (int y = 0; y < h; ++y) {
        const char* row = xpm[1 + colours + y];
        for (int x = 0; x < w; ++x) {
            unsigned argb = colourOf[static_cast<unsigned char>(row[x])];
            pixels[y * w + x] = argb;
            if (!argb)
                mask[static_cast<size_t>(y * ((w + 15) / 16 * 2) + x / 8)] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    HBITMAP monochrome = CreateBitmap(w, h, 1, 1, mask.data());
    ICONINFO info{TRUE, 0, 0, monochrome, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(monochrome);
    return icon;
}

// The program's icon: the resource MAINICON of the program file, else the
// first form's icon.
HICON ProgramIcon(bool smallIcon)
{
    static HICON icons[2] = {};
    HICON& icon = icons[smallIcon];
    if (icon)
        return icon;
    int size = GetSystemMetrics(smallIcon ? SM_CXSMICON : SM_CXICON);
    icon = static_cast<HICON>(LoadImageW(Instance(), L"MAINICON", IMAGE_ICON, size, size, 0));
    if (!icon)
        icon = IconFromXpm(ProgramIconXpm());
    return icon;
}

// The keys the layer handles before the dialog keys: Tab and Shift+Tab go
// round a form's focus order, the pictures that answer a click among its
// controls; Enter on a focused push button presses it, as Space does; Space
// or Enter on a focused picture that answers a click clicks it, once however
// long it is held.
bool HandledKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0, others = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    if (message.wParam == VK_TAB && !others)
        return MoveFocus(GetAncestor(message.hwnd, GA_ROOT), shift);
    if (shift || others || (message.wParam != VK_RETURN && message.wParam != VK_SPACE))
        return false;
    TControl* control = ControlOf(GetFocus());
    if (!control)
        return false;
    if (message.wParam == VK_RETURN && dynamic_cast<TButton*>(control)) {
        control->Click();
        return true;
    }
    if (!AnswersClick(*control) || !IsWindowEnabled(control->Widget()))
        return false;
    const bool repeated = message.lParam & (1 << 30);
    if (!repeated)
        control->Click();
    return true;
}

}  // namespace

namespace vcl_internal {

AnsiString ProgramTitle()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    std::wstring file = path.substr(path.find_last_of(L"\\/") + 1);
    return Narrow(file.substr(0, file.find(L'.')));
}

void SetWindowIcon(HWND window)
{
    if (HICON big = ProgramIcon(false))
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (HICON little = ProgramIcon(true))
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(little));
}

bool FormShown(const TForm& form) { return IsWindowVisible(form.Window()); }

bool HandleEvents()
{
    MSG message;
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
        return false;
    if (HandledKey(message))
        return true;
    // The other dialog keys (Space on a button, the arrows) as in a dialog box.
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top && IsDialogMessageW(top, &message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace vcl_internal
