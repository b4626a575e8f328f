// Writes an image as a PNG file.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

// The bytes of a PNG file of the image: 8-bit RGBA, no time stamp and no
// other optional chunk, so the same image always gives the same bytes.
std::vector<std::uint8_t> png_bytes(const Image& image);
