// Forms: the description's controls and menu made and bound to the form's
// fields and methods, the density rule that scales them to the screen, and
// the tab order.
#include <algorithm>

#include "vcl_core.h"

using namespace vcl_internal;

// Turns a form description into live controls, menu items and handlers, and converts design pixels
// to screen pixels. ApplyDensity sets the factors that Scale and FontSize read, so it has to run
// before sizes are asked for. Load makes the window, then the controls and the menu, and sets the
// tab order once they all exist. Handlers pass through BoundTo, which throws when the description
// belongs to another form class.
void WrongFormClass() { throw Exception("The form description names a member of another form class"); }

TNotifyEvent THandler::BoundTo(TForm* form) const
{
    if (!method_)
        return {};
    if (!isFormOf_(form))
        WrongFormClass();
    // The handler keeps a raw pointer to the form, so it must not be called after the form is
    // destroyed.
    return [form, method = method_](TObject* sender) { (form->*method)(sender); };
}

namespace vcl_internal {

std::vector<TControl*> InTabOrder(std::vector<TControl*> controls)
{
    // Tab orders 2, -1, 0 give slots 0 and 2, and the result is 0, -1, 2.
    std::vector<size_t> slots;
    std::vector<TControl*> tabbed;
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->TabOrder >= 0) {
            slots.push_back(i);
            tabbed.push_back(controls[i]);
        }
    std::stable_sort(tabbed.begin(), tabbed.end(), [](TControl* a, TControl* b) { return a->TabOrder < b->TabOrder; });
    for (size_t k = 0; k < slots.size(); ++k)
        controls[slots[k]] = tabbed[k];
    return controls;
}

}  // namespace vcl_internal

TForm::TForm(TComponent* AOwner) : TComponent(AOwner) {}

int TForm::Scale(int designPixels) const { return MulDiv(designPixels, scaleNum_, scaleDen_); }

int TForm::FontSize(const TFontDesc& font) const
{
    // A height of 0 stands for the form's own font height; the sign is dropped below.
    int height = font.Height ? font.Height : settings_.Font.Height;
    return MulDiv(std::abs(height), fontNum_, fontDen_);
}

void TForm::ApplyDensity(const TFormSettings& settings, int (*textHeight)(const char* face, int pixels), int screen)
{
    settings_ = settings;
    if (settings_.TextHeight <= 0)
        settings_.TextHeight = DesignTextHeight;
    if (settings_.Font.Height == 0)
        settings_.Font.Height = DesignFont.Height;
    int design = settings_.PixelsPerInch > 0 ? settings_.PixelsPerInch : DesignPixelsPerInch;
    scaleNum_ = scaleDen_ = fontNum_ = fontDen_ = 1;
    if (screen != design) {
        // Fonts follow the density; geometry follows the font's text height.
        fontNum_ = screen;
        fontDen_ = design;
        int designHeight = std::max(1, textHeight(settings_.Font.Name, std::abs(settings_.Font.Height)));
        // FontSize reads the font factors, so they are set first. Going from 96 to 144, a height
        // of 11 becomes 17; if the text then measures 20 against 13, with a TextHeight of 13,
        // geometry scales by 20/13.
        scaleNum_ = MulDiv(settings_.TextHeight, textHeight(settings_.Font.Name, FontSize({})), designHeight);
        scaleDen_ = settings_.TextHeight;
    }
}

void TForm::Load(const TFormDescription& d)
{
    MakeWindow(d.Window);
    for (const TControlSpec& spec : d.Controls)
        std::visit(
            [&](auto field) {
                using Control = std::remove_pointer_t<typename decltype(field)::Value>;
                // The constructor registers the control with the form, which deletes it later; the
                // field only points to it.
                field.Store(this, new Control(this, spec));
            },
            spec.Field);
    if (d.PopupMenu.Field) {
        auto* menu = new TPopupMenu(this);
        menu->Name = d.PopupMenu.Name;
        d.PopupMenu.Field.Store(this, menu);
        for (const TMenuSpec& m : d.PopupMenu.Items) {
            // The menu owns its items, so Items must not delete them.
            auto* item = new TMenuItem(menu, m.Caption);
            item->Name = m.Name;
            item->OnClick = m.OnClick.BoundTo(this);
            menu->Items.push_back(item);
            m.Field.Store(this, item);
        }
        PopupMenu = menu;
    }
    OnCreate = d.OnCreate.BoundTo(this);
    SetTabOrder();
}
