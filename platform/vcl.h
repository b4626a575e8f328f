// The windowing part of the layer: the application object, forms built from a
// form description, the controls, the pictures, the pop-up menu and the message
// boxes, the same on every back end (FLTK, Win32). Every size in a form description, a picture's pixels too, is
// in design pixels, scaled to the screen's density. Every text handed in or
// read back is 8-bit Windows-1250 text (AnsiString).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "sysutils.h"

// The back end's own objects behind the public ones: Toolkit names their types
// (Widget, Window, MenuItem) and is completed by the back end's own header, so
// that only code that includes that header (the layer itself, the window
// tests) reaches them; here it stays incomplete.
namespace vcl_native {
struct Toolkit;
}
namespace vcl_internal {
class FormWindow;
struct EditText;
struct PictureDensity;
}  // namespace vcl_internal

// A property that reads and writes through its owner's getter and setter, so
// that `edit->Text = "5";` and `AnsiString s = edit->Text;` read as they do.
template <class C, class T, T (C::*Get)() const, void (C::*Set)(const T&)>
class TProperty {
public:
    explicit TProperty(C* owner) : owner_(owner) {}
    TProperty(const TProperty&) = delete;
    TProperty& operator=(const TProperty& other) { return *this = T(other); }

    operator T() const { return (owner_->*Get)(); }
    TProperty& operator=(const T& value)
    {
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

// The design a form description is written at (and taken to be at where it
// leaves these out): the density in pixels per inch, the window's font, and
// that font's text height in pixels at that density.
constexpr int DesignPixelsPerInch = 96;
constexpr TFontDesc DesignFont = {"MS Sans Serif", -11};
constexpr int DesignTextHeight = 13;

class TEdit;
class TButton;
class TLabel;
class TImage;
class TMenuItem;
class TPopupMenu;

// Tells whether a form is of the class F; a description's members carry it,
// so that one naming another class's member is refused, not misused.
using TFormClassCheck = bool (*)(const TForm* form);
template <class F>
bool IsFormOf(const TForm* form)
{
    return dynamic_cast<const F*>(form) != nullptr;
}
// Raised when a description names a member of another form class.
[[noreturn]] void WrongFormClass();

// A form's own method named in its description, as an event handler: any
// method `void F::Method(TObject*)` of a form class F.
class THandler {
public:
    THandler() = default;
    THandler(std::nullptr_t) {}
    template <class F>
    THandler(void (F::*method)(TObject*)) : method_(static_cast<Method>(method)), isFormOf_(IsFormOf<F>)
    {
        static_assert(std::is_base_of_v<TForm, F>, "a handler is a method of a form");
    }

    // The method called on the form; none for no method.
    TNotifyEvent BoundTo(TForm* form) const;

private:
    using Method = void (TForm::*)(TObject*);
    Method method_ = nullptr;
    TFormClassCheck isFormOf_ = nullptr;
};

// A form's own field named in its description, where the layer stores what
// it makes: any field `T F::*` of a form class F.
template <class T>
class TFormField {
public:
    using Value = T;
    TFormField() = default;
    TFormField(std::nullptr_t) {}
    template <class F>
    TFormField(T F::*field) : field_(static_cast<T TForm::*>(field)), isFormOf_(IsFormOf<F>)
    {
        static_assert(std::is_base_of_v<TForm, F>, "a field is a field of a form");
    }

    explicit operator bool() const { return field_ != nullptr; }
    void Store(TForm* form, T value) const
    {
        if (!field_)
            return;
        if (!isFormOf_(form))
            WrongFormClass();
        form->*field_ = value;
    }

private:
    T TForm::*field_ = nullptr;
    TFormClassCheck isFormOf_ = nullptr;
};

// The field a control is stored in; its kind follows from the field's type.
using TControlField = std::variant<TFormField<TEdit*>, TFormField<TButton*>, TFormField<TLabel*>, TFormField<TImage*>>;

// One control of a form description, in the units of the design density:
// the field it is stored in, then its values; the handler and the trailing
// values may be left out.
struct TControlSpec {
    TControlField Field = {};
    const char* Name = "";
    const char* Caption = "";
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int TabOrder = -1;
    THandler OnClick = {};
    TCursor Cursor = crDefault;
    bool Enabled = true;
    TFontDesc Font = {};
};

// A control on a form; its widget belongs to the form's window.
class TControl : public TComponent {
public:
    // The widget is the back end's, made for this control.
    TControl(TForm* form, const TControlSpec& spec, void* widget);

    bool GetEnabled() const;
    void SetEnabled(const bool& enabled);
    TProperty<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};

    TCursor Cursor = crDefault;
    int TabOrder = -1;
    TNotifyEvent OnClick;

    // Raises OnClick; an error from the handler is shown in the error box.
    void Click();
    // The back end's widget for the control.
    template <class K = vcl_native::Toolkit>
    typename K::Widget* Widget() const
    {
        return static_cast<typename K::Widget*>(widget_);
    }

private:
    void* widget_;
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
    // The back end records here what the user types.
    friend struct vcl_internal::EditText;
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

// A picture, loaded from a Windows bitmap file. Its pixels are design pixels:
// it is shown scaled by its form's density factor, as the geometry is.
class TPicture {
public:
    TPicture(TControl* shownIn, const TForm* form);
    ~TPicture();
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    // Reads the file anew; on an error the picture keeps what it showed.
    void LoadFromFile(const AnsiString& path);

    // The file's own size, in design pixels.
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The picture as the back end draws it, at the screen's density; nullptr
    // while it is empty.
    struct Drawn;
    const Drawn* Image() const { return drawn_.get(); }

private:
    // The back end draws the picture again at a new density.
    friend struct vcl_internal::PictureDensity;
    TControl* shownIn_;
    const TForm* form_;
    int width_ = 0, height_ = 0;
    std::unique_ptr<Drawn> drawn_;
};

// Shows a picture at its own size (in design pixels) from the top-left corner,
// cut at the bounds; a disabled image still shows it unchanged, but takes no clicks.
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
    ~TPopupMenu() override;

    std::vector<TMenuItem*> Items;

    // The menu as the back end shows it: one line per item, separators as
    // dividers under the line before; valid until the next call.
    template <class K = vcl_native::Toolkit>
    const typename K::MenuItem* MenuItems()
    {
        return static_cast<const typename K::MenuItem*>(BuildMenu());
    }
    // Opens the menu at a point of the current window and runs the chosen item.
    void Popup(int x, int y);

private:
    const void* BuildMenu();
    struct Shown;  // the back end's menu
    std::unique_ptr<Shown> shown_;
};

enum TFormBorderStyle { bsSizeable, bsSingle };
enum TPosition { poDesigned, poScreenCenter };

// The frame a desktop draws around a window at the design density, which a
// designed outer size includes: both sides together, and the title bar with
// the top and bottom edges. The outer size less these is the client size.
constexpr int DesignFrameWidth = 16;
constexpr int DesignFrameHeight = 39;

// The window settings of a form description, in the units of the design density.
struct TFormSettings {
    const char* Caption = "";
    int Left = 0, Top = 0;                  // the outer corner on the screen
    int Width = 0, Height = 0;              // the outer size, or
    int ClientWidth = 0, ClientHeight = 0;  // the client size, which wins
    TFormBorderStyle BorderStyle = bsSizeable;
    TPosition Position = poDesigned;
    TFontDesc Font = DesignFont;
    int PixelsPerInch = DesignPixelsPerInch;  // the density it was designed at
    int TextHeight = DesignTextHeight;        // the font's text height there
    // The window's icon as XPM text, 32 by 32; the first form's is the
    // program's icon, which its message boxes show too.
    const char* const* Icon = nullptr;
};

struct TFormDescription;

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

