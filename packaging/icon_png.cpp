// Writes a program's MAINICON as a PNG file, for the desktop's icon theme.
// Built with the program's icon unit alone (mainicon.cpp), without the layer.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "mainicon.h"

// The icon's pixels as RGBA rows, from XPM text of one character a pixel
// with colours written "#RRGGBB" or "None".
static bool xpm_pixels(const char* const* xpm, int& width, int& height, std::vector<unsigned char>& rgba)
{
    int colours = 0, chars_per_pixel = 0;
    // The first string reads like "32 32 16 1": width, height, number of colours, characters per
    // pixel. The 256 limit keeps the later size arithmetic small.
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars_per_pixel) != 4 ||
        chars_per_pixel != 1 || width <= 0 || height <= 0 || width > 256 || height > 256)
        return false;
    std::map<char, std::array<unsigned char, 4>> palette;
    for (int i = 1; i <= colours; ++i) {
        // The key is taken by position because it may be a space. The searches start after it, so
        // a key of '#' is not taken for the start of a colour.
        const char* line = xpm[i];
        unsigned rgb = 0;
        if (std::strstr(line + 1, "None"))
            palette[line[0]] = {0, 0, 0, 0};
        else if (const char* hash = std::strchr(line + 1, '#'); hash && std::sscanf(hash + 1, "%6x", &rgb) == 1)
            palette[line[0]] = {static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                                static_cast<unsigned char>(rgb), 0xFF};
        else
            return false;
    }
    for (int y = 0; y < height; ++y) {
        // Pixel rows follow the header and the colour lines: with 16 colours, row 0 is xpm[17].
        const char* row = xpm[1 + colours + y];
        // An exact length keeps row[x] inside the string and gives each row width * 4 bytes, which
        // main relies on when it slices rgba.
        if (std::strlen(row) != static_cast<size_t>(width))
            return false;
        for (int x = 0; x < width; ++x) {
            auto colour = palette.find(row[x]);
            if (colour == palette.end())
                return false;
            // Pixels are appended, so the caller must pass rgba in empty.
            rgba.insert(rgba.end(), colour->second.begin(), colour->second.end());
        }
    }
    return true;
}

// The CRC that PNG chunks use. Inverting on entry and exit lets an earlier result be passed as crc
// to continue over more bytes.
static uint32_t crc32(const unsigned char* bytes, size_t size, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // The subtraction yields all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Most significant byte first, as PNG and the zlib checksum need: 32 becomes 00 00 00 20.
static void put32(std::vector<unsigned char>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(value >> shift));
}

static void chunk(std::vector<unsigned char>& png, const char* type, const std::vector<unsigned char>& data)
{
    // The length counts the data alone, while the CRC also covers the four type letters, hence the
    // joined body.
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks: the icon is only 4 KiB.
static std::vector<unsigned char> zlib_stored(const std::vector<unsigned char>& raw)
{
    std::vector<unsigned char> out = {0x78, 0x01};
    size_t at = 0;
    // The body runs once even for empty input, since the stream needs a final block.
    do {
        // A stored block's length field has 16 bits. A 32 by 32 icon gives 32 * 129 = 4128 bytes,
        // so one block.
        size_t length = std::min<size_t>(raw.size() - at, 65535);
        bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        // Length, then its complement, both low byte first: 4128 is written 20 10 DF EF.
        out.push_back(length & 0xFF);
        out.push_back(length >> 8);
        out.push_back(~length & 0xFF);
        out.push_back((~length >> 8) & 0xFF);
        out.insert(out.end(), raw.begin() + at, raw.begin() + at + length);
        at += length;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes. The modulus keeps both sums below 65536, so they pack
    // into one 32-bit value.
    uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(out, (b << 16) | a);
    return out;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.png>\n", argv[0]);
        return 2;
    }
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    if (!xpm_pixels(MAINICON, width, height, rgba)) {
        std::fprintf(stderr, "%s: the icon is not XPM text of one character a pixel\n", argv[0]);
        return 1;
    }
    std::vector<unsigned char> raw;  // each row: a filter byte of 0, then its RGBA pixels
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * width * 4, rgba.begin() + (y + 1) * width * 4);
    }
    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, RGBA
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlib_stored(raw));
    chunk(png, "IEND", {});

    std::FILE* file = std::fopen(argv[1], "wb");
    // Closing flushes buffered bytes, so a full disk may show only there; its result counts as
    // part of the write.
    if (!file || std::fwrite(png.data(), 1, png.size(), file) != png.size() || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
