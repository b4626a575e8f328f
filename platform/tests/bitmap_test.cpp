// The bitmap reader: good files of every kind it takes, written here, and
// damaged ones, each of which must end in the right error and nothing worse.
#include "bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Bytes = std::vector<unsigned char>;

// The defaulted comparison lets std::find look a colour up in a palette and lets the tests compare
// whole pixel vectors. All three channels must match.
struct Rgb {
    unsigned char r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A small picture with colours every format can hold exactly; 5 wide so
// that every bit depth needs row padding, and no two rows alike.
struct Picture {
    int width, height;
    std::vector<Rgb> pixels;  // rows from the top
};

Picture six_colours()
{
    // Row y starts 2y places further along the list: row 0 uses colours 0 to 4, row 1 runs 2, 3,
    // 4, 5, 0 and row 2 runs 4, 5, 0, 1, 2. All six colours therefore occur, and encode meets them
    // in list order, so a pixel's palette index equals its place in this list.
    const Rgb colours[6] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {255, 255, 0}};
    Picture p{5, 3, {}};
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            p.pixels.push_back(colours[(x + 2 * y) % 6]);
    return p;
}

Picture two_colours()
{
    // The test is x * (y + 1) % 3, which is 0 for every x when y is 2, so the bottom row is all
    // dark blue and a vertical flip shows. Eleven pixels at 1 bit spill into a second byte, which
    // covers the step from byte to byte.
    Picture p{11, 3, {}};
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            p.pixels.push_back((x * y + x) % 3 ? Rgb{255, 255, 255} : Rgb{0, 0, 128});
    return p;
}

// How to write a test file.
struct Format {
    const char* name;
    int bits;
    std::uint32_t compression = 0;  // 0 plain, 3 bit fields
    std::uint32_t header_size = 40;
    bool top_down = false;
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue, for bit fields
    // Also shortens the palette in the file itself, and wins over full_stated when both are set.
    // With it off, encode reserves all 2^bits entries whether or not the header states that
    // number.
    bool colours_used = false;           // write the palette's length, not 0
    bool full_stated = false;            // write the full palette's length (2^bits), not 0
};

// Writes little-endian, as the BMP format requires, and drops anything above 16 bits. The buffer
// must already reach at + 2, since nothing is grown here.
void put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = (v >> 8) & 0xFF;
}

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// Scales each 8-bit channel to the width of its mask, rounding to nearest, and moves it into
// place. For mask 0x07E0 the shift is 5 and the maximum 63, so 255 becomes 63 and lands as 0x07E0.
std::uint32_t pack(const Rgb& c, const std::uint32_t masks[3])
{
    std::uint32_t v = 0;
    const unsigned char channel[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; i++) {
        const std::uint32_t m = masks[i];
        int shift = 0;
        // Looks for the lowest set bit, so a zero mask must not get here: the loop would have
        // nothing to stop at.
        while (!((m >> shift) & 1))
            shift++;
        // Held in 64 bits because channel * max could overflow 32 bits for a mask wider than 24
        // bits.
        const std::uint64_t max = m >> shift;
        v |= std::uint32_t((channel[i] * max + 127) / 255) << shift;
    }
    return v;
}

// Field offsets within the file.
const std::size_t OffBits = 10, HeaderSize = 14, Width = 18, Height = 22, Planes = 26, BitCount = 28, Compression = 30,
                  ClrUsed = 46;

