// The X display and its density: opened when the first window is made, with
// the toolkit's look and the plain label type set up, X errors survived.
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <clocale>
#include <cmath>
#include <cstdio>

#include "vcl_internal.h"

namespace vcl_internal {
namespace {

bool displayOpen = false;
int screenPixelsPerInch = 96;

void DrawPlainLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align)
{
    fl_font(label->font, label->size);
    fl_color(label->color);
    fl_draw(label->value, x, y, w, h, align, label->image, 0);
}

void MeasurePlainLabel(const Fl_Label* label, int& w, int& h)
{
    fl_font(label->font, label->size);
    fl_measure(label->value, w, h, 0);
}

// An X protocol error (such as the server refusing to free a double-buffer
// that went with its window) is reported and survived, as the toolkit's own
// opening arranges; Xlib's default handler would end the program.
int ReportXError(Display* display, XErrorEvent* error)
{
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d.%d)\n", Application ? TextToUtf8(Application->Title).c_str() : "",
                 text, error->request_code, error->minor_code);
    return 0;
}

// The Xft.dpi resource a desktop sets, else what the screen's size gives.
int ReadPixelsPerInch(Display* display)
{
    int ppi = 0;
    if (const char* dpi = XGetDefault(display, "Xft", "dpi"))
        ppi = static_cast<int>(std::lround(std::atof(dpi)));
    if (ppi <= 0) {
        int mm = DisplayWidthMM(display, fl_screen);
        if (mm > 0)
            ppi = static_cast<int>(std::lround(DisplayWidth(display, fl_screen) * 25.4 / mm));
    }
    return ppi > 0 ? ppi : 96;
}

}  // namespace

bool DisplayOpen() { return displayOpen; }

void OpenDisplay()
{
    if (displayOpen)
        return;
    // As the toolkit's own opening does, so that typed text follows the locale.
    setlocale(LC_CTYPE, "");
    XSetLocaleModifiers("");
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        throw Exception(name && *name ? "Cannot open the X display " + AnsiString(name)
                                      : AnsiString("Cannot open the X display: DISPLAY is not set"));
    }
    XSetErrorHandler(ReportXError);
    fl_open_display(display);
    displayOpen = true;
    // The windows' class is the program's name, not the toolkit's, so that a
    // desktop tells the programs apart and finds each one's desktop entry.
    if (Application && !Application->Title.empty())
        Fl_Window::default_xclass(Application->Title.c_str());

    screenPixelsPerInch = ReadPixelsPerInch(display);

    Fl::set_labeltype(PlainLabel, DrawPlainLabel, MeasurePlainLabel);
    Fl::scheme("gtk+");
    Fl::background(240, 240, 240);  // the button-face colour
    Fl::visible_focus(1);
}

}  // namespace vcl_internal

int ScreenPixelsPerInch() { return vcl_internal::screenPixelsPerInch; }
