// The icon writer's pieces: reading XPM text, drawing at other sizes, the
// SVG of the pixels, and the Windows icon file.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include <zlib.h>

#include "ico.h"
#include "png.h"
#include "scale.h"
#include "svg.h"
#include "xpm.h"

namespace {

using Pixel = std::array<int, 4>;

// The channels are widened to int, so that a failed comparison prints them as numbers rather than
// as characters.
Pixel at(const Image& image, int x, int y)
{
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// 4 by 2: a red and a transparent column pair, then a white and black pair.
const char* const kSmall[] = {
    "4 2 4 1", ". c None", "r c #FF0000", "w c #FFFFFF", "k c #000000", "r.wk", "r.wk",
};

// This uses EXPECT because gtest's ASSERT macros return without a value, which a function
// returning an Image cannot do. If the text is refused, the test goes on with an empty image.
Image small()
{
    Image image;
    std::string error;
    EXPECT_TRUE(image_from_xpm(kSmall, image, error)) << error;
    return image;
}

TEST(Xpm, ReadsColoursAndTransparency)
{
    Image image = small();
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(at(image, 0, 1), (Pixel{255, 0, 0, 255}));
    // "None" gives four zero bytes, so only the alpha tells it from the black pixel checked next.
    EXPECT_EQ(at(image, 1, 0), (Pixel{0, 0, 0, 0}));
    EXPECT_EQ(at(image, 3, 1), (Pixel{0, 0, 0, 255}));
}

TEST(Xpm, SaysWhyItRefusesText)
{
    struct Case {
        std::array<const char*, 4> xpm;
        const char* reason;
    };
    // Each case gets past the checks that come before the one it names, so it fails for that
    // reason alone. The first has two numbers where four are needed; the second stops at the key
    // length, before its colour line is read. The empty last string only fills the array.
    const Case cases[] = {
        {{"2 1", "a c #000000", "aa", ""}, "the first line"},
        {{"2 1 1 2", "aa c #000000", "aaaa", ""}, "one character a pixel"},
        {{"2 1 1 1", "a c red", "aa", ""}, "neither #RRGGBB nor None"},
        {{"2 1 1 1", "a #000000", "aa", ""}, "is not \"<key> c <colour>\""},
        {{"2 1 1 1", "a c #000000", "aaa", ""}, "pixel row 1 is not 2 characters long"},
        {{"2 1 1 1", "a c #000000", "ab", ""}, "not in the palette"},
    };
    for (const Case& c : cases) {
        Image image;
        std::string error;
        EXPECT_FALSE(image_from_xpm(c.xpm.data(), image, error)) << c.xpm[0] << " / " << c.xpm[1];
        // Only a part of the message is looked for, so the words around it may change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(Scale, WholeNumberEnlargementRepeatsEachPixel)
{
    Image image = small();
    Image big = scaled(image, 12, 6);
    // 12 by 6 is three times 4 by 2, so new columns 0 to 2 must all show old column 0, which is
    // what x / 3 gives.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(at(big, x, y), at(image, x / 3, y / 3)) << x << "," << y;
}

TEST(Scale, HalvingAveragesBlocksWeightedByOpacity)
{
    // Each new pixel covers a block of 2 by 2 old ones. On the left, two of the four are opaque:
    // 255 * 2 / 4 = 127.5, which rounds to alpha 128. The red is divided by the summed opacity and
    // not by the block's area, so it stays 255.
    Image half = scaled(small(), 2, 1);
    // Red beside transparent stays pure red, half covered; it does not darken.
    EXPECT_EQ(at(half, 0, 0), (Pixel{255, 0, 0, 128}));
    // White beside black: mid grey, opaque.
    EXPECT_EQ(at(half, 1, 0), (Pixel{128, 128, 128, 255}));
}

TEST(Scale, OneAndAHalfTimesSharesEdgePixelsAndKeepsTheWholeOpaque)
{
    // White and black, 2 by 1, drawn 3 by 1: the middle pixel is half of each.
    const char* const xpm[] = {"2 1 2 1", "w c #FFFFFF", "k c #000000", "wk"};
    Image image;
    std::string error;
    ASSERT_TRUE(image_from_xpm(xpm, image, error)) << error;
    // On a grid of 6 units each old pixel is 3 wide and each new one 2. The middle one spans units
    // 2 to 4, one unit in white and one in black, so 127.5 rounds to 128. The weights still add up
    // to the full area, which keeps alpha at 255.
    Image wider = scaled(image, 3, 1);
    EXPECT_EQ(at(wider, 0, 0), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(at(wider, 1, 0), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(at(wider, 2, 0), (Pixel{0, 0, 0, 255}));
}

TEST(Png, PixelsComeBackFromTheCompressedData)
{
    Image image = scaled(small(), 8, 4);
    std::vector<std::uint8_t> png = png_bytes(image);
    ASSERT_EQ(png_bytes(image), png) << "the same image gives other bytes";
    // Signature, then IHDR (8 + 13 + 4 bytes), then one IDAT.
    ASSERT_GT(png.size(), 41u);
    // The IDAT chunk starts after the 8 signature bytes and the 25 of IHDR. Its length is 4 bytes,
    // highest first, then come 4 bytes of type, so the compressed data begins at idat + 8. The
    // size check above makes sure that length and type can be read.
    const std::uint8_t* idat = png.data() + 8 + 25;
    uLong length = (uLong{idat[0]} << 24) | (uLong{idat[1]} << 16) | (uLong{idat[2]} << 8) | idat[3];
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(idat + 4), 4), "IDAT");
    // Four rows, each a filter byte and 8 pixels of 4 bytes, make 4 * 33 = 132 bytes.
    std::vector<std::uint8_t> raw(4 * (1 + 8 * 4));
    // uncompress takes the buffer's size here and puts the number of bytes it wrote in its place,
    // so the check after the call catches data that is too short.
    uLongf raw_size = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &raw_size, idat + 8, length), Z_OK);
    ASSERT_EQ(raw_size, raw.size());
    for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(raw[y * 33], 0) << "row " << y << " is filtered";
        EXPECT_TRUE(std::equal(raw.begin() + y * 33 + 1, raw.begin() + (y + 1) * 33, image.pixel(0, y))) << "row " << y;
    }
}

TEST(Svg, DrawsEachRunOfOneColourAsOneRectangleAndLeavesOutTransparency)
{
    std::string svg = svg_text(small());
    EXPECT_NE(svg.find("viewBox=\"0 0 4 2\" shape-rendering=\"crispEdges\""), std::string::npos) << svg;
    // The rectangles must follow each other directly, so the step from x 0 to x 2 shows that
    // nothing was written for the transparent pixel.
    const std::string rows =
        "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#FF0000\"/>\n"
        "<rect x=\"2\" y=\"0\" width=\"1\" height=\"1\" fill=\"#FFFFFF\"/>\n"
        "<rect x=\"3\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n"
        "<rect x=\"0\" y=\"1\" width=\"1\" height=\"1\" fill=\"#FF0000\"/>\n";
    EXPECT_NE(svg.find(rows), std::string::npos) << svg;

    const char* const xpm[] = {"3 1 1 1", "g c #00FF00", "ggg"};
    Image line;
    std::string error;
    ASSERT_TRUE(image_from_xpm(xpm, line, error)) << error;
    // The closing tag right after a rectangle of width 3 shows that no further one follows it.
    EXPECT_NE(svg_text(line).find("<rect x=\"0\" y=\"0\" width=\"3\" height=\"1\" fill=\"#00FF00\"/>\n</svg>\n"),
              std::string::npos);
}

TEST(Ico, HoldsOneFourBitBitmapWithItsPaletteAndMask)
{
    std::string error;
    std::vector<std::uint8_t> ico = ico_bytes(small(), error);
    // File header, directory entry, bitmap header, 16 palette entries of 4 bytes, then for each of
    // the two rows 4 bytes of colours and 4 of mask: 142 in all. Four pixels need only 2 bytes of
    // colours or 1 of mask, but bitmap rows are padded to 4 bytes.
    ASSERT_EQ(ico.size(), 6u + 16 + 40 + 64 + 2 * (4 + 4)) << error;
    // Numbers in an icon file are stored lowest byte first.
    auto u16 = [&](std::size_t at) { return ico[at] | ico[at + 1] << 8; };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    EXPECT_EQ(u16(2), 1) << "an icon";
    EXPECT_EQ(u16(4), 1) << "one image";
    EXPECT_EQ(ico[6], 4);
    EXPECT_EQ(ico[7], 2);
    EXPECT_EQ(u16(12), 4) << "bits a pixel";
    // The bitmap starts at 22, after the 6-byte header and the 16-byte entry, and its size counts
    // all that follows, here 120 bytes.
    EXPECT_EQ(u32(14), static_cast<int>(ico.size()) - 22);
    EXPECT_EQ(u32(18), 22);
    EXPECT_EQ(u32(22 + 8), 4) << "the bitmap's height counts the mask";
    // Palette (blue, green, red, 0), sorted: black, red, white.
    const std::size_t palette = 22 + 40;
    EXPECT_EQ(u32(palette), 0x000000);
    // Red is the third byte of an entry, so read lowest byte first it lands in bits 16 to 23.
    EXPECT_EQ(u32(palette + 4), 0xFF0000);
    EXPECT_EQ(u32(palette + 8), 0xFFFFFF);
    // Each row "r.wk" as indexes 1, -, 2, 0 (the transparent pixel 0), then
    // the mask with only the second pixel set.
    const std::size_t colours = palette + 64;
    // Two pixels share a byte, the left one in the high four bits: indexes 1 and 0 give 0x10, then
    // 2 and 0 give 0x20.
    EXPECT_EQ(ico[colours], 0x10);
    EXPECT_EQ(ico[colours + 1], 0x20);
    // The mask follows both colour rows, 8 bytes on. Its highest bit is the leftmost pixel, so the
    // second pixel is 0x40.
    EXPECT_EQ(ico[colours + 8], 0x40);
    EXPECT_EQ(ico[colours + 12], 0x40);
}

TEST(Ico, RefusesMoreThanSixteenColours)
{
    Image image;
    image.width = 17;
    image.height = 1;
    // Seventeen opaque pixels with red from 0 to 16 give one colour more than the palette can
    // hold.
    for (int x = 0; x < 17; ++x)
        image.rgba.insert(image.rgba.end(), {static_cast<std::uint8_t>(x), 0, 0, 255});
    std::string error;
    EXPECT_TRUE(ico_bytes(image, error).empty());
    EXPECT_NE(error.find("more than 16 colours"), std::string::npos) << error;
}

}  // namespace