// Builds a whole file in memory: sizes first, then headers, masks and palette, then the pixels. A
// picture for a palette format may hold at most 2^bits distinct colours, because only that many
// palette entries are reserved.
Bytes encode(const Picture& pic, const Format& f)
{
    std::vector<Rgb> palette;
    if (f.bits <= 8)
        for (const Rgb& c : pic.pixels)
            if (std::find(palette.begin(), palette.end(), c) == palette.end())
                palette.push_back(c);

    // Plain 16-bit and 32-bit files state no masks, so the format's implied ones are filled in for
    // pack: 5-5-5, and blue in the lowest byte.
    std::uint32_t masks[3] = {f.masks[0], f.masks[1], f.masks[2]};
    if (f.compression == 0 && f.bits == 16)
        masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (f.compression == 0 && f.bits == 32)
        masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;

    // A 40-byte header is followed by 12 bytes of masks. The longer headers contain them as
    // fields, so no extra room is needed.
    const std::size_t masks_after = f.compression == 3 && f.header_size == 40 ? 12 : 0;
    const std::size_t palette_entries = f.bits > 8 ? 0 : f.colours_used ? palette.size() : 1u << f.bits;
    // With a 40-byte header and 4 bits, a short palette of six colours puts the pixels at 14 + 40
    // + 24 = 78, and a full one of 16 at 118.
    const std::size_t offset = 14 + f.header_size + masks_after + 4 * palette_entries;
    // Rows are padded to a multiple of 4 bytes. Five pixels of 24 bits are 120 bits, (120 + 31) /
    // 32 is 4 whole words, so a row takes 16 bytes, of which 15 are used.
    const std::size_t stride = (pic.width * f.bits + 31) / 32 * 4;
    // The zero fill matters: it supplies the padding, the unused palette entries and the header
    // fields not set below, and the palette indices are later OR-ed into these bytes.
    Bytes b(offset + stride * pic.height, 0);

    b[0] = 'B', b[1] = 'M';
    put32(b, 2, b.size());
    put32(b, OffBits, offset);
    put32(b, HeaderSize, f.header_size);
    put32(b, Width, pic.width);
    // A negative height marks rows stored from the top. The conversion to unsigned keeps its two's
    // complement bits, so -3 is written as 0xFFFFFFFD.
    put32(b, Height, f.top_down ? -pic.height : pic.height);
    put16(b, Planes, 1);
    put16(b, BitCount, f.bits);
    put32(b, Compression, f.compression);
    put32(b, ClrUsed, f.colours_used ? palette.size() : f.full_stated ? 1u << f.bits : 0);
    // File offset 54 serves both layouts: it is just after a 40-byte header, and it is also where
    // the longer headers keep their mask fields.
    if (f.compression == 3)
        for (int i = 0; i < 3; i++)
            put32(b, 14 + 40 + 4 * i, masks[i]);
    for (std::size_t i = 0; i < palette.size(); i++) {
        const std::size_t at = 14 + f.header_size + 4 * i;
        b[at] = palette[i].b, b[at + 1] = palette[i].g, b[at + 2] = palette[i].r;
    }

    for (int y = 0; y < pic.height; y++) {
        // Bottom-up files store the last row first, so picture row 0 becomes the final row of the
        // file.
        const std::size_t row = offset + stride * (f.top_down ? y : pic.height - 1 - y);
        for (int x = 0; x < pic.width; x++) {
            const Rgb& c = pic.pixels[y * pic.width + x];
            if (f.bits <= 8) {
                const std::size_t index = std::find(palette.begin(), palette.end(), c) - palette.begin();
                const std::size_t bit = x * f.bits;
                // The leftmost pixel takes the highest bits. At 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0; at 1 bit, x = 10 goes to byte 1 with a shift of 5.
                b[row + bit / 8] |= index << (8 - f.bits - bit % 8);
            } else if (f.bits == 24) {
                b[row + 3 * x] = c.b, b[row + 3 * x + 1] = c.g, b[row + 3 * x + 2] = c.r;
            } else if (f.bits == 16) {
                put16(b, row + 2 * x, pack(c, masks));
            } else {
                // Plain 32-bit files get 0xEE in the unused fourth byte, so a reader that let it
                // leak into a colour would fail the comparison. With bit fields that byte may
                // belong to a mask and is left alone.
                put32(b, row + 4 * x, pack(c, masks) | (f.compression == 0 ? 0xEE000000 : 0));
            }
        }
    }
    return b;
}

std::vector<Rgb> pixels_of(const Bitmap& bm)
{
    std::vector<Rgb> v;
    for (std::size_t i = 0; i + 2 < bm.rgb.size(); i += 3)
        v.push_back({bm.rgb[i], bm.rgb[i + 1], bm.rgb[i + 2]});
    return v;
}

// The size is separate from the vector so that a test can offer only the first bytes of a file.
// The name given here must match the prefix that reason() strips.
Bitmap decode(const Bytes& b, std::size_t size) { return DecodeBitmap(b.data(), size, "t.bmp"); }

