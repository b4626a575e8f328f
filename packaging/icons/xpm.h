// Reads the XPM text of an icon into an image.
#pragma once

#include <string>

#include "image.h"

// XPM text of one character a pixel, colours written "#RRGGBB" or "None"
// (transparent). On failure returns false and says why in error.
bool image_from_xpm(const char* const* xpm, Image& image, std::string& error);
