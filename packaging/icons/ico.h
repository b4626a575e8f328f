// Writes an image as a Windows icon file (.ico), for the programs' MAINICON
// resource on Windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

// The bytes of an .ico file holding the image once, as a 16-colour bitmap
// (the palette of its own colours, each transparent pixel masked out). An
// image of more than 16 opaque colours, or wider or higher than 256 pixels,
// cannot be written so: returns nothing and says why in error.
std::vector<std::uint8_t> ico_bytes(const Image& image, std::string& error);
