// The windowing part of the layer: the application object, forms built from a
// form description, the controls, the pop-up menu and the message boxes, on FLTK.
// Every text handed in or read back is 8-bit Windows-1250 text (AnsiString).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "sysutils.h"

class Fl_RGB_Image;
class Fl_Widget;
class Fl_Window;
struct Fl_Menu_Item;

// A property that reads and writes through its owner's getter and setter, so
// that `edit->Text = "5";` and `AnsiString s = edit->Text;` read as they do.
template <class C, class T, T (C::*Get)() const, void (C::*Set)(const T&)>
class TProperty {
public:
    explicit TProperty(C* owner) : owner_(owner) {}
    TProperty(const TProperty&) = delete;
    TProperty& operator=(const TProperty& other) { return *this = T(other); }

    operator T() const { return (owner_->*Get)(); }
    TProperty& operator=(const T& value) {
        (owner_->*Set)(value);
        return *this;
    }

private:
    C* owner_;
};

class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler: the sender is the control or menu item that raised it.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A named part of the program, destroyed together with its owner.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* GetOwner() const { return owner_; }

    AnsiString Name;

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
};

enum TCursor { crDefault = 0, crHandPoint = -21 };

class TForm;

// The font of a control or a window: a face name and a height in pixels, given
// as a negative number (a character height); Height 0 takes the window's font.
struct TFontDesc {
    const char* Name = nullptr;
    int Height = 0;
};

// One control of a form description, in the units of the design density.
struct TControlSpec {
    const char* Name = "";
    const char* Caption = "";
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int TabOrder = -1;
    TCursor Cursor = crDefault;
    bool Enabled = true;
    TFontDesc Font = {};
};

// A control on a form; its widget belongs to the form's window.
class TControl : public TComponent {
public:
    TControl(TForm* form, const TControlSpec& spec, Fl_Widget* widget);

    bool GetEnabled() const;
    void SetEnabled(const bool& enabled);
    TProperty<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};

    TCursor Cursor = crDefault;
    int TabOrder = -1;
    TNotifyEvent OnClick;

    // Raises OnClick; an error from the handler is shown in the error box.
    void Click();
    Fl_Widget* Widget() const { return widget_; }

private:
    Fl_Widget* widget_;
};

// A one-line text box.
class TEdit : public TControl {
public:
    TEdit(TForm* form, const TControlSpec& spec);

    AnsiString GetText() const;
    void SetText(const AnsiString& text);
    TProperty<TEdit, AnsiString, &TEdit::GetText, &TEdit::SetText> Text{this};

    void Clear() { SetText(""); }

private:
    static void Changed(Fl_Widget* widget, void* edit);
    AnsiString text_;  // the text as set, so it reads back byte for byte
};

class TButton : public TControl {
public:
    TButton(TForm* form, const TControlSpec& spec);
};

class TLabel : public TControl {
public:
    TLabel(TForm* form, const TControlSpec& spec);
};

// A picture, loaded from a Windows bitmap file.
class TPicture {
public:
    explicit TPicture(Fl_Widget* shownIn);
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Reads the file anew; on an error the picture keeps what it showed.
    void LoadFromFile(const AnsiString& path);

    int Width() const;
    int Height() const;
    // The picture as the toolkit draws it, or nullptr while it is empty.
    Fl_RGB_Image* Image() const { return image_.get(); }

private:
    Fl_Widget* shownIn_;
    std::unique_ptr<Fl_RGB_Image> image_;
    std::vector<unsigned char> pixels_;
};

// Shows a picture at its own size from the top-left corner, cut at the bounds;
// a disabled image still shows it unchanged, but takes no clicks.
class TImage : public TControl {
public:
    TImage(TForm* form, const TControlSpec& spec);
    ~TImage() override;

    TPicture* Picture;
};

class TMenuItem : public TComponent {
public:
    TMenuItem(TComponent* owner, const AnsiString& caption);

    AnsiString Caption;  // "-" makes a separator line
    TNotifyEvent OnClick;

    void Click();
};

// A context menu, opened where the user asks for the window's menu.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);

    std::vector<TMenuItem*> Items;

    // The menu as the toolkit shows it: one line per item, separators as
    // dividers under the line before; valid until the next call.
    const Fl_Menu_Item* MenuItems();
    // Opens the menu at a point of the current window and runs the chosen item.
    void Popup(int x, int y);

private:
    std::vector<Fl_Menu_Item> menu_;
    std::vector<std::string> labels_;
};

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TPosition { poDesigned, poScreenCenter };

// The window settings of a form description, in the units of the design density.
struct TFormSettings {
    const char* Caption = "";
    int Left = 0, Top = 0;                   // the outer corner on the screen
    int Width = 0, Height = 0;               // the outer size, or
    int ClientWidth = 0, ClientHeight = 0;   // the client size, which wins
    TFormBorderStyle BorderStyle = bsSizeable;
    TPosition Position = poDesigned;
    TFontDesc Font = {"MS Sans Serif", -11};
    int PixelsPerInch = 96;                  // the density it was designed at
    int TextHeight = 13;                     // the font's text height there
    // The window's icon as XPM text, 32 by 32; the first form's is the
    // program's icon, which its message boxes show too.
    const char* const* Icon = nullptr;
};

class TFormWindow;