    // The back end's window for the form.
    template <class K = vcl_native::Toolkit>
    typename K::Window* Window() const
    {
        return static_cast<typename K::Window*>(NativeWindow());
    }
    // Design pixels to screen pixels (the density scaling).
    int Scale(int designPixels) const;
    int FontSize(const TFontDesc& font) const;

private:
    friend class TApplication;
    friend class vcl_internal::FormWindow;
    // Builds the window, its controls and its menu from a description.
    void Load(const TFormDescription& description);
    // What the back end does: the window, before the controls are made in
    // it, and the controls' tab order once they all are.
    void MakeWindow(const TFormSettings& settings);
    void SetTabOrder();
    void* NativeWindow() const;
    // The density rule, from the settings, a measure of a face's text height
    // at a size in pixels and the screen's density: sets the font and
    // geometry factors.
    void ApplyDensity(const TFormSettings& settings, int (*textHeight)(const char* face, int pixels), int screen);
    // What the Windows back end does when the window moves to a monitor of
    // another density (X tells no such move): the factors anew, and every
    // control laid out again by them.
    void DensityChanged(int screen);
    vcl_internal::FormWindow* window_ = nullptr;
    TFormSettings settings_;
    int scaleNum_ = 1, scaleDen_ = 1;
    int fontNum_ = 1, fontDen_ = 1;
    bool placed_ = false;
};

struct TMenuSpec {
    TFormField<TMenuItem*> Field;
    const char* Name;
    const char* Caption;
    THandler OnClick = {};
};

struct TPopupSpec {
    TFormField<TPopupMenu*> Field = {};
    const char* Name = "";
    std::vector<TMenuSpec> Items = {};
};

// A form class's description, a constant the class names as its member
// `static const TFormDescription Description;`: the window, then what is made
// in it, bound to the class's own fields and methods.
struct TFormDescription {
    TFormSettings Window;
    THandler OnCreate = {};
    TPopupSpec PopupMenu = {};
    std::vector<TControlSpec> Controls = {};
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
    void CreateForm(F** reference)
    {
        F* form = new F(this);
        *reference = form;
        LoadForm(form, F::Description);
    }
    // Shows the main window and runs the message loop until it is closed.
    void Run();
    void Terminate();

    // The error box: the message with a full stop added, a stop icon, OK.
    void ShowException(Exception* E);
    // Shows the exception being handled; call it from inside a catch block.
    void HandleException(TObject* Sender);
    // A modal box; without a screen to show it on, the caption and text go to
    // the error output and the program ends with status 1, as a failed start.
    int MessageBox(const AnsiString& text, const AnsiString& caption, int flags = MB_OK);

    AnsiString Title;  // the program file's name, up to its first "."
    TForm* MainForm = nullptr;

private:
    friend class TForm;
    void LoadForm(TForm* form, const TFormDescription& description);
    bool terminated_ = false;
};

extern TApplication* Application;

// The screen's density in pixels per inch, read when the first window is made
// (on X the Xft.dpi resource, else the screen's size; on Windows the system's).
int ScreenPixelsPerInch();

// An information box: the text, OK, the application's title as its caption.
void ShowMessage(const AnsiString& text);