// Both the decoding and the truncation test run over this table, so a new row is covered by both.
// The 32-bit masks are shifted up a byte from the plain order, so a reader that ignored them would
// return wrong colours.
const Format formats[] = {
    {"24 bits bottom-up", 24},
    {"24 bits top-down", 24, 0, 40, true},
    {"32 bits plain, fourth byte ignored", 32},
    {"32 bits, bit fields after the header", 32, 3, 40, false, {0xFF00, 0xFF0000, 0xFF000000}},
    {"32 bits, V5 header", 32, 0, 124, true},
    {"16 bits plain (5-5-5)", 16},
    {"16 bits, bit fields 5-6-5 in a V4 header", 16, 3, 108, false, {0xF800, 0x07E0, 0x001F}},
    {"16 bits, bit fields after the header, top-down", 16, 3, 40, true, {0x001F, 0x03E0, 0x7C00}},
    {"8 bits, full palette", 8},
    {"8 bits, short palette, V4 header", 8, 0, 108, false, {}, true},
    {"4 bits, short palette, top-down", 4, 0, 40, true, {}, true},
    {"4 bits, full palette", 4},
    {"1 bit", 1},
    // A full palette whose length is written out, as many drawing programs do.
    {"8 bits, 256 colours stated", 8, 0, 40, false, {}, false, true},
    {"4 bits, 16 colours stated", 4, 0, 40, false, {}, false, true},
    {"1 bit, 2 colours stated", 1, 0, 40, false, {}, false, true},
};

// Six colours would not fit the two palette entries of a 1-bit file. The 128 blue of two_colours
// suits palette formats, which keep 8 bits a channel; 5 bits would bring it back as 132.
Picture picture_for(const Format& f) { return f.bits == 1 ? two_colours() : six_colours(); }

TEST(Bitmap, DecodesEveryFormatItTakes)
{
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        const Picture pic = picture_for(f);
        const Bytes b = encode(pic, f);
        const Bitmap bm = decode(b, b.size());
        EXPECT_EQ(bm.width, pic.width);
        EXPECT_EQ(bm.height, pic.height);
        EXPECT_EQ(pixels_of(bm), pic.pixels);
    }
}

TEST(Bitmap, ScalesNarrowChannelsToFullRange)
{
    // One 5-6-5 pixel: red 16 of 31, green 32 of 63, blue 31 of 31.
    Format f{"565", 16, 3, 40, false, {0xF800, 0x07E0, 0x001F}};
    Picture pic{1, 1, {{0, 0, 0}}};
    Bytes b = encode(pic, f);
    // A 1 by 1 row of 16 bits is padded to 4 bytes, so the pixel starts 4 bytes from the end. The
    // exact results are 131.6 for red and 129.5 for green, so the expected 132 and 130 demand
    // rounding, not cutting.
    put16(b, b.size() - 4, (16 << 11) | (32 << 5) | 31);
    EXPECT_EQ(pixels_of(decode(b, b.size())), (std::vector<Rgb>{{132, 130, 255}}));
}

// The error's message without the file name part.
std::string reason(const Bytes& b, std::size_t size)
{
    try {
        // Only EInvalidGraphic is caught. Any other exception leaves this function and fails the
        // test, so a wrong error class cannot pass as a wrong text.
        decode(b, size);
    } catch (const EInvalidGraphic& e) {
        const std::string prefix = "\"t.bmp\" is not a valid bitmap: ";
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix.
        EXPECT_EQ(e.Message.rfind(prefix, 0), 0u) << e.Message;
        return e.Message.substr(prefix.size());
    }
    return "(no error)";
}

TEST(Bitmap, EveryTruncationIsReported)
{
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        const Bytes b = encode(picture_for(f), f);
        EXPECT_EQ(reason(b, 0), "empty file");
        // Each shorter length must give the same error, even one that lacks only row padding or,
        // with a single byte, half the signature. ASSERT stops at the first failure instead of
        // repeating it for hundreds of lengths.
        for (std::size_t n = 1; n < b.size(); n++)
            ASSERT_EQ(reason(b, n), "truncated") << "cut to " << n << " of " << b.size() << " bytes";
    }
}

struct Damage {
    const char* what;
    std::size_t at;
    int width;  // 2 or 4 bytes
    std::uint32_t value;
    const char* reason;
};

