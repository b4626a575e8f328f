// Draws a picture at another size, by area averaging.
#include "scale.h"

#include <algorithm>
#include <cstdint>

namespace {

// How much of old pixel i (along one axis) new pixel o covers, in units of
// 1/(old * new) of a pixel: new pixel o spans [o*old, (o+1)*old) and old
// pixel i spans [i*new, (i+1)*new) on a grid of that unit.
std::int64_t overlap(int o, int i, int old_size, int new_size)
{
    std::int64_t start = std::max<std::int64_t>(std::int64_t{o} * old_size, std::int64_t{i} * new_size);
    std::int64_t end = std::min<std::int64_t>(std::int64_t{o + 1} * old_size, std::int64_t{i + 1} * new_size);
    return std::max<std::int64_t>(end - start, 0);
}

// Division rounded to the nearest whole number, for non-negative values.
std::int64_t rounded(std::int64_t numerator, std::int64_t denominator)
{
    return (numerator + denominator / 2) / denominator;
}

}  // namespace

Image scaled(const Image& source, int width, int height)
{
    Image result{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
    const std::int64_t area = std::int64_t{source.width} * source.height;
    for (int y = 0; y < height; ++y) {
        // The old rows this new row covers.
        int first_row = static_cast<int>(std::int64_t{y} * source.height / height);
        int last_row = static_cast<int>((std::int64_t{y + 1} * source.height - 1) / height);
        for (int x = 0; x < width; ++x) {
            int first_column = static_cast<int>(std::int64_t{x} * source.width / width);
            int last_column = static_cast<int>((std::int64_t{x + 1} * source.width - 1) / width);
            std::int64_t alpha = 0, colour[3] = {0, 0, 0};
            for (int sy = first_row; sy <= last_row; ++sy) {
                std::int64_t weight_y = overlap(y, sy, source.height, height);
                for (int sx = first_column; sx <= last_column; ++sx) {
                    std::int64_t weight = weight_y * overlap(x, sx, source.width, width);
                    const std::uint8_t* pixel = source.pixel(sx, sy);
                    alpha += weight * pixel[3];
                    for (int c = 0; c < 3; ++c)
                        colour[c] += weight * pixel[3] * pixel[c];
                }
            }
            std::uint8_t* out = &result.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // The weights of one new pixel add up to the old picture's area.
            out[3] = static_cast<std::uint8_t>(rounded(alpha, area));
            for (int c = 0; c < 3; ++c)
                out[c] = alpha == 0 ? 0 : static_cast<std::uint8_t>(rounded(colour[c], alpha));
        }
    }
    return result;
}
