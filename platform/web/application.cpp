// The application in a page: the program's name, the page's elements and
// the objects they stand for, and the message loop's wait for the page's
// next event, suspended in between (ASYNCIFY).
#include <vector>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// An element's number is its index here. Slots are set to nullptr but not erased, so a number is
// not given out twice, and an event still queued for a deleted control finds nothing instead of a
// newer one.
std::vector<TComponent*> components = {nullptr};  // number 0 stands for nothing

EM_JS(int, ProgramNameLength, (), { return lengthBytesUTF8(VclPage.programName()); });
EM_JS(void, CopyProgramName, (char* out, int size), { stringToUTF8(VclPage.programName(), out, size); });
EM_ASYNC_JS(int, NextEvent, (), { return await VclPage.nextEvent(); });
EM_JS(int, EventX, (), { return VclPage.eventX(); });
EM_JS(int, EventY, (), { return VclPage.eventY(); });
EM_JS(int, EditTextLength, (int id), { return lengthBytesUTF8(VclPage.text(id)); });
EM_JS(void, CopyEditText, (int id, char* out, int size), { stringToUTF8(VclPage.text(id), out, size); });

std::string EditTextOf(int id)
{
    // stringToUTF8 ends its output with a zero byte and counts it in the size, so the buffer is
    // one byte longer than the text and is cut back afterwards: "é" takes 2 bytes, the buffer 3.
    std::string text(EditTextLength(id) + 1, '\0');
    CopyEditText(id, text.data(), int(text.size()));
    text.resize(text.size() - 1);
    return text;
}

}  // namespace

namespace vcl_internal {

int Register(TComponent* component)
{
    components.push_back(component);
    return int(components.size() - 1);
}

void Unregister(int id)
{
    // Number 0 and numbers beyond the table are ignored, so slot 0 stays nullptr.
    if (id > 0 && id < int(components.size()))
        components[id] = nullptr;
}

std::vector<TControl*> ControlsOf(const TForm* form)
{
    std::vector<TControl*> controls;
    // Forms and emptied slots fail the cast and are skipped. The result is a separate list, so a
    // caller may Unregister controls while walking it, as the form's destructor does.
    for (TComponent* component : components)
        if (auto* control = dynamic_cast<TControl*>(component); control && control->GetOwner() == form)
            controls.push_back(control);
    return controls;
}

TComponent* ComponentOf(int id) { return id > 0 && id < int(components.size()) ? components[id] : nullptr; }

AnsiString ProgramTitle()
{
    std::string name(ProgramNameLength() + 1, '\0');
    CopyProgramName(name.data(), int(name.size()));
    name.resize(name.size() - 1);
    return Utf8ToText(name);
}

// A form without a window counts as not shown; the window is tested first because FormWindowOf
// would give a null pointer to read from.
bool FormShown(const TForm& form) { return form.Window() && FormWindowOf(form)->shown; }

bool HandleEvents()
{
    int event = NextEvent();
    // The element's number sits above the low four bits, which hold the EventKind: 35 is 2 * 16 +
    // 3, a CloseEvent for element 2.
    TComponent* target = ComponentOf(event >> 4);
    switch (event & 15) {
    case ClickEvent:
        // Enabled is read when the event is handled, so a click queued before a handler disabled
        // the control is dropped.
        if (auto* control = dynamic_cast<TControl*>(target); control && control->Enabled)
            control->Click();
        break;
    case MenuEvent:
        if (auto* form = dynamic_cast<TForm*>(target); form && form->PopupMenu)
            form->PopupMenu->Popup(EventX(), EventY());
        break;
    case CloseEvent:
        if (auto* form = dynamic_cast<TForm*>(target))
            form->Close();
        break;
    case ChangedEvent:
        // The event carries only the element's number, so the text is fetched from the page here.
        if (auto* edit = dynamic_cast<TEdit*>(target))
            EditText::Typed(*edit, Utf8ToText(EditTextOf(event >> 4)));
        break;
    default:
        break;
    }
    // Unlike the Windows version, which returns false when GetMessageW does, this one has no event
    // that ends the loop.
    return true;
}

}  // namespace vcl_internal