// A window built from a form description.
class TForm : public TComponent {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Closes the window; closing the main window ends the application.
    void Close();
    void Show();

    TPopupMenu* PopupMenu = nullptr;
    TNotifyEvent OnCreate;

    Fl_Window* Window() const;
    // Design pixels to screen pixels (the density scaling).
    int Scale(int designPixels) const;
    int FontSize(const TFontDesc& font) const;

    // Used while loading a description: the window first, then the controls.
    void BeginLoad(const TFormSettings& settings);
    void EndLoad();

private:
    friend class TApplication;
    TFormWindow* window_ = nullptr;
    TFormSettings settings_;
    int scaleNum_ = 1, scaleDen_ = 1;
    int fontNum_ = 1, fontDen_ = 1;
    bool placed_ = false;
};

// Form descriptions: one per form class, bound to its fields and handlers.
template <class F>
using THandler = void (F::*)(TObject* Sender);

template <class F>
using TControlField = std::variant<TEdit* F::*, TButton* F::*, TLabel* F::*, TImage* F::*>;

// One control: the field it is stored in (its kind follows from the field's
// type), then its values; handler and the trailing values may be left out.
template <class F>
struct TControlEntry {
    TControlField<F> Field;
    const char* Name;
    const char* Caption;
    int Left, Top, Width, Height;
    int TabOrder = -1;
    THandler<F> OnClick = nullptr;
    TCursor Cursor = crDefault;
    bool Enabled = true;
    TFontDesc Font = {};
};

template <class F>
struct TMenuEntry {
    TMenuItem* F::*Field;
    const char* Name;
    const char* Caption;
    THandler<F> OnClick = nullptr;
};

template <class F>
struct TPopupEntry {
    TPopupMenu* F::*Field = nullptr;
    const char* Name = "";
    std::vector<TMenuEntry<F>> Items = {};
};

template <class F>
struct TFormDescription {
    TFormSettings Window;
    THandler<F> OnCreate = nullptr;
    TPopupEntry<F> PopupMenu = {};
    std::vector<TControlEntry<F>> Controls = {};
};

// Registers a form class's description; the application finds it by class
// when it creates the form, as it would find a form resource.
void RegisterFormLoader(std::type_index form, std::function<void(TForm*)> load);

template <class F>
class TFormResource {
public:
    explicit TFormResource(TFormDescription<F> description) : description_(std::move(description)) {
        RegisterFormLoader(typeid(F), [this](TForm* form) { Load(static_cast<F*>(form)); });
    }

private:
    // The form's handler as an event of its control; none for no handler.
    static TNotifyEvent Bind(F* form, THandler<F> handler) {
        if (!handler) return {};
        return [form, handler](TObject* sender) { (form->*handler)(sender); };
    }

    void Load(F* form) const {
        const TFormDescription<F>& d = description_;
        form->BeginLoad(d.Window);
        for (const TControlEntry<F>& e : d.Controls) {
            TControlSpec spec{e.Name,     e.Caption, e.Left,   e.Top,    e.Width,
                              e.Height,   e.TabOrder, e.Cursor, e.Enabled, e.Font};
            std::visit(
                [&](auto field) {
                    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form->*field)>>;
                    Control* control = new Control(form, spec);
                    form->*field = control;
                    control->OnClick = Bind(form, e.OnClick);
                },
                e.Field);
        }
        if (d.PopupMenu.Field) {
            TPopupMenu* menu = new TPopupMenu(form);
            menu->Name = d.PopupMenu.Name;
            form->*(d.PopupMenu.Field) = menu;
            for (const TMenuEntry<F>& m : d.PopupMenu.Items) {
                TMenuItem* item = new TMenuItem(menu, m.Caption);
                item->Name = m.Name;
                menu->Items.push_back(item);
                if (m.Field) form->*(m.Field) = item;
                item->OnClick = Bind(form, m.OnClick);
            }
            form->PopupMenu = menu;
        }
        form->OnCreate = Bind(form, d.OnCreate);
        form->EndLoad();
    }

    TFormDescription<F> description_;
};

// Message box flags and answers.
constexpr int MB_OK = 0x00;
constexpr int MB_ICONSTOP = 0x10;
constexpr int IDOK = 1;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    void Initialize();
    // Creates a form of class F from its description, stores it in *reference
    // before its creation event runs, and makes the first one the main window.
    template <class F>
    void CreateForm(F** reference) {
        F* form = new F(this);
        *reference = form;
        LoadForm(form, typeid(F));
    }
    // Shows the main window and runs the message loop until it is closed.
    void Run();
    void Terminate();

    // The error box: the message with a full stop added, a stop icon, OK.
    void ShowException(Exception* E);
    // Shows the exception being handled; call it from inside a catch block.
    void HandleException(TObject* Sender);
    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags = MB_OK);

    AnsiString Title;  // the program file's name, up to its first "."
    TForm* MainForm = nullptr;

private:
    friend class TForm;
    void LoadForm(TForm* form, std::type_index type);
    bool terminated_ = false;
};

extern TApplication* Application;

// The screen's density in pixels per inch, read from the X server when the
// first window is made (the Xft.dpi resource, else the screen's size).
int ScreenPixelsPerInch();

// An information box: the text, OK, the application's title as its caption.
void ShowMessage(const AnsiString& text);
