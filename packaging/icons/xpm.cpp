// Reads the XPM text of an icon into an image.
#include "xpm.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>

// The text is read in order: the size line, the colour lines into a map from key character to
// RGBA, then the pixel rows, whose characters are looked up in that map. The first fault ends the
// reading with a message. The image is assigned only after the last row, so on failure the
// caller's image is unchanged.
bool image_from_xpm(const char* const* xpm, Image& image, std::string& error)
{
    int width = 0, height = 0, colours = 0, chars_per_pixel = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars_per_pixel) != 4 || width <= 0 ||
        height <= 0 || width > 1024 || height > 1024 || colours <= 0 || colours > 256) {
        error = "the first line is not \"<width> <height> <colours> <characters a pixel>\"";
        return false;
    }
    if (chars_per_pixel != 1) {
        error = "only one character a pixel is read";
        return false;
    }
    std::map<char, std::array<std::uint8_t, 4>> palette;
    for (int i = 1; i <= colours; ++i) {
        const char* line = xpm[i];
        char value[16] = {};
        unsigned rgb = 0;
        // The key is taken by position and not scanned, so a space can be a key too. The test for
        // an empty line comes first, as line + 1 would lie past its end.
        if (line[0] == '\0' || std::sscanf(line + 1, " c %15s", value) != 1) {
            error = "colour line " + std::to_string(i) + " is not \"<key> c <colour>\"";
            return false;
        }
        // For "#FF8000" the shifts and casts below leave 0xFF, 0x80 and 0x00. A key given twice
        // keeps its last colour.
        if (std::strcmp(value, "None") == 0)
            palette[line[0]] = {0, 0, 0, 0};
        else if (value[0] == '#' && std::strlen(value) == 7 && std::sscanf(value + 1, "%6x", &rgb) == 1)
            palette[line[0]] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                static_cast<std::uint8_t>(rgb), 0xFF};
        else {
            error = "colour line " + std::to_string(i) + " is neither #RRGGBB nor None";
            return false;
        }
    }
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // With 4 colours the first row is xpm[5]. The array carries no length, so the caller must
        // supply every line that the first one promises.
        const char* row = xpm[1 + colours + y];
        if (std::strlen(row) != static_cast<size_t>(width)) {
            error = "pixel row " + std::to_string(y + 1) + " is not " + std::to_string(width) + " characters long";
            return false;
        }
        for (int x = 0; x < width; ++x) {
            auto colour = palette.find(row[x]);
            if (colour == palette.end()) {
                error = "pixel row " + std::to_string(y + 1) + " uses a colour key that is not in the palette";
                return false;
            }
            rgba.insert(rgba.end(), colour->second.begin(), colour->second.end());
        }
    }
    image = Image{width, height, std::move(rgba)};
    return true;
}
