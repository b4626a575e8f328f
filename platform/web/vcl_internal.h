// What the layer's web files share and the programs never see: the page's
// elements behind the controls and windows, and the events the page queues.
#pragma once

#include <emscripten.h>

#include <vector>

#include "vcl_core.h"
#include "vcl_web.h"

namespace vcl_internal {

// --- the page's elements (controls.cpp, forms.cpp) ---

// A new element's number, with the object it stands for: a control or a form.
int Register(TComponent* component);
void Unregister(int id);
// The control or form of an element; nullptr once it is gone.
TComponent* ComponentOf(int id);
// A new control's element of a kind ("edit", "button", "label", "image"),
// which AttachWidget numbers and makes on the page.
vcl_web::Element* NewElement(const char* kind);
// A form's controls, in the order they were made.
std::vector<TControl*> ControlsOf(const TForm* form);

// --- the events the page queues (application.cpp) ---
enum EventKind {
    ClickEvent = 1,    // a control: a button pressed, a picture clicked
    MenuEvent = 2,     // a form: its context menu asked for at x, y
    CloseEvent = 3,    // a form: its close button
    ChangedEvent = 4,  // a control: the user changed an edit box's text
};

// A form's window: its element and whether it is on the page.
class FormWindow : public vcl_web::Element {
public:
    bool shown = false;
};
inline const FormWindow* FormWindowOf(const TForm& form) { return static_cast<const FormWindow*>(form.Window()); }

// --- the page (display.cpp) ---

// Whether the program runs in a page, which its windows can show in.
bool DisplayOpen();

// The CSS font face of a face the programs name; nullptr is the design font.
inline const char* FontFace(const char* name) { return name ? name : DesignFont.Name; }

}  // namespace vcl_internal
