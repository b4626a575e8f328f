// What the layer's own files share on every back end and the programs never
// see: the density arithmetic, the part of a picture to scale, the tab order,
// the program's icon, running a handler, and what each back end supplies to
// the shared parts.
#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

#include "vcl.h"

namespace vcl_internal {

// a * b / c rounded to the nearest, halves away from zero.
inline int MulDiv(int a, int b, int c)
{
    long long p = static_cast<long long>(a) * b;
    long long q = (std::llabs(p) + c / 2) / c;
    return static_cast<int>(p < 0 ? -q : q);
}

// Runs an event handler; an error that escapes it is shown in the error box,
// and the program goes on.
void Dispatch(const TNotifyEvent& handler, TObject* sender);

// The top-left part of a picture of width by height design pixels that can
// show in a box of boxW by boxH screen pixels: its design size, its size at
// the form's density (rounded as the geometry is), and whether that factor is
// whole, when the pixels are repeated rather than smoothed. Scaling only this
// part makes a very large picture cost no more than its box.
struct ScaledPart {
    int w, h;              // design pixels
    int scaledW, scaledH;  // screen pixels
    bool whole;
};
ScaledPart PartToScale(const TForm& form, int width, int height, int boxW, int boxH);

// The controls in tab order: those with a tab order take the slots that such
// controls hold, in that order (equal ones as they came); the others keep theirs.
std::vector<TControl*> InTabOrder(std::vector<TControl*> controls);

// Remembers the program's icon, as XPM text: the first one a form gives.
void SetProgramIcon(const char* const* xpm);
// That icon; nullptr while no form has given one.
const char* const* ProgramIconXpm();

// Records the text the user typed into an edit box, as the back end reads it.
struct EditText {
    static void Typed(TEdit& edit, AnsiString text) { edit.text_ = std::move(text); }
};

// --- supplied by the back end ---

// Opens the display once, reads its density and sets the toolkit up; throws
// an Exception when there is no display to open.
void OpenDisplay();
// The program file's name, up to its first ".".
AnsiString ProgramTitle();
// Sets a control's new widget up as its description says: the control it
// stands for, its font, its caption, whether it is enabled.
void AttachWidget(TControl& control, TForm& form, const TControlSpec& spec);
// Whether the form's window is on the screen.
bool FormShown(const TForm& form);
// Waits for the next events and handles them; false once there will be none.
bool HandleEvents();

}  // namespace vcl_internal
