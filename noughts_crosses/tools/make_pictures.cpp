// Draws the game's pictures and writes them as Windows bitmaps (24 bits,
// bottom-up): nic.bmp, o.bmp, x.bmp (100 by 100), osmall.bmp, xsmall.bmp
// (30 by 30). With a second argument it also writes the window icon, 32 by 32
// in 16 colours, as XPM text in the C++ source that defines MAINICON.
//
//   make_pictures noughts_crosses/img [noughts_crosses/mainicon.cpp]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Colour {
    double r, g, b;
};

Colour mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

const Colour paper = {255, 252, 242};  // the cell's inside
const Colour slate = {84, 98, 112};    // the cell's frame
const Colour blue = {30, 136, 229};    // the nought
const Colour red = {229, 57, 53};      // the cross
const Colour shadow = {0, 0, 0};       // laid thinly under both marks

struct Image {
    int width, height;
    std::vector<Colour> pixels;

    Image(int w, int h, Colour fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Colour& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
};

// A shape is a signed distance: negative inside, in pixels.
using Shape = std::function<double(double x, double y)>;

Shape ring(double cx, double cy, double radius, double thickness)
{
    return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - radius) - thickness / 2; };
}

// A stroke with round ends from (ax, ay) to (bx, by).
Shape stroke(double ax, double ay, double bx, double by, double thickness)
{
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - ax - t * dx, y - ay - t * dy) - thickness / 2;
    };
}

Shape cross(double cx, double cy, double half, double thickness)
{
    const Shape a = stroke(cx - half, cy - half, cx + half, cy + half, thickness);
    const Shape b = stroke(cx + half, cy - half, cx - half, cy + half, thickness);
    return [=](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

// Lays a shape over the image, each pixel covered by the share of its 4 by 4
// sample points that fall inside, for smooth edges.
void paint(Image& img, const Shape& shape, Colour colour, double opacity = 1.0)
{
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            int inside = 0;
            for (int sy = 0; sy < 4; sy++)
                for (int sx = 0; sx < 4; sx++)
                    inside += shape(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) <= 0;
            if (inside)
                img.at(x, y) = mix(img.at(x, y), colour, opacity * inside / 16.0);
        }
}

Shape shifted(const Shape& shape, double dx, double dy)
{
    return [=](double x, double y) { return shape(x - dx, y - dy); };
}

// A mark with a soft shadow under it, and a lighter band along its upper
// left edge so that it looks a little rounded.
void mark(Image& img, const Shape& shape, Colour colour, double depth)
{
    paint(img, shifted(shape, depth * 0.6, depth), shadow, 0.18);
    paint(img, shape, colour);
    const Shape light = [=](double x, double y) {
        return std::max(shape(x, y) + depth * 0.8, -shape(x - depth * 1.2, y - depth * 1.2));
    };
    paint(img, light, mix(colour, {255, 255, 255}, 0.35));
}

// An empty cell: paper inside a frame, with a thin line of light inside the frame.
Image cell(int size, int frame)
{
    Image img(size, size, paper);
    for (int y = 0; y < size; y++)
        for (int x = 0; x < size; x++) {
            const int edge = std::min({x, y, size - 1 - x, size - 1 - y});
            if (edge < frame)
                img.at(x, y) = slate;
            else if (edge == frame && frame > 1)
                img.at(x, y) = mix(paper, slate, 0.25);
        }
    return img;
}

bool write_bmp(const std::string& path, Image& img)
{
    const std::uint32_t stride = (img.width * 3 + 3) / 4 * 4;
    const std::uint32_t data = stride * img.height;
    std::vector<unsigned char> b(54 + data, 0);
    auto put = [&](std::size_t at, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; i++)
            b[at + i] = (v >> (8 * i)) & 0xFF;
    };
    b[0] = 'B', b[1] = 'M';
    put(2, b.size(), 4);
    put(10, 54, 4);  // pixel data offset
    put(14, 40, 4);  // BITMAPINFOHEADER
    put(18, img.width, 4);
    put(22, img.height, 4);  // positive: rows bottom-up
    put(26, 1, 2);           // planes
    put(28, 24, 2);          // bits a pixel
    put(34, data, 4);        // image size
    put(38, 3780, 4);        // 96 pixels per inch
    put(42, 3780, 4);
    for (int y = 0; y < img.height; y++)
        for (int x = 0; x < img.width; x++) {
            const Colour c = img.at(x, y);
            const std::size_t at = 54 + std::size_t(img.height - 1 - y) * stride + 3 * x;
            b[at] = std::lround(std::clamp(c.b, 0.0, 255.0));
            b[at + 1] = std::lround(std::clamp(c.g, 0.0, 255.0));
            b[at + 2] = std::lround(std::clamp(c.r, 0.0, 255.0));
        }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), b.size());
    return bool(out);
}

