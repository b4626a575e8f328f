// A picture file of two colours, for the tests that tell which part of a
// picture shows: a block at its top-left corner in a colour of its own.
#pragma once

#include <fstream>
#include <string>

#include "plain_bitmap.h"

// Writes a 24-bit Windows bitmap of w by h pixels in the colour 0xRRGGBB,
// with its top-left blockW by blockH pixels in blockColour.
inline void WriteTwoColourBitmap(const std::string& path, int w, int h, unsigned long colour, int blockW, int blockH,
                                 unsigned long blockColour)
{
    WritePlainBitmap(path, w, h, colour);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    const int row = (w * 3 + 3) / 4 * 4;
    const char pixel[3] = {static_cast<char>(blockColour), static_cast<char>(blockColour >> 8),
                           static_cast<char>(blockColour >> 16)};  // blue, green, red
    for (int y = h - blockH; y < h; ++y)                           // rows are stored bottom-up
        for (int x = 0; x < blockW; ++x) {
            file.seekp(54 + y * row + x * 3);
            file.write(pixel, 3);
        }
}
