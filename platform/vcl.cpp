// The windowing part of the layer on FLTK: forms, controls, menus, boxes.
#include "vcl.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <clocale>
#include <map>
#include <unistd.h>

#include "bitmap.h"
#include "vcl_dialogs.h"

namespace {

// Our labels are plain text: no "@" symbols, whatever the caption holds.
constexpr Fl_Labeltype PlainLabel = FL_FREE_LABELTYPE;

void DrawPlainLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
    fl_font(label->font, label->size);
    fl_color(label->color);
    fl_draw(label->value, x, y, w, h, align, label->image, 0);
}

void MeasurePlainLabel(const Fl_Label* label, int& w, int& h) {
    fl_font(label->font, label->size);
    fl_measure(label->value, w, h, 0);
}

// a * b / c rounded to the nearest, halves away from zero.
int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    long long q = (std::llabs(p) + c / 2) / c;
    return static_cast<int>(p < 0 ? -q : q);
}

// The faces the programs name, on the fonts a Linux desktop has.
Fl_Font FontFace(const char* name) {
    if (name && (std::strcmp(name, "Courier New") == 0 || std::strcmp(name, "Courier") == 0))
        return FL_COURIER;
    if (name && std::strcmp(name, "Times New Roman") == 0) return FL_TIMES;
    return FL_HELVETICA;  // "MS Sans Serif", "Arial", "Tahoma" and the rest
}

// The display and its density, opened when the first window is made.
bool displayOpen = false;
int screenPixelsPerInch = 96;

// An X protocol error (such as the server refusing to free a double-buffer
// that went with its window) is reported and survived, as the toolkit's own
// opening arranges; Xlib's default handler would end the program.
int ReportXError(Display* display, XErrorEvent* error) {
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d.%d)\n", Application ? Cp1250ToUtf8(Application->Title).c_str() : "",
                 text, error->request_code, error->minor_code);
    return 0;
}

void OpenDisplay() {
    if (displayOpen) return;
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
    if (Application && !Application->Title.empty()) Fl_Window::default_xclass(Application->Title.c_str());

    int ppi = 0;
    if (const char* dpi = XGetDefault(display, "Xft", "dpi")) ppi = static_cast<int>(std::lround(std::atof(dpi)));
    if (ppi <= 0) {
        int mm = DisplayWidthMM(display, fl_screen);
        if (mm > 0) ppi = static_cast<int>(std::lround(DisplayWidth(display, fl_screen) * 25.4 / mm));
    }
    screenPixelsPerInch = ppi > 0 ? ppi : 96;

    Fl::set_labeltype(PlainLabel, DrawPlainLabel, MeasurePlainLabel);
    Fl::scheme("gtk+");
    Fl::background(240, 240, 240);  // the button-face colour
    Fl::visible_focus(1);
}

std::map<std::type_index, std::function<void(TForm*)>>& FormLoaders() {
    static std::map<std::type_index, std::function<void(TForm*)>> loaders;
    return loaders;
}

// The program's icon, the first one a form description gives, as a toolkit
// image made once; its windows and message boxes show it.
const char* const* programIconXpm = nullptr;

const Fl_RGB_Image* ProgramIcon() {
    static std::unique_ptr<Fl_RGB_Image> image;
    if (image || !programIconXpm) return image.get();
    Fl_Pixmap pixmap(programIconXpm);
    if (pixmap.w() <= 0 || pixmap.h() <= 0) return nullptr;
    image = std::make_unique<Fl_RGB_Image>(&pixmap);
    return image.get();
}

void SetWindowIcon(Fl_Window* window) {
    if (const Fl_RGB_Image* icon = ProgramIcon()) window->icon(icon);
}

TControl* ControlOf(Fl_Widget* widget) {
    return static_cast<TControl*>(widget->user_data());
}

void ClickCallback(Fl_Widget* widget, void*) {
    ControlOf(widget)->Click();
}

// Runs an event handler; an error that escapes it is shown in the error box,
// and the program goes on.
void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) return;
    try {
        handler(sender);
    } catch (...) {
        Application->HandleException(sender);
    }
}

// A widget of the given kind at the control's place, scaled to the screen.
template <class Widget>
Widget* PlacedWidget(TForm* form, const TControlSpec& spec) {
    return new Widget(form->Scale(spec.Left), form->Scale(spec.Top), form->Scale(spec.Width),
                      form->Scale(spec.Height));
}

void CentreOnScreen(Fl_Window* window) {
    int sx, sy, sw, sh;
    Fl::screen_xywh(sx, sy, sw, sh, 0);
    window->position(sx + (sw - window->w()) / 2, sy + (sh - window->h()) / 2);
}

