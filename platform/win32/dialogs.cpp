// The message boxes on Windows: the system's own, modal over the main window.
#include "vcl_internal.h"

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    vcl_internal::OpenDisplay();
    HWND owner = MainForm && MainForm->Window() && IsWindowVisible(MainForm->Window()) ? MainForm->Window() : nullptr;
    UINT type = MB_OK | ((flags & MB_ICONSTOP) ? MB_ICONERROR : 0);
    MessageBoxW(owner, vcl_internal::Wide(text).c_str(), vcl_internal::Wide(caption).c_str(), type);
    return IDOK;
}
