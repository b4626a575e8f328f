// The application object: its title, creating forms from their descriptions,
// the error box, running handlers and the program's icon.
#include <exception>

#include "vcl_core.h"

using namespace vcl_internal;

namespace {
// Forms are loaded here, shown, and kept supplied with events. LoadForm makes the first form it
// loads the main one, and Run handles events while that form is on the screen and Terminate has
// not been called. What a handler throws is caught in Dispatch and passes through HandleException
// and ShowException to the message box.
TApplication applicationObject;
const char* const* programIconXpm = nullptr;
}  // namespace

namespace vcl_internal {

void SetProgramIcon(const char* const* xpm)
{
    if (!programIconXpm)
        programIconXpm = xpm;
}

const char* const* ProgramIconXpm() { return programIconXpm; }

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
    // OnCreate comes last, so its handler finds the controls and menu made and MainForm set.
    Dispatch(form->OnCreate, form);
}

void TApplication::Run()
{
    if (!MainForm)
        return;
    terminated_ = false;
    MainForm->Show();
    while (!terminated_ && MainForm && FormShown(*MainForm) && HandleEvents()) {
    }
}

void TApplication::Terminate() { terminated_ = true; }

void TApplication::ShowException(Exception* E)
{
    AnsiString text = E->Message;
    // "Failed" becomes "Failed.", while "Stop!" stays, as '!' sorts below '.'. The casts make
    // letters above 127 count as larger even where char is signed.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject*)
{
    if (!std::current_exception())
        return;
    try {
        // Rethrows the current exception to sort it by type; with none, this would end the
        // program.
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

void ShowMessage(const AnsiString& text) { Application->MessageBox(text, Application->Title, MB_OK); }