// A push button: a click, Space or Enter while it has the focus presses it.
class TButtonWidget : public Fl_Button {
public:
    using Fl_Button::Fl_Button;
    int handle(int event) override {
        if (event == FL_KEYBOARD && Fl::focus() == this &&
            (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
            !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META))) {
            do_callback();
            return 1;
        }
        return Fl_Button::handle(event);
    }
};

// A picture box: draws the picture unchanged, clicked by the left button.
class TImageWidget : public Fl_Widget {
public:
    TImageWidget(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) { box(FL_NO_BOX); }
    TPicture* picture = nullptr;

    void draw() override {
        Fl_RGB_Image* image = picture ? picture->Image() : nullptr;
        if (!image) return;
        // Only the part that shows, straight from the pixels: the toolkit's
        // copy of the whole picture on the X server fails for a very large one.
        fl_draw_image(image->array, x(), y(), std::min(w(), image->w()), std::min(h(), image->h()), 3,
                      image->w() * 3);
    }
    int handle(int event) override {
        switch (event) {
        case FL_PUSH:
            return 1;
        case FL_RELEASE:
            if (Fl::event_inside(this)) do_callback();
            return 1;
        default:
            return 0;
        }
    }
};

}  // namespace

// The window of a form: the context menu on a right click, the cursor of the
// control under the pointer, and no keys of its own (Escape does not close it).
class TFormWindow : public Fl_Double_Window {
public:
    TFormWindow(TForm* form, int w, int h) : Fl_Double_Window(w, h), form_(form) {
        callback(CloseRequested, form);
    }

    int handle(int event) override {
        switch (event) {
        case FL_PUSH:
            if (Fl::event_button() == FL_RIGHT_MOUSE) {
                if (form_->PopupMenu) form_->PopupMenu->Popup(Fl::event_x(), Fl::event_y());
                return 1;
            }
            if (Fl::event_button() != FL_LEFT_MOUSE) return 1;
            break;
        case FL_ENTER:
        case FL_MOVE:
            pointerX_ = Fl::event_x();
            pointerY_ = Fl::event_y();
            pointerInside_ = true;
            UpdateCursor();
            break;
        case FL_LEAVE:
            pointerInside_ = false;
            break;
        default:
            break;
        }
        return Fl_Double_Window::handle(event);
    }

    // The cursor of the topmost enabled control under the pointer.
    void UpdateCursor() {
        if (!pointerInside_ || !shown()) return;
        TCursor wanted = crDefault;
        for (int i = children(); i-- > 0;) {
            Fl_Widget* c = child(i);
            if (!c->visible() || !c->active()) continue;
            if (pointerX_ < c->x() || pointerX_ >= c->x() + c->w() || pointerY_ < c->y() ||
                pointerY_ >= c->y() + c->h())
                continue;
            wanted = ControlOf(c)->Cursor;
            break;
        }
        cursor(wanted == crHandPoint ? FL_CURSOR_HAND : FL_CURSOR_DEFAULT);
    }

private:
    static void CloseRequested(Fl_Widget*, void* form) {
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
        static_cast<TForm*>(form)->Close();
    }

    TForm* form_;
    int pointerX_ = 0, pointerY_ = 0;
    bool pointerInside_ = false;
};

// --- components ---

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    while (!components_.empty()) delete components_.back();  // each one leaves the list
    if (owner_) std::erase(owner_->components_, this);
}

// --- controls ---

TControl::TControl(TForm* form, const TControlSpec& spec, Fl_Widget* widget)
    : TComponent(form), Cursor(spec.Cursor), TabOrder(spec.TabOrder), widget_(widget) {
    Name = spec.Name;
    widget->user_data(this);
    widget->labeltype(PlainLabel);
    widget->labelfont(FontFace(spec.Font.Name ? spec.Font.Name : "MS Sans Serif"));
    widget->labelsize(form->FontSize(spec.Font));
    if (spec.Caption && *spec.Caption) widget->copy_label(Cp1250ToUtf8(spec.Caption).c_str());
    if (!spec.Enabled) widget->deactivate();
}

bool TControl::GetEnabled() const {
    return widget_->active();
}

void TControl::SetEnabled(const bool& enabled) {
    if (enabled == static_cast<bool>(widget_->active())) return;
    if (enabled)
        widget_->activate();
    else
        widget_->deactivate();
    if (auto* window = dynamic_cast<TFormWindow*>(widget_->window())) window->UpdateCursor();
}

void TControl::Click() {
    Dispatch(OnClick, this);
}

