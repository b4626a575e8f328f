// The layer's message box as a toolkit window, for the layer itself and for
// tests that find an open box (Fl::modal()) to read it and press its button.
#pragma once

#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>

#include "sysutils.h"

class TMessageBoxWindow : public Fl_Double_Window {
public:
    TMessageBoxWindow(const AnsiString& text, const AnsiString& caption, bool stopIcon);

    // Shows the box modally, centred on the screen, and returns when it is closed.
    void Run();

    const AnsiString& Text() const { return text_; }
    const AnsiString& Caption() const { return caption_; }
    bool StopIcon() const { return stopIcon_; }
    Fl_Button* OkButton() const { return ok_; }

private:
    AnsiString text_;
    AnsiString caption_;
    bool stopIcon_;
    Fl_Button* ok_ = nullptr;
};
