// What every back end's controls and menus share: raising a click, the edit
// box's text as it was set or typed, and the menu items.
#include "vcl_core.h"

using namespace vcl_internal;

TControl::TControl(TForm* form, const TControlSpec& spec, void* native)
    : TComponent(form),
      Cursor(spec.Cursor),
      TabOrder(spec.TabOrder),
      OnClick(spec.OnClick.BoundTo(form)),
      widget_(native)
{
    Name = spec.Name;
    AttachWidget(*this, *form, spec);
}

void TControl::Click() { Dispatch(OnClick, this); }

AnsiString TEdit::GetText() const { return text_; }

TMenuItem::TMenuItem(TComponent* owner, const AnsiString& caption) : TComponent(owner), Caption(caption) {}

void TMenuItem::Click() { Dispatch(OnClick, this); }
