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

// --- the keyboard (keyboard.cpp) ---

// Whether a control is a picture that answers a click (a game's cell): it
// takes the focus, and Space or Enter plays it as a click does.
bool AnswersClick(const TControl& control);
// The order the focus goes round in on Tab: the controls in tab order, then
// the pictures that answer a click, which have no tab order of their own, in
// the order they came.
std::vector<TControl*> FocusOrder(const std::vector<TControl*>& inTabOrder);
// The controls in the order Tab (Shift+Tab: back) tries them from `from`
// (nullptr: from none), round the focus order and ending with `from`: the
// first that can take the focus now gets it.
std::vector<TControl*> TabCandidates(const std::vector<TControl*>& focusOrder, const TControl* from, bool back);

// A rectangle, in a window's pixels.
struct Box {
    int x, y, w, h;
};
// The part of a box that shows under the boxes drawn over it: cut at each of
// its edges that one of them covers along the edge's whole length.
Box ShownPart(Box box, const std::vector<Box>& over);
// The focus ring of a picture: a dark frame at the edge of the part that
// shows and a light one inside it, each `width` pixels, so that one of them
// stands out against any picture.
struct FocusRing {
    Box outer, inner;  // the dark frame's and the light frame's outer edges
    int width;
};
FocusRing FocusRingOf(const TForm& form, Box shown);
// The four sides of a frame `width` pixels wide inside a box.
std::vector<Box> FrameSides(Box box, int width);

// --- what a screen reader reads (picture_names.cpp) ---

// The name of a picture that answers a click, in Polish: where it lies among
// the form's other such pictures (their row and column, counted by their
// distinct tops and lefts) and what it shows, told by the name of the file
// it was read from ("img/o.bmp": a nought).
AnsiString PictureName(Box place, const std::vector<Box>& cells, const AnsiString& file);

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
