// Where a window opens so that it is whole on the work area (the screen less
// its task bar), the same rule on every back end.
#pragma once

#include <algorithm>

namespace vcl_internal {

// A rectangle on the screen, in screen pixels: its top-left corner and size.
struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ScreenRect& a, const ScreenRect& b)
    {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
};

// A window's outer rectangle moved, each way, by the least amount that puts
// it whole on the area, or to the area's edge where it is larger than the
// area; one that already lies whole on it stays as it is.
inline ScreenRect WholeOnArea(const ScreenRect& window, const ScreenRect& area)
{
    auto along = [](int start, int size, int areaStart, int areaSize) {
        return size >= areaSize ? areaStart : std::clamp(start, areaStart, areaStart + areaSize - size);
    };
    return {along(window.x, window.w, area.x, area.w), along(window.y, window.h, area.y, area.h), window.w, window.h};
}

}  // namespace vcl_internal
