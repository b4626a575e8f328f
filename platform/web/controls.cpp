// The controls of a form as page elements: the one-line text box, the push
// button and the label, each at its scaled place in its window.
#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

EM_JS(void, MakeControlElement,
      (int id, int form, const char* kind, int left, int top, int width, int height, const char* caption,
       const char* face, int pixels, int clickable),
      {
          VclPage.makeControl(id, form, UTF8ToString(kind), left, top, width, height, UTF8ToString(caption),
                              UTF8ToString(face), pixels, clickable != 0);
      });
EM_JS(void, SetElementName, (int id, const char* name), { VclPage.setName(id, UTF8ToString(name)); });
EM_JS(void, SetElementEnabled, (int id, int enabled), { VclPage.setEnabled(id, enabled != 0); });
EM_JS(void, SetElementHand, (int id, int hand), { VclPage.setHand(id, hand != 0); });
EM_JS(void, SetElementText, (int id, const char* text), { VclPage.setText(id, UTF8ToString(text)); });

// The element of a new control: its number, its kind and whether it is enabled.
struct Made : vcl_web::Element {
    // Only the pointer is kept, until AttachWidget reads it, so the text must live that long; the
    // controls pass string literals.
    const char* kind;
    bool enabled;
};

}  // namespace

namespace vcl_internal {

// The number stays 0, which stands for nothing, until AttachWidget registers the control.
vcl_web::Element* NewElement(const char* kind) { return new Made{{0}, kind, true}; }

}  // namespace vcl_internal

void vcl_internal::AttachWidget(TControl& control, TForm& form, const TControlSpec& spec)
{
    // The cast relies on the control's constructor having passed an element from NewElement, which
    // makes a Made.
    auto* made = static_cast<Made*>(control.Widget());
    // The number has to come first: the page's element is made under it, and the later calls find
    // the element by it.
    made->id = Register(&control);
    made->enabled = spec.Enabled;
    // Whether the element answers clicks is taken from OnClick as it is set at this moment. The
    // temporary UTF-8 strings last until the call ends, and the page's side copies them into its
    // own strings.
    MakeControlElement(made->id, form.Window()->id, made->kind, form.Scale(spec.Left), form.Scale(spec.Top),
                       form.Scale(spec.Width), form.Scale(spec.Height),
                       TextToUtf8(spec.Caption ? spec.Caption : "").c_str(), FontFace(spec.Font.Name),
                       form.FontSize(spec.Font), bool(control.OnClick));
    SetElementName(made->id, TextToUtf8(spec.Name ? spec.Name : "").c_str());
    SetElementHand(made->id, spec.Cursor == crHandPoint);
    // The page is told directly: made->enabled already holds the spec's value, so SetEnabled would
    // see no change and return early.
    if (!spec.Enabled)
        SetElementEnabled(made->id, 0);
}

// Answered from the flag kept beside the element, without a call to the page.
bool TControl::GetEnabled() const { return static_cast<const Made*>(Widget())->enabled; }

void TControl::SetEnabled(const bool& enabled)
{
    auto* made = static_cast<Made*>(Widget());
    // Setting the same value again makes no call to the page.
    if (made->enabled == enabled)
        return;
    made->enabled = enabled;
    SetElementEnabled(made->id, enabled);
}

TEdit::TEdit(TForm* form, const TControlSpec& spec) : TControl(form, spec, NewElement("edit"))
{
    // For an edit box the spec's Caption is its first text. AttachWidget hands it only to the
    // page; SetText also stores it in text_. A null Caption gives an empty box.
    SetText(spec.Caption ? spec.Caption : "");
}

void TEdit::SetText(const AnsiString& text)
{
    // Both copies are set together: text_ for the program, the element's text for the user. What
    // the user types comes the other way, as a ChangedEvent that HandleEvents passes to
    // EditText::Typed.
    text_ = text;
    SetElementText(Widget()->id, TextToUtf8(text).c_str());
}

TButton::TButton(TForm* form, const TControlSpec& spec) : TControl(form, spec, NewElement("button")) {}

TLabel::TLabel(TForm* form, const TControlSpec& spec) : TControl(form, spec, NewElement("label")) {}
