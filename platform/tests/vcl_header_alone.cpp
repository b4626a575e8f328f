// Built, not run: a form with every kind of control and a pop-up menu,
// declared and described in a file that includes vcl.h alone, so that the
// public header needs no toolkit's.
#include "vcl.h"

namespace {

class TEveryControl : public TForm {
public:
    TEdit* Edit1;
    TButton* Button1;
    TLabel* Label1;
    TImage* Image1;
    TPopupMenu* Menu;
    TMenuItem* Item;
    void Button1Click(TObject*) { Close(); }
    explicit TEveryControl(TComponent* owner) : TForm(owner) {}
    static const TFormDescription Description;
};

const TFormDescription TEveryControl::Description = {
    .Window = {.Caption = "Every control", .ClientWidth = 100, .ClientHeight = 100},
    .PopupMenu = {&TEveryControl::Menu, "Menu", {{&TEveryControl::Item, "Item", "Item"}}},
    .Controls = {{&TEveryControl::Edit1, "Edit1", "", 0, 0, 50, 20},
                 {&TEveryControl::Button1, "Button1", "OK", 0, 20, 50, 20, 0, &TEveryControl::Button1Click},
                 {&TEveryControl::Label1, "Label1", "Text", 0, 40, 50, 20},
                 {&TEveryControl::Image1, "Image1", "", 0, 60, 50, 20}},
};

}  // namespace

void CreateEveryControl()
{
    TEveryControl* form = nullptr;
    Application->CreateForm(&form);
}
