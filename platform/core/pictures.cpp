// Pictures: how much of a picture can show in its box, and its size at the
// screen's density; the back ends do the pixels.
#include <algorithm>

#include "vcl_core.h"

namespace vcl_internal {

ScaledPart PartToScale(const TForm& form, int width, int height, int boxW, int boxH)
{
    auto needed = [&form](int size, int box) {  // design pixels that cover the box
        int scaled = std::max(1, form.Scale(size));
        return std::clamp(static_cast<int>(static_cast<long long>(box) * size / scaled) + 2, 1, size);
    };
    ScaledPart part;
    part.w = needed(width, boxW);
    part.h = needed(height, boxH);
    part.scaledW = std::max(1, form.Scale(part.w));
    part.scaledH = std::max(1, form.Scale(part.h));
    part.whole = part.scaledW % part.w == 0 && part.scaledH % part.h == 0;
    return part;
}

}  // namespace vcl_internal
