// Writes an image as a Windows icon file: one 4-bit bitmap with its AND mask.
#include "ico.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

using Colour = std::array<std::uint8_t, 3>;

void put16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, unsigned value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

bool opaque(const Image& image, int x, int y) { return image.pixel(x, y)[3] >= 128; }

Colour colour_at(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace

std::vector<std::uint8_t> ico_bytes(const Image& image, std::string& error)
{
    if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256) {
        error = "an icon is 1 to 256 pixels wide and high";
        return {};
    }
    // The palette: the opaque pixels' colours, sorted, so that the same image
    // always gives the same bytes.
    std::vector<Colour> palette;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (opaque(image, x, y))
                palette.push_back(colour_at(image, x, y));
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    if (palette.size() > 16) {
        error = "more than 16 colours (" + std::to_string(palette.size()) + ")";
        return {};
    }
    const auto used = static_cast<std::ptrdiff_t>(palette.size());
    palette.resize(16, Colour{0, 0, 0});

    // Rows of the colour bitmap (4 bits a pixel) and of the mask (1 bit),
    // each padded to 4 bytes, stored bottom row first.
    const unsigned colour_row = (static_cast<unsigned>(image.width) * 4 + 31) / 32 * 4;
    const unsigned mask_row = (static_cast<unsigned>(image.width) + 31) / 32 * 4;
    const unsigned bitmap_size = 40 + 16 * 4 + (colour_row + mask_row) * static_cast<unsigned>(image.height);

    std::vector<std::uint8_t> out;
    // The file's header and its one entry; 256 is written as 0.
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, 1);  // one image
    out.push_back(static_cast<std::uint8_t>(image.width & 0xff));
    out.push_back(static_cast<std::uint8_t>(image.height & 0xff));
    out.push_back(16);  // colours in the palette
    out.push_back(0);
    put16(out, 1);  // planes
    put16(out, 4);  // bits a pixel
    put32(out, bitmap_size);
    put32(out, 6 + 16);  // where the bitmap starts

    // The bitmap's header: its height counts the colour rows and the mask's.
    put32(out, 40);
    put32(out, static_cast<unsigned>(image.width));
    put32(out, static_cast<unsigned>(image.height) * 2);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // not compressed
    put32(out, (colour_row + mask_row) * static_cast<unsigned>(image.height));
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (const Colour& colour : palette) {
        out.push_back(colour[2]);
        out.push_back(colour[1]);
        out.push_back(colour[0]);
        out.push_back(0);
    }

    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colour_row, 0);
        for (int x = 0; x < image.width; ++x) {
            if (!opaque(image, x, y))
                continue;
            auto index =
                std::lower_bound(palette.begin(), palette.begin() + used, colour_at(image, x, y)) - palette.begin();
            row[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(mask_row, 0);
        for (int x = 0; x < image.width; ++x)
            if (!opaque(image, x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}
