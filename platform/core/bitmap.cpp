// Windows bitmap files read into plain pixels. Every field is checked before
// it is used, and all sizes are worked out in 64 bits, so a damaged file ends
// in an EInvalidGraphic and never in a wild read or a huge allocation.
#include "bitmap.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void invalid(const AnsiString& name, const std::string& reason)
{
    throw EInvalidGraphic("\"" + name + "\" is not a valid bitmap: " + reason);
}

[[noreturn]] void cannot(const char* what, const AnsiString& path, int error)
{
    throw EFOpenError(std::string(what) + " \"" + path + "\": " + std::generic_category().message(error));
}

// Little-endian fields; the caller has checked that they lie within the data.
std::uint32_t u16(const unsigned char* p) { return p[0] | (p[1] << 8); }

std::uint32_t u32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }

std::int32_t i32(const unsigned char* p) { return static_cast<std::int32_t>(u32(p)); }

// One colour channel given by a bit mask within a pixel value.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t max = 0;  // largest value of the channel, 2^bits - 1

    // Takes a non-empty run of adjacent bits; false for anything else.
    bool set(std::uint32_t m)
    {
        if (m == 0)
            return false;
        mask = m;
        shift = 0;
        while ((m >> shift & 1) == 0)
            ++shift;
        max = m >> shift;
        return (max & (max + 1)) == 0;
    }

    unsigned char scale(std::uint32_t pixel) const
    {
        std::uint64_t v = (pixel & mask) >> shift;
        return static_cast<unsigned char>((v * 255 + max / 2) / max);
    }
};

const std::uint32_t BI_RGB = 0;
const std::uint32_t BI_RLE8 = 1;
const std::uint32_t BI_RLE4 = 2;
const std::uint32_t BI_BITFIELDS = 3;

}  // namespace

