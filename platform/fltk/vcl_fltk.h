// The FLTK types behind the layer's public classes, for the layer's FLTK
// files and for the window tests that reach a control's widget, a form's
// window or a menu's lines.
#pragma once

#include "vcl.h"

class Fl_Widget;
class Fl_Window;
struct Fl_Menu_Item;

struct vcl_native::Toolkit {
    using Widget = Fl_Widget;
    using Window = Fl_Window;
    using MenuItem = Fl_Menu_Item;
};