namespace {
Fl_Input* MakeInput(TForm* form, const TControlSpec& spec) {
    auto* input = PlacedWidget<Fl_Input>(form, spec);
    input->textfont(FontFace(spec.Font.Name ? spec.Font.Name : "MS Sans Serif"));
    input->textsize(form->FontSize(spec.Font));
    return input;
}
}  // namespace

TEdit::TEdit(TForm* form, const TControlSpec& spec) : TControl(form, spec, MakeInput(form, spec)) {
    Widget()->label(nullptr);
    Widget()->callback(Changed, this);
    Widget()->when(FL_WHEN_CHANGED);
    SetText(spec.Caption ? spec.Caption : "");
}

void TEdit::Changed(Fl_Widget* widget, void* edit) {
    static_cast<TEdit*>(edit)->text_ = Utf8ToCp1250(static_cast<Fl_Input*>(widget)->value());
}

AnsiString TEdit::GetText() const {
    return text_;
}

void TEdit::SetText(const AnsiString& text) {
    text_ = text;
    static_cast<Fl_Input*>(Widget())->value(Cp1250ToUtf8(text).c_str());
}

TButton::TButton(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget<TButtonWidget>(form, spec)) {
    Widget()->callback(ClickCallback);
}

TLabel::TLabel(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget<Fl_Box>(form, spec)) {
    Widget()->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    // A label was sized to its text in the face it was designed with; ours
    // may be wider, so the size comes down until the text fits its width and
    // does not run under the control beside it.
    const char* text = Widget()->label();
    if (!text) return;
    int size = Widget()->labelsize();
    for (;;) {
        int w = 0, h = 0;
        fl_font(Widget()->labelfont(), size);
        fl_measure(text, w, h, 0);
        if (w <= Widget()->w() || size <= 1) break;
        --size;
    }
    Widget()->labelsize(size);
}

TImage::TImage(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget<TImageWidget>(form, spec)),
      Picture(new TPicture(Widget())) {
    static_cast<TImageWidget*>(Widget())->picture = Picture;
    Widget()->callback(ClickCallback);
}

TImage::~TImage() {
    delete Picture;
}

TPicture::TPicture(Fl_Widget* shownIn) : shownIn_(shownIn) {}

TPicture::~TPicture() = default;

int TPicture::Width() const {
    return image_ ? image_->w() : 0;
}

int TPicture::Height() const {
    return image_ ? image_->h() : 0;
}

void TPicture::LoadFromFile(const AnsiString& path) {
    Bitmap bitmap = LoadBitmapFile(path);
    auto image = std::make_unique<Fl_RGB_Image>(bitmap.rgb.data(), bitmap.width, bitmap.height, 3);
    pixels_ = std::move(bitmap.rgb);  // the image points at these bytes, which do not move
    image_ = std::move(image);
    if (Fl_Window* window = shownIn_->window())
        window->damage(FL_DAMAGE_ALL, shownIn_->x(), shownIn_->y(), shownIn_->w(), shownIn_->h());
    shownIn_->redraw();
}

// --- menus ---

TMenuItem::TMenuItem(TComponent* owner, const AnsiString& caption) : TComponent(owner), Caption(caption) {}

