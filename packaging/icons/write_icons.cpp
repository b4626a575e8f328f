// Writes a program's MAINICON as the desktop's theme icons: a PNG at each
// size of the hicolor theme, and an SVG of its pixels for scalable/.
//   write_icons <theme folder> <icon name>
// Built with one program's icon unit (mainicon.cpp), which defines MAINICON.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "mainicon.h"
#include "png.h"
#include "scale.h"
#include "svg.h"
#include "xpm.h"

namespace fs = std::filesystem;

static const int theme_sizes[] = {16, 24, 32, 48, 64, 128, 256};

static bool write_file(const fs::path& path, const void* bytes, size_t size)
{
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    out.close();
    if (error || !out) {
        std::cerr << "write_icons: cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    if (argc != 3 || argv[2][0] == '\0') {
        std::cerr << "usage: write_icons <theme folder> <icon name>\n";
        return 2;
    }
    const fs::path theme = argv[1];
    const std::string name = argv[2];
    Image icon;
    std::string error;
    if (!image_from_xpm(MAINICON, icon, error)) {
        std::cerr << "write_icons: MAINICON: " << error << "\n";
        return 1;
    }
    if (icon.width != icon.height) {
        std::cerr << "write_icons: MAINICON is not square\n";
        return 1;
    }
    for (int size : theme_sizes) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const auto png = png_bytes(scaled(icon, size, size));
        if (!write_file(theme / folder / "apps" / (name + ".png"), png.data(), png.size()))
            return 1;
    }
    const std::string svg = svg_text(icon);
    if (!write_file(theme / "scalable" / "apps" / (name + ".svg"), svg.data(), svg.size()))
        return 1;
    return 0;
}
