// Writes a program's MAINICON as a Windows icon file, for its resources.
//   write_ico <file.ico>
// Built with one program's icon unit (mainicon.cpp), which defines MAINICON,
// by the machine's own compiler, also in the cross build for Windows.
#include <fstream>
#include <iostream>
#include <string>

#include "ico.h"
#include "mainicon.h"
#include "xpm.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_ico <file.ico>\n";
        return 2;
    }
    Image icon;
    std::string error;
    std::vector<std::uint8_t> bytes;
    if (!image_from_xpm(MAINICON, icon, error) || (bytes = ico_bytes(icon, error)).empty()) {
        std::cerr << "write_ico: MAINICON: " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "write_ico: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
