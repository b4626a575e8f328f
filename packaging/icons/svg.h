// Writes an image as an SVG drawing of its pixels.
#pragma once

#include <string>

#include "image.h"

// An SVG drawing of the image's pixels, one square a pixel (runs of one
// colour along a row joined into one rectangle), drawn with crisp edges so
// that it scales as pixel art. Transparent pixels are left out; pixels are
// either opaque or transparent.
std::string svg_text(const Image& image);
