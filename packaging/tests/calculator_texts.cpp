// Linked into a pupil's copy of the calculator by its test: once the window
// is shown, presses ON 8 : 0 = as clicks do, then = again, and writes, as the
// toolkit holds them (UTF-8), the window's caption, the display's text and the
// text of the error box that the second = opens:
//   caption: <text>
//   display: <text>
//   box: <text>
// then ends the program (status 0); status 1 when no window came in time.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Window.H>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

Fl_Window* main_window = nullptr;

// The widget of a window for which 'match' holds, searched depth first.
template <typename Match>
Fl_Widget* Find(Fl_Group* group, Match match)
{
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (match(child))
            return child;
        if (Fl_Group* inner = child->as_group())
            if (Fl_Widget* found = Find(inner, match))
                return found;
    }
    return nullptr;
}

void Press(const char* caption)
{
    Fl_Widget* key = Find(main_window, [caption](Fl_Widget* w) {
        return dynamic_cast<Fl_Button*>(w) && w->label() && std::strcmp(w->label(), caption) == 0;
    });
    if (!key) {
        std::printf("no key %s\n", caption);
        std::fflush(stdout);
        std::_Exit(1);
    }
    key->do_callback();
}

void ReadBox(void*)
{
    Fl_Window* box = Fl::modal();
    if (!box) {
        Fl::repeat_timeout(0.1, ReadBox);
        return;
    }
    // The box's text is the label of a widget that is not its button.
    Fl_Widget* text = Find(box, [](Fl_Widget* w) { return !dynamic_cast<Fl_Button*>(w) && w->label(); });
    std::printf("box: %s\n", text ? text->label() : "");
    std::fflush(stdout);
    std::_Exit(0);
}

void Drive(void*)
{
    main_window = Fl::first_window();
    if (!main_window || !main_window->shown()) {
        Fl::repeat_timeout(0.1, Drive);
        return;
    }
    std::printf("caption: %s\n", main_window->label() ? main_window->label() : "");
    for (const char* key : {"ON", "8", ":", "0", "="})
        Press(key);
    auto* display = static_cast<Fl_Input*>(Find(main_window, [](Fl_Widget* w) { return dynamic_cast<Fl_Input*>(w); }));
    std::printf("display: %s\n", display ? display->value() : "");
    Fl::add_timeout(0.1, ReadBox);
    Press("=");  // opens the error box, and returns once it is closed
}

void GiveUp(void*)
{
    std::printf("no window in time\n");
    std::fflush(stdout);
    std::_Exit(1);
}

const bool started = [] {
    Fl::add_timeout(0.1, Drive);
    Fl::add_timeout(30, GiveUp);
    return true;
}();

}  // namespace