void TMenuItem::Click() {
    Dispatch(OnClick, this);
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

const Fl_Menu_Item* TPopupMenu::MenuItems() {
    auto* form = dynamic_cast<TForm*>(GetOwner());
    int size = form ? form->FontSize({}) : FL_NORMAL_SIZE;
    labels_.clear();
    labels_.reserve(Items.size());  // the menu points into these strings
    menu_.clear();
    for (TMenuItem* item : Items) {
        if (item->Caption == "-") {
            if (!menu_.empty()) menu_.back().flags |= FL_MENU_DIVIDER;
            continue;
        }
        labels_.push_back(Cp1250ToUtf8(item->Caption));
        Fl_Menu_Item line{};
        line.text = labels_.back().c_str();
        line.user_data_ = item;
        line.labeltype_ = FL_NORMAL_LABEL;
        line.labelfont_ = FL_HELVETICA;
        line.labelsize_ = static_cast<Fl_Fontsize>(size);
        menu_.push_back(line);
    }
    menu_.push_back(Fl_Menu_Item{});
    return menu_.data();
}

void TPopupMenu::Popup(int x, int y) {
    const Fl_Menu_Item* menu = MenuItems();
    if (!menu->text) return;
    const Fl_Menu_Item* chosen = menu->popup(x, y);
    if (chosen) static_cast<TMenuItem*>(chosen->user_data())->Click();
}

// --- forms ---

TForm::TForm(TComponent* AOwner) : TComponent(AOwner) {}

TForm::~TForm() {
    if (Application && Application->MainForm == this) Application->MainForm = nullptr;
    delete window_;  // and with it every control's widget
    window_ = nullptr;
}

Fl_Window* TForm::Window() const {
    return window_;
}

int TForm::Scale(int designPixels) const {
    return MulDiv(designPixels, scaleNum_, scaleDen_);
}

int TForm::FontSize(const TFontDesc& font) const {
    int height = font.Height ? font.Height : settings_.Font.Height;
    return MulDiv(std::abs(height), fontNum_, fontDen_);
}

void TForm::BeginLoad(const TFormSettings& settings) {
    settings_ = settings;
    if (settings_.TextHeight <= 0) settings_.TextHeight = 13;
    if (settings_.Font.Height == 0) settings_.Font.Height = -11;
    int design = settings.PixelsPerInch > 0 ? settings.PixelsPerInch : 96;
    if (screenPixelsPerInch != design) {
        // Fonts follow the density; geometry follows the font's text height.
        fontNum_ = screenPixelsPerInch;
        fontDen_ = design;
        Fl_Font face = FontFace(settings.Font.Name);
        fl_font(face, std::abs(settings_.Font.Height));
        int designHeight = std::max(1, fl_height());
        fl_font(face, FontSize({}));
        scaleNum_ = MulDiv(settings_.TextHeight, fl_height(), designHeight);
        scaleDen_ = settings_.TextHeight;
    }
    // Boxes and menus take the main window's font.
    if (!Application->MainForm) FL_NORMAL_SIZE = FontSize({});
    int w = settings.ClientWidth, h = settings.ClientHeight;
    if (w <= 0 || h <= 0) {
        // An outer size: take off the frame a desktop draws at 96 pixels per inch.
        w = std::max(1, settings.Width - 16);
        h = std::max(1, settings.Height - 39);
    }
    Fl_Group* current = Fl_Group::current();
    Fl_Group::current(nullptr);
    window_ = new TFormWindow(this, Scale(w), Scale(h));
    Fl_Group::current(current);
    window_->copy_label(Cp1250ToUtf8(settings.Caption).c_str());
    if (settings.BorderStyle == bsSingle)
        window_->size_range(window_->w(), window_->h(), window_->w(), window_->h());
    else
        window_->size_range(1, 1);
    if (!programIconXpm) programIconXpm = settings.Icon;
    SetWindowIcon(window_);
    window_->begin();
}

void TForm::EndLoad() {
    window_->end();
    // Tab order is child order: the controls with a tab order take their slots
    // in that order, the others keep theirs (which is also the stacking order).
    std::vector<Fl_Widget*> order(window_->array(), window_->array() + window_->children());
    std::vector<size_t> slots;
    std::vector<Fl_Widget*> tabbed;
    for (size_t i = 0; i < order.size(); ++i)
        if (ControlOf(order[i])->TabOrder >= 0) {
            slots.push_back(i);
            tabbed.push_back(order[i]);
        }
    std::stable_sort(tabbed.begin(), tabbed.end(),
                     [](Fl_Widget* a, Fl_Widget* b) { return ControlOf(a)->TabOrder < ControlOf(b)->TabOrder; });
    for (size_t k = 0; k < slots.size(); ++k) order[slots[k]] = tabbed[k];
    for (size_t i = 0; i < order.size(); ++i) window_->insert(*order[i], static_cast<int>(i));
}

void TForm::Show() {
    if (!placed_) {
        placed_ = true;
        if (settings_.Position == poScreenCenter)
            CentreOnScreen(window_);
        else
            window_->position(settings_.Left, settings_.Top);
    }
    window_->show();
    // The first control in tab order that can take the focus gets it.
    if (!Fl::focus() || Fl::focus()->window() != window_)
        for (int i = 0; i < window_->children(); ++i)
            if (window_->child(i)->take_focus()) break;
}

void TForm::Close() {
    if (window_) window_->hide();
    if (Application && Application->MainForm == this) Application->Terminate();
}

// --- message boxes ---

namespace {
// The stop sign: a red disc with a white cross.
class TStopIcon : public Fl_Widget {
public:
    TStopIcon(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {}
    void draw() override {
        fl_color(fl_rgb_color(200, 30, 30));
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID, std::max(2, w() / 10));
        int m = w() * 3 / 10;
        fl_line(x() + m, y() + m, x() + w() - 1 - m, y() + h() - 1 - m);
        fl_line(x() + w() - 1 - m, y() + m, x() + m, y() + h() - 1 - m);
        fl_line_style(0);
    }
};

void CloseBox(Fl_Widget* button, void*) {
    button->window()->hide();
}
}  // namespace

TMessageBoxWindow::TMessageBoxWindow(const AnsiString& text, const AnsiString& caption, bool stopIcon)
    : Fl_Double_Window(100, 100), text_(text), caption_(caption), stopIcon_(stopIcon) {
    int size = FL_NORMAL_SIZE;
    auto px = [size](int v) { return MulDiv(v, size, 11); };  // box metrics follow the font
    std::string shown = Cp1250ToUtf8(text);

    int textW = 0, textH = 0;
    fl_font(FL_HELVETICA, size);
    fl_measure(shown.c_str(), textW, textH, 0);
    bool wrap = textW > px(500);  // long texts wrap at a width the box keeps
    if (wrap) {
        textW = px(500);
        fl_measure(shown.c_str(), textW, textH, 0);
    }
    textW += 2;
    int margin = px(12), icon = stopIcon ? px(32) : 0, gap = stopIcon ? px(12) : 0;
    int buttonW = px(75), buttonH = px(23);
    int contentH = std::max(textH, icon);
    int w = std::max({margin + icon + gap + textW + margin, buttonW + 2 * margin, px(120)});
    int h = margin + contentH + margin + buttonH + margin;
    size_range(w, h, w, h);
    Fl_Double_Window::size(w, h);

    if (stopIcon) new TStopIcon(margin, margin, icon, icon);
    auto* message = new Fl_Box(margin + icon + gap, margin, textW, contentH);
    message->labeltype(PlainLabel);
    message->labelsize(size);
    message->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | (wrap ? FL_ALIGN_WRAP : 0));
    message->copy_label(shown.c_str());
    ok_ = new TButtonWidget((w - buttonW) / 2, margin + contentH + margin, buttonW, buttonH, "OK");
    ok_->labelsize(size);
    ok_->callback(CloseBox);
    end();
    copy_label(Cp1250ToUtf8(caption).c_str());
    SetWindowIcon(this);
    set_modal();
}

