// Reads a focus ring off two pictures of the same pixels (0xRRGGBB, row by
// row), taken without the focus and with it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

// The contrast of two colours, as the web's guidelines reckon it (1 to 21).
inline double Contrast(unsigned long a, unsigned long b)
{
    auto luminance = [](unsigned long c) {
        const double weight[3] = {0.2126, 0.7152, 0.0722};
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            double v = ((c >> (16 - 8 * i)) & 0xFF) / 255.0;
            v = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            sum += weight[i] * v;
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether a pixel changed by at least 3:1, as a focus indicator must.
inline bool RingChanged(const std::vector<unsigned long>& unfocused, const std::vector<unsigned long>& focused,
                        int pictureWidth, int x, int y)
{
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(pictureWidth) + static_cast<size_t>(x);
    return i < unfocused.size() && i < focused.size() && Contrast(unfocused[i], focused[i]) >= 3;
}

// The ring's width on each side of a box of the pictures (left, right, top,
// bottom): how many pixels changed in a run from that side inwards, along
// the box's middle row and column.
inline std::array<int, 4> RingWidths(const std::vector<unsigned long>& unfocused,
                                     const std::vector<unsigned long>& focused, int pictureWidth, int x, int y, int w,
                                     int h)
{
    auto run = [&](int fromX, int fromY, int dx, int dy) {
        int n = 0;
        while (n < std::min(w, h) / 2 && RingChanged(unfocused, focused, pictureWidth, fromX + n * dx, fromY + n * dy))
            ++n;
        return n;
    };
    const int midX = x + w / 2, midY = y + h / 2;
    return {run(x, midY, 1, 0), run(x + w - 1, midY, -1, 0), run(midX, y, 0, 1), run(midX, y + h - 1, 0, -1)};
}
