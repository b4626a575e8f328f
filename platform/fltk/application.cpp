// The application on FLTK: the program's name, waiting for events, and the
// program's icon.
#include <FL/Fl_Pixmap.H>

#include <unistd.h>
#include <memory>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// The program's icon as a toolkit image, made once.
const Fl_RGB_Image* ProgramIcon()
{
    static std::unique_ptr<Fl_RGB_Image> image;
    if (image || !ProgramIconXpm())
        return image.get();
    Fl_Pixmap pixmap(ProgramIconXpm());
    if (pixmap.w() <= 0 || pixmap.h() <= 0)
        return nullptr;
    image = std::make_unique<Fl_RGB_Image>(&pixmap);
    return image.get();
}

}  // namespace

namespace vcl_internal {

AnsiString ProgramTitle()
{
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string file = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
    if (file.empty())
        return "";
    file = file.substr(file.find_last_of('/') + 1);
    return file.substr(0, file.find('.'));
}

void SetWindowIcon(Fl_Window* window)
{
    if (const Fl_RGB_Image* icon = ProgramIcon())
        window->icon(icon);
}

bool FormShown(const TForm& form) { return form.Window()->shown(); }

bool HandleEvents()
{
    Fl::wait();
    return true;
}

}  // namespace vcl_internal
