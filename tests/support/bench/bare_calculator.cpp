// The calculator's window written straight on FLTK, with no layer: the
// baseline for the start-up measurement (same window, controls and look).
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>

// Sets FLTK's look, builds a fixed-size window of one inactive input field and a table of buttons,
// centres it and runs the event loop until the window is closed.
int main()
{
    fl_open_display();
    Fl::scheme("gtk+");
    Fl::background(240, 240, 240);
    // Set before the controls are made, since each FLTK widget takes its label size from this when
    // it is constructed.
    FL_NORMAL_SIZE = 11;
    auto* window = new Fl_Double_Window(324, 256, "Kalkulator");
    auto* display = new Fl_Input(16, 48, 273, 21);
    display->textsize(11);
    display->deactivate();
    struct Key {
        int x, y, w, h;
        const char* caption;
    } const keys[] = {{8, 80, 75, 25, "7"},    {248, 176, 65, 25, "+"}, {8, 112, 75, 25, "4"},   {88, 80, 75, 25, "8"},
                      {8, 144, 75, 25, "1"},   {168, 144, 75, 25, "3"}, {168, 112, 75, 25, "6"}, {88, 144, 75, 25, "2"},
                      {88, 176, 75, 25, "0"},  {248, 144, 65, 25, "-"}, {248, 112, 65, 25, "x"}, {248, 80, 65, 25, ":"},
                      {88, 112, 75, 25, "5"},  {168, 80, 75, 25, "9"},  {248, 208, 65, 33, "="}, {8, 176, 73, 25, "C"},
                      {168, 176, 73, 25, ","}, {80, 16, 75, 25, "ON"},  {168, 16, 75, 25, "OFF"}};
    // The window's constructor made it the current group, so each button made before end() is
    // added to it, and it owns them.
    for (const Key& k : keys)
        new Fl_Button(k.x, k.y, k.w, k.h, k.caption);
    window->end();
    window->size_range(324, 256, 324, 256);
    window->position((Fl::w() - 324) / 2, (Fl::h() - 256) / 2);
    window->show();
    return Fl::run();
}
