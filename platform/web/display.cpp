// The page as the layer's display: there is one when the program runs in a
// page; its density is the page's, 96 CSS pixels to the inch, which the
// browser maps to the device's pixels itself.
#include "vcl_internal.h"

namespace {
EM_JS(int, HasPage, (), { return VclPage.hasPage() ? 1 : 0; });
}

namespace vcl_internal {

bool DisplayOpen() { return HasPage() != 0; }

void OpenDisplay()
{
    if (!HasPage())
        throw Exception("There is no page to show the window on");
}

}  // namespace vcl_internal

int ScreenPixelsPerInch() { return DesignPixelsPerInch; }
