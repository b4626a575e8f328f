// Draws a picture at another size.
#pragma once

#include "image.h"

// The picture at width by height by area averaging: each new pixel is the
// mean of the old pixels it covers, weighted by how much of each it covers,
// with colours weighted by their opacity. A whole-number enlargement is thus
// plain pixel doubling (nearest neighbour), and halving averages 2 by 2 blocks.
Image scaled(const Image& source, int width, int height);