TEST(Bitmap, AbsurdFieldsAreRejected)
{
    // Each row changes one field of a good file. Height 0x80000000 has no positive 32-bit
    // counterpart and counts as invalid, while -0x7FFFFFFF can be negated and is merely too large.
    // A width of 1 << 21 over 3 rows is about 6.3 million pixels, so it passes the size limit and
    // fails for lack of data. Offset 58 falls in the palette, which spans 54 to 1077.
    const Damage damages[] = {
        {"signature", 1, 2, 'X', "wrong signature"},
        {"core header", HeaderSize, 4, 12, "unsupported header size 12"},
        {"huge header", HeaderSize, 4, 0xFFFFFFFF, "unsupported header size 4294967295"},
        {"zero width", Width, 4, 0, "invalid width"},
        {"negative width", Width, 4, std::uint32_t(-5), "invalid width"},
        {"zero height", Height, 4, 0, "invalid height"},
        {"most negative height", Height, 4, 0x80000000, "invalid height"},
        {"widest", Width, 4, 0x7FFFFFFF, "image too large"},
        {"tallest, top-down", Height, 4, std::uint32_t(-0x7FFFFFFF), "image too large"},
        {"big but within the pixel cap, with no data", Width, 4, 1 << 21, "truncated"},
        {"planes", Planes, 2, 2, "invalid number of planes"},
        {"no bits", BitCount, 2, 0, "unsupported bit count 0"},
        {"2 bits", BitCount, 2, 2, "unsupported bit count 2"},
        {"64 bits", BitCount, 2, 64, "unsupported bit count 64"},
        {"RLE8", Compression, 4, 1, "unsupported compression (RLE)"},
        {"RLE4", Compression, 4, 2, "unsupported compression (RLE)"},
        {"JPEG", Compression, 4, 4, "unsupported compression 4"},
        {"bit fields with a palette", Compression, 4, 3, "bit fields need 16 or 32 bits a pixel"},
        {"palette too long", ClrUsed, 4, 257, "invalid palette size"},
        {"palette absurd", ClrUsed, 4, 0xFFFFFFFF, "invalid palette size"},
        {"pixels inside the headers", OffBits, 4, 14, "invalid pixel data offset"},
        {"pixels inside the palette", OffBits, 4, 14 + 40 + 4, "invalid pixel data offset"},
        {"pixels beyond the file", OffBits, 4, 0xFFFFFFFF, "truncated"},
    };
    const Bytes good = encode(six_colours(), Format{"8 bits", 8});
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // A fresh copy for each case keeps one damage from hiding another.
        Bytes b = good;
        d.width == 2 ? put16(b, d.at, d.value) : put32(b, d.at, d.value);
        EXPECT_EQ(reason(b, b.size()), d.reason);
    }
}

TEST(Bitmap, BadBitMasksAreRejected)
{
    // The overlapping pair shares bit 0x10000, and the last case puts red at bits 16 to 20,
    // outside a 16-bit pixel.
    const struct {
        const char* what;
        int bits;
        std::uint32_t masks[3];
    } cases[] = {
        {"a zero mask", 32, {0xFF0000, 0, 0xFF}},
        {"overlapping masks", 32, {0xFF0000, 0x1FF00, 0xFF}},
        {"a mask with a gap", 32, {0xFF0000, 0xF0F00, 0xFF}},
        {"a mask beyond 16 bits", 16, {0x1F0000, 0x07E0, 0x001F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is encoded with usable masks and the bad ones are written over them afterwards,
        // because pack cannot work with a zero mask.
        Format f{"", c.bits, 3, 40, false, {0x0F, 0xF0, 0xF00}};
        Bytes b = encode(six_colours(), f);
        for (int i = 0; i < 3; i++)
            put32(b, 14 + 40 + 4 * i, c.masks[i]);
        EXPECT_EQ(reason(b, b.size()), "invalid bit masks");
    }
}

TEST(Bitmap, PaletteIndexBeyondThePaletteIsRejected)
{
    Format f{"4 bits, short palette", 4, 0, 40, false, {}, true};
    Bytes b = encode(six_colours(), f);  // six colours, indices 0 to 5
    // The file is bottom-up with 4-byte rows, so the top row is the last 4 bytes. In its first
    // byte the high half stays index 0 and the low half, the second pixel, becomes 6, one past the
    // last entry.
    b[b.size() - 4] = 0x06;              // second pixel of the top row gets index 6
    EXPECT_EQ(reason(b, b.size()), "palette index out of range");
}

// Files in a folder of this test's own, so that tests can run side by side.
class BitmapFile : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep parallel runs apart.
        dir = ::testing::TempDir() + "bitmap_test_" + std::to_string(::getpid()) + "_" + info->name();
        ::mkdir(dir.c_str(), 0700);
    }

    void TearDown() override
    {
        // Every file name a test creates must be listed here, since rmdir removes only an empty
        // folder. Removing a name that was not created just fails without harm.
        for (const char* f : {"/a.bmp", "/big.bmp", "/pipe.bmp"})
            std::remove((dir + f).c_str());
        ::rmdir(dir.c_str());
    }

    std::string write(const char* name, const Bytes& b, std::size_t size)
    {
        const std::string path = dir + "/" + name;
        // Replaces any earlier content. The temporary stream is closed at the end of this
        // statement, so the bytes are written out before the path is returned. The size must not
        // exceed that of the vector.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), size);
        return path;
    }

    // Returns the message of the expected error class E. An error of another class passes through
    // and fails the test; the text at the end is returned when loading succeeds.
    template <class E>
    std::string message(const std::string& path)
    {
        try {
            LoadBitmapFile(path);
        } catch (const E& e) {
            return e.Message;
        }
        return "(no error of the expected class)";
    }
};

