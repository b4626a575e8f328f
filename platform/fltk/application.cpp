// The application object: its title, creating forms from their descriptions,
// the message loop, the error box, running handlers, and the program's icon.
#include <FL/Fl_Pixmap.H>

#include <unistd.h>
#include <memory>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// The program file's name, up to its first ".".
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

const char* const* programIconXpm = nullptr;

// The program's icon as a toolkit image, made once.
const Fl_RGB_Image* ProgramIcon()
{
    static std::unique_ptr<Fl_RGB_Image> image;
    if (image || !programIconXpm)
        return image.get();
    Fl_Pixmap pixmap(programIconXpm);
    if (pixmap.w() <= 0 || pixmap.h() <= 0)
        return nullptr;
    image = std::make_unique<Fl_RGB_Image>(&pixmap);
    return image.get();
}

TApplication applicationObject;

}  // namespace

namespace vcl_internal {

void Dispatch(const TNotifyEvent& handler, TObject* sender)
{
    if (!handler)
        return;
    try {
        handler(sender);
    } catch (...) {
        Application->HandleException(sender);
    }
}

void SetProgramIcon(const char* const* xpm)
{
    if (!programIconXpm)
        programIconXpm = xpm;
}

void SetWindowIcon(Fl_Window* window)
{
    if (const Fl_RGB_Image* icon = ProgramIcon())
        window->icon(icon);
}

}  // namespace vcl_internal

TApplication* Application = &applicationObject;

TApplication::TApplication() : TComponent(nullptr), Title(ProgramTitle()) {}

TApplication::~TApplication()
{
    MainForm = nullptr;
    Application = nullptr;  // the forms go with the base, and must not look back
}

void TApplication::Initialize() {}

void TApplication::LoadForm(TForm* form, const TFormDescription& description)
{
    OpenDisplay();
    form->Load(description);
    if (!MainForm)
        MainForm = form;
    Dispatch(form->OnCreate, form);
}

void TApplication::Run()
{
    if (!MainForm)
        return;
    terminated_ = false;
    MainForm->Show();
    while (!terminated_ && MainForm && MainForm->Window()->shown())
        Fl::wait();
}

void TApplication::Terminate() { terminated_ = true; }

void TApplication::ShowException(Exception* E)
{
    AnsiString text = E->Message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject*)
{
    if (!std::current_exception())
        return;
    try {
        throw;
    } catch (Exception& e) {
        ShowException(&e);
    } catch (std::exception& e) {
        Exception shown(e.what());
        ShowException(&shown);
    } catch (...) {
        Exception shown("");
        ShowException(&shown);
    }
}
