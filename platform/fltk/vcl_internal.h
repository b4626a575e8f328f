// What the layer's FLTK files share and the programs never see: the display,
// the plain labels, the font faces, the program's icon, and the toolkit
// widgets that stand behind the public classes.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Widget.H>

#include <cstring>

#include "vcl_core.h"
#include "vcl_fltk.h"

namespace vcl_internal {

// --- the display (display.cpp) ---

// Whether OpenDisplay() has opened the X display.
bool DisplayOpen();

// Our labels are plain text: no "@" symbols, whatever the caption holds.
constexpr Fl_Labeltype PlainLabel = FL_FREE_LABELTYPE;

// --- faces ---

// The faces the programs name, on the fonts a Linux desktop has; no name is
// the design font.
inline Fl_Font FontFace(const char* name)
{
    if (name && (std::strcmp(name, "Courier New") == 0 || std::strcmp(name, "Courier") == 0))
        return FL_COURIER;
    if (name && std::strcmp(name, "Times New Roman") == 0)
        return FL_TIMES;
    return FL_HELVETICA;  // "MS Sans Serif", "Arial", "Tahoma" and the rest
}

// --- the application (application.cpp) ---

// Sets the program's icon on a window.
void SetWindowIcon(Fl_Window* window);

// --- the toolkit widgets behind the controls (controls.cpp, pictures.cpp) ---

// The control a widget stands for.
inline TControl* ControlOf(Fl_Widget* widget) { return static_cast<TControl*>(widget->user_data()); }

// A widget of the given kind at the control's place, scaled to the screen.
template <class Widget>
Widget* PlacedWidget(TForm* form, const TControlSpec& spec)
{
    return new Widget(form->Scale(spec.Left), form->Scale(spec.Top), form->Scale(spec.Width), form->Scale(spec.Height));
}

// A widget's callback that raises its control's OnClick.
void ClickCallback(Fl_Widget* widget, void*);

// A push button: a click, Space or Enter while it has the focus presses it.
class PushButton : public Fl_Button {
public:
    using Fl_Button::Fl_Button;
    int handle(int event) override;
};

// A picture box: draws its picture from the top-left corner, cut at its
// bounds, clicked by the left button. One that answers a click takes the
// focus, shows it by a ring, and Space or Enter clicks it.
class PictureBox : public Fl_Widget {
public:
    PictureBox(int x, int y, int w, int h);
    TPicture* picture = nullptr;

    void draw() override;
    int handle(int event) override;
    // Draws the box again with what lies under and over it.
    void Repaint();
    // Names the box for what it shows, read from the file (the label, which
    // it does not draw).
    void Shows(const AnsiString& file);
    // Tells that a key was let go, wherever the focus is then; 0 for any key,
    // as when a box opens and takes the keys.
    static void Released(int key);

private:
    bool pressed_ = false;  // the left button went down on this box and is still down
    static int heldKey;     // the key that clicked a box and is still down; 0 for none
};

// --- the window of a form (forms.cpp) ---

// The context menu on a right click, the cursor of the control under the
// pointer, and no keys of its own (Escape does not close it).
class FormWindow : public Fl_Double_Window {
public:
    FormWindow(TForm* form, int w, int h);

    int handle(int event) override;
    // The cursor of the topmost enabled control under the pointer.
    void UpdateCursor();
    // Moves the focus as Tab (Shift+Tab: back) does, round the form's focus
    // order from the control that has it; false when none could take it.
    bool MoveFocus(bool back);

private:
    static void CloseRequested(Fl_Widget*, void* form);

    TForm* form_;
    int pointerX_ = 0, pointerY_ = 0;
    bool pointerInside_ = false;
};

}  // namespace vcl_internal