TEST_F(BitmapFile, ReadsTheFileAnewEachTime)
{
    Picture pic = six_colours();
    const std::string path = write("a.bmp", {}, 0);
    EXPECT_EQ(message<EInvalidGraphic>(path), "\"" + path + "\" is not a valid bitmap: empty file");

    const Bytes b = encode(pic, Format{"24", 24});
    write("a.bmp", b, b.size());
    EXPECT_EQ(pixels_of(LoadBitmapFile(path)), pic.pixels);

    // The byte cut off is the padding of the last 16-byte row, so even a file with all its colours
    // present counts as truncated. The changed result for the same path also shows that the
    // earlier success was not kept.
    write("a.bmp", b, b.size() - 1);
    EXPECT_EQ(message<EInvalidGraphic>(path), "\"" + path + "\" is not a valid bitmap: truncated");
}

TEST_F(BitmapFile, MissingOrUnreadableFilesNameTheFile)
{
    // The endings are the C library's own texts for ENOENT and EISDIR.
    EXPECT_EQ(message<EFOpenError>(dir + "/none.bmp"),
              "Cannot open file \"" + dir + "/none.bmp\": No such file or directory");
    EXPECT_EQ(message<EFOpenError>(dir), "Cannot open file \"" + dir + "\": Is a directory");
    // A named pipe with no writer would block a plain open for ever.
    const std::string pipe = dir + "/pipe.bmp";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(message<EFOpenError>(pipe), "Cannot open file \"" + pipe + "\": not a regular file");
}

// The bytes this process has read so far, by any read call (rchar of /proc/self/io).
long long BytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = -1;
    // The file consists of name and number pairs such as "rchar: 1234", so the two extractions
    // stay in step. If it cannot be opened or has no such entry, the result is -1.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

TEST_F(BitmapFile, AFileOverTheCapIsNotRead)
{
    const std::string path = dir + "/big.bmp";
    {
        std::ofstream out(path, std::ios::binary);
        out << "BM";
    }
    // One byte over the limit, the smallest size that must be refused. The block above has closed
    // the stream, so the file exists with its signature before it is lengthened.
    ASSERT_EQ(::truncate(path.c_str(), off_t(MaxBitmapFileSize) + 1), 0);  // sparse: costs no disk
    const long long before = BytesRead();
    // Without this check, a counter that cannot be read would give -1 both times, and the
    // difference of 0 would pass the last test without measuring anything.
    ASSERT_GE(before, 0);
    EXPECT_EQ(message<EInvalidGraphic>(path), "\"" + path + "\" is not a valid bitmap: file too large");
    // The margin of 1 MiB leaves room for small unrelated reads, among them those of /proc/self/io
    // itself.
    EXPECT_LT(BytesRead() - before, 1 << 20) << "refused by its size, not after reading it";
}

}  // namespace