void TMessageBoxWindow::Run() {
    CentreOnScreen(this);
    show();
    ok_->take_focus();
    while (shown()) Fl::wait();
}

// --- the application ---

namespace {
AnsiString ProgramTitle() {
    char path[4096];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string file = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
    if (file.empty()) return "";
    file = file.substr(file.find_last_of('/') + 1);
    return file.substr(0, file.find('.'));
}

TApplication applicationObject;
}  // namespace

TApplication* Application = &applicationObject;

int ScreenPixelsPerInch() {
    return screenPixelsPerInch;
}

TApplication::TApplication() : TComponent(nullptr), Title(ProgramTitle()) {}

TApplication::~TApplication() {
    MainForm = nullptr;
    Application = nullptr;  // the forms go with the base, and must not look back
}

void TApplication::Initialize() {}

void RegisterFormLoader(std::type_index form, std::function<void(TForm*)> load) {
    FormLoaders()[form] = std::move(load);
}

void TApplication::LoadForm(TForm* form, std::type_index type) {
    OpenDisplay();
    auto loader = FormLoaders().find(type);
    if (loader == FormLoaders().end()) throw Exception("Resource not found for the form");
    loader->second(form);
    if (!MainForm) MainForm = form;
    Dispatch(form->OnCreate, form);
}

void TApplication::Run() {
    if (!MainForm) return;
    terminated_ = false;
    MainForm->Show();
    while (!terminated_ && MainForm && MainForm->Window()->shown()) Fl::wait();
}

void TApplication::Terminate() {
    terminated_ = true;
}

void TApplication::ShowException(Exception* E) {
    AnsiString text = E->Message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
    MessageBox(text, Title, MB_OK | MB_ICONSTOP);
}

void TApplication::HandleException(TObject*) {
    if (!std::current_exception()) return;
    try {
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

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags) {
    if (!displayOpen) {
        try {
            OpenDisplay();
        } catch (Exception&) {
            // No screen to show it on: say it on the error output instead.
            std::fprintf(stderr, "%s: %s\n", Cp1250ToUtf8(caption).c_str(), Cp1250ToUtf8(text).c_str());
            return IDOK;
        }
    }
    TMessageBoxWindow box(text, caption, (flags & MB_ICONSTOP) != 0);
    box.Run();
    return IDOK;
}

void ShowMessage(const AnsiString& text) {
    Application->MessageBox(text, Application->Title, MB_OK);
}

