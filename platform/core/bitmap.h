// Windows bitmap files read into plain pixels; no toolkit.
#pragma once

#include <cstddef>
#include <vector>

#include "sysutils.h"

// A decoded picture: 3 bytes a pixel (red, green, blue), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// A file that cannot be opened or read.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A file that is not a bitmap this reader takes, or is damaged.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// Limits that keep a damaged or hostile file from taking all memory.
constexpr std::size_t MaxBitmapFileSize = 64u << 20;  // bytes
constexpr long long MaxBitmapPixels = 1ll << 24;      // width times height

// Reads the file at path (anew on every call) and decodes it.
// Raises EFOpenError when it cannot be read, EInvalidGraphic when it is not a
// valid bitmap; both messages name the file.
Bitmap LoadBitmapFile(const AnsiString& path);

// Decodes a whole bitmap file held in memory; name is used in error messages.
Bitmap DecodeBitmap(const unsigned char* data, std::size_t size, const AnsiString& name);