// The icon: a little board with a nought and a cross, reduced to 16 colours.
bool write_icon(const std::string& path)
{
    Image img(32, 32, paper);
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++)
            if (std::min({x, y, 31 - x, 31 - y}) < 1)
                img.at(x, y) = slate;
    // The board spans pixels 2 to 29: three cells of 8 pixels and two lines of 2.
    for (double at : {11.0, 21.0}) {
        paint(img, stroke(at, 3, at, 29, 2), mix(paper, slate, 0.6));
        paint(img, stroke(3, at, 29, at, 2), mix(paper, slate, 0.6));
    }
    paint(img, ring(6, 6, 2.7, 1.9), blue);
    paint(img, cross(16, 16, 2.5, 2.1), red);
    paint(img, cross(26, 6, 2.5, 2.1), red);
    paint(img, ring(26, 26, 2.7, 1.9), blue);

    // Paper, then five steps from paper to each of slate, blue and red.
    std::vector<Colour> palette = {paper};
    for (Colour base : {slate, blue, red})
        for (double t : {0.2, 0.4, 0.6, 0.8, 1.0})
            palette.push_back(mix(paper, base, t));
    const char* const symbols = " 12345abcdeABCDE";  // one character a colour

    std::ofstream out(path);
    out << "// The game's window icon MAINICON: 32 by 32 pixels in 16 colours, as XPM text.\n"
           "// Written by tools/make_pictures.cpp; change that, not this file.\n"
           "#include \"mainicon.h\"\n\n"
           "// clang-format off\n"
           "const char* const MAINICON[] = {\n"
           "    \"32 32 16 1\",\n";
    for (std::size_t i = 0; i < palette.size(); i++) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", int(std::lround(palette[i].r)), int(std::lround(palette[i].g)),
                      int(std::lround(palette[i].b)));
        out << "    \"" << symbols[i] << " c #" << hex << "\",\n";
    }
    for (int y = 0; y < 32; y++) {
        out << "    \"";
        for (int x = 0; x < 32; x++) {
            const Colour c = img.at(x, y);
            std::size_t best = 0;
            double best_distance = 1e9;
            for (std::size_t i = 0; i < palette.size(); i++) {
                const double d =
                    std::pow(c.r - palette[i].r, 2) + std::pow(c.g - palette[i].g, 2) + std::pow(c.b - palette[i].b, 2);
                if (d < best_distance)
                    best = i, best_distance = d;
            }
            out << symbols[best];
        }
        out << (y < 31 ? "\",\n" : "\"\n");
    }
    out << "};\n"
           "// clang-format on\n";
    return bool(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: make_pictures <img folder> [<icon source>]\n";
        return 2;
    }
    const std::string dir = argv[1];

    Image nic = cell(100, 4);
    Image o = cell(100, 4);
    mark(o, ring(50, 50, 27, 13), blue, 3);
    Image x = cell(100, 4);
    mark(x, cross(50, 50, 22, 17), red, 3);
    Image osmall = cell(30, 1);
    mark(osmall, ring(15, 15, 8.5, 4.2), blue, 1);
    Image xsmall = cell(30, 1);
    mark(xsmall, cross(15, 15, 6.5, 5.2), red, 1);

    bool ok = write_bmp(dir + "/nic.bmp", nic) && write_bmp(dir + "/o.bmp", o) && write_bmp(dir + "/x.bmp", x) &&
              write_bmp(dir + "/osmall.bmp", osmall) && write_bmp(dir + "/xsmall.bmp", xsmall);
    if (ok && argc == 3)
        ok = write_icon(argv[2]);
    if (!ok) {
        std::cerr << "make_pictures: cannot write the pictures into " << dir << "\n";
        return 1;
    }
    return 0;
}
