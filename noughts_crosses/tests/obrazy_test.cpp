// The game's pictures as kept in img/: each reads back through the layer's
// bitmap reader at the size its place on the window gives it.
#include "bitmap.h"

#include <gtest/gtest.h>

#include <string>

TEST(Obrazy, EveryPictureLoadsAtItsSize)
{
    const struct {
        const char* file;
        int size;
    } obrazy[] = {{"nic.bmp", 100}, {"o.bmp", 100}, {"x.bmp", 100}, {"osmall.bmp", 30}, {"xsmall.bmp", 30}};
    for (const auto& o : obrazy) {
        SCOPED_TRACE(o.file);
        const Bitmap b = LoadBitmapFile(std::string(IMG_DIR "/") + o.file);
        EXPECT_EQ(b.width, o.size);
        EXPECT_EQ(b.height, o.size);
    }
}
