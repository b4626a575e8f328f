// A picture file of one colour, for the tests that show pictures.
#pragma once

#include <fstream>
#include <string>

// Writes a 24-bit Windows bitmap of w by h pixels, all of the colour 0xRRGGBB.
inline void WritePlainBitmap(const std::string& path, int w, int h, unsigned long colour)
{
    const int row = (w * 3 + 3) / 4 * 4;
    std::string file(static_cast<size_t>(54 + row * h), '\0');
    auto put = [&](int at, unsigned long value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[static_cast<size_t>(at + i)] = static_cast<char>(value >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, file.size(), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, static_cast<unsigned long>(w), 4);
    put(22, static_cast<unsigned long>(h), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    put(34, static_cast<unsigned long>(row * h), 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            put(54 + y * row + x * 3, colour, 3);  // blue, green, red
    std::ofstream(path, std::ios::binary).write(file.data(), static_cast<std::streamsize>(file.size()));
}