Bitmap DecodeBitmap(const unsigned char* data, std::size_t size, const AnsiString& name)
{
    if (size == 0)
        invalid(name, "empty file");
    if (data[0] != 'B' || (size > 1 && data[1] != 'M'))
        invalid(name, "wrong signature");
    if (size < 18)
        invalid(name, "truncated");

    // File header (14 bytes) and the size of the info header after it.
    const std::uint64_t offset = u32(data + 10);
    const std::uint32_t header_size = u32(data + 14);
    if (header_size != 40 && header_size != 108 && header_size != 124)
        invalid(name, "unsupported header size " + std::to_string(header_size));
    if (size < 14 + header_size)
        invalid(name, "truncated");

    const unsigned char* h = data + 14;
    const std::int32_t width = i32(h + 4);
    const std::int32_t raw_height = i32(h + 8);
    const std::uint32_t planes = u16(h + 12);
    const std::uint32_t bits = u16(h + 14);
    const std::uint32_t compression = u32(h + 16);
    const std::uint32_t colours_used = u32(h + 32);

    if (planes != 1)
        invalid(name, "invalid number of planes");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        invalid(name, "unsupported bit count " + std::to_string(bits));
    if (compression == BI_RLE8 || compression == BI_RLE4)
        invalid(name, "unsupported compression (RLE)");
    if (compression != BI_RGB && compression != BI_BITFIELDS)
        invalid(name, "unsupported compression " + std::to_string(compression));
    if (compression == BI_BITFIELDS && bits != 16 && bits != 32)
        invalid(name, "bit fields need 16 or 32 bits a pixel");
    if (width <= 0)
        invalid(name, "invalid width");
    if (raw_height == 0 || raw_height == INT32_MIN)
        invalid(name, "invalid height");
    const bool top_down = raw_height < 0;
    const std::int64_t height = top_down ? -std::int64_t(raw_height) : raw_height;
    if (std::int64_t(width) * height > MaxBitmapPixels)
        invalid(name, "image too large");

    // Colour masks: after a 40-byte header, or inside the larger ones.
    std::uint64_t pos = 14 + header_size;
    Channel red, green, blue;
    if (compression == BI_BITFIELDS) {
        const unsigned char* m = h + 40;
        if (header_size == 40) {
            if (size < pos + 12)
                invalid(name, "truncated");
            m = data + pos;
            pos += 12;
        }
        const std::uint32_t r = u32(m), g = u32(m + 4), b = u32(m + 8);
        if (!red.set(r) || !green.set(g) || !blue.set(b) || (r & g) || (r & b) || (g & b) ||
            (bits == 16 && ((r | g | b) >> 16)))
            invalid(name, "invalid bit masks");
    } else if (bits == 16) {
        red.set(0x7C00), green.set(0x03E0), blue.set(0x001F);
    } else if (bits == 32) {
        red.set(0xFF0000), green.set(0xFF00), blue.set(0xFF);
    }

    // Palette of 4-byte entries (blue, green, red, unused) for up to 8 bits a pixel.
    const unsigned char* palette = nullptr;
    std::uint32_t palette_size = 0;
    if (bits <= 8) {
        const std::uint32_t most = 1u << bits;
        if (colours_used > most)
            invalid(name, "invalid palette size");
        palette_size = colours_used ? colours_used : most;
        if (size < pos + 4ull * palette_size)
            invalid(name, "truncated");
        palette = data + pos;
        pos += 4ull * palette_size;
    }

    // Pixel rows, each padded to a multiple of 4 bytes.
    if (offset < pos)
        invalid(name, "invalid pixel data offset");
    if (offset > size)
        invalid(name, "truncated");
    const std::uint64_t stride = (std::uint64_t(width) * bits + 31) / 32 * 4;
    if (size - offset < stride * height)
        invalid(name, "truncated");

    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = static_cast<int>(height);
    bitmap.rgb.resize(std::size_t(width) * height * 3);
    unsigned char* out = bitmap.rgb.data();
    for (std::int64_t y = 0; y < height; y++) {
        const unsigned char* row = data + offset + stride * (top_down ? y : height - 1 - y);
        for (std::int32_t x = 0; x < width; x++, out += 3) {
            if (bits <= 8) {
                const std::uint64_t bit = std::uint64_t(x) * bits;
                const std::uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                if (index >= palette_size)
                    invalid(name, "palette index out of range");
                const unsigned char* entry = palette + 4 * index;
                out[0] = entry[2], out[1] = entry[1], out[2] = entry[0];
            } else if (bits == 24) {
                const unsigned char* p = row + 3 * std::uint64_t(x);
                out[0] = p[2], out[1] = p[1], out[2] = p[0];
            } else {
                const std::uint32_t pixel =
                    bits == 16 ? u16(row + 2 * std::uint64_t(x)) : u32(row + 4 * std::uint64_t(x));
                out[0] = red.scale(pixel), out[1] = green.scale(pixel), out[2] = blue.scale(pixel);
            }
        }
    }
    return bitmap;
}

Bitmap LoadBitmapFile(const AnsiString& path)
{
#ifdef _WIN32
    // The bytes as they are, with no line ends translated.
    const int fd = ::open(path.c_str(), O_RDONLY | O_BINARY);
#else
    // O_NONBLOCK keeps a named pipe from blocking the open; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
    if (fd < 0)
        cannot("Cannot open file", path, errno);

    struct stat st;
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        cannot("Cannot open file", path, error);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        if (S_ISDIR(st.st_mode))
            cannot("Cannot open file", path, EISDIR);
        throw EFOpenError("Cannot open file \"" + path + "\": not a regular file");
    }
    if (std::uint64_t(st.st_size) > MaxBitmapFileSize) {
        ::close(fd);
        invalid(path, "file too large");
    }

    // Read to the end rather than trust st_size, but never past the cap.
    std::vector<unsigned char> data;
    data.reserve(std::size_t(st.st_size));
    unsigned char chunk[1 << 16];
    bool too_large = false;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            cannot("Cannot read file", path, error);
        }
        if (n == 0)
            break;
        if (data.size() + std::size_t(n) > MaxBitmapFileSize) {
            too_large = true;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    ::close(fd);

    if (too_large)
        invalid(path, "file too large");
    return DecodeBitmap(data.data(), data.size(), path);
}
