// The page's types behind the layer's public classes, for the layer's web
// files: a control's widget and a form's window are page elements, known by
// their number; a menu line is a caption with its item.
#pragma once

#include <string>

#include "vcl.h"

namespace vcl_web {
// A page element made by the layer: its number in the page's table.
struct Element {
    int id;
};
// One line of a pop-up menu as the page shows it; the last has no item.
struct MenuLine {
    std::string caption;  // UTF-8
    bool dividerAfter = false;
    TMenuItem* item = nullptr;
};
}  // namespace vcl_web

struct vcl_native::Toolkit {
    using Widget = vcl_web::Element;
    using Window = vcl_web::Element;
    using MenuItem = vcl_web::MenuLine;
};
