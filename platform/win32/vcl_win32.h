// The Win32 types behind the layer's public classes, for the layer's Win32
// files: a control's widget and a form's window are window handles, a menu
// is a menu handle. vcl.h comes first: windows.h defines some of its names
// (MB_OK, IDOK, MessageBox) as macros.
#pragma once

#include "vcl.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#undef MessageBox

struct vcl_native::Toolkit {
    using Widget = HWND__;
    using Window = HWND__;
    using MenuItem = HMENU__;
};
