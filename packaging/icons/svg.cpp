// Writes an image as an SVG drawing of its pixels.
#include "svg.h"

#include <cstdio>
#include <cstring>

// Each row is cut into runs of pixels whose four channel bytes are equal, and each run that is not
// fully transparent becomes one rectangle a pixel high. x then moves on by the whole run, drawn or
// not. A run ends with its row, so equal rows are still drawn one by one.
std::string svg_text(const Image& image)
{
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(image.width) + "\" height=\"" +
           std::to_string(image.height) + "\" viewBox=\"0 0 " + std::to_string(image.width) + " " +
           std::to_string(image.height) + "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width;) {
            const std::uint8_t* colour = image.pixel(x, y);
            int run = 1;
            // The width is tested first, so that pixel() is not asked for a column past the row's
            // end.
            while (x + run < image.width && std::memcmp(image.pixel(x + run, y), colour, 4) == 0)
                ++run;
            if (colour[3] != 0) {
                // The fixed text takes 53 characters and three numbers of up to 10 digits add 30,
                // so a line and its ending null fit.
                char rect[96];
                std::snprintf(rect, sizeof rect,
                              "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02X%02X%02X\"/>\n", x, y, run,
                              colour[0], colour[1], colour[2]);
                svg += rect;
            }
            x += run;
        }
    }
    svg += "</svg>\n";
    return svg;
}
