// The pop-up menu and its items: the menu as the toolkit shows it, opened at
// a point of the window, the chosen item's handler run.
#include <FL/Fl_Menu_Item.H>

#include "vcl_internal.h"

using namespace vcl_internal;

TMenuItem::TMenuItem(TComponent* owner, const AnsiString& caption) : TComponent(owner), Caption(caption) {}

void TMenuItem::Click() { Dispatch(OnClick, this); }

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

const Fl_Menu_Item* TPopupMenu::MenuItems()
{
    auto* form = dynamic_cast<TForm*>(GetOwner());
    int size = form ? form->FontSize({}) : FL_NORMAL_SIZE;
    labels_.clear();
    labels_.reserve(Items.size());  // the menu points into these strings
    menu_.clear();
    for (TMenuItem* item : Items) {
        if (item->Caption == "-") {
            if (!menu_.empty())
                menu_.back().flags |= FL_MENU_DIVIDER;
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

void TPopupMenu::Popup(int x, int y)
{
    const Fl_Menu_Item* menu = MenuItems();
    if (!menu->text)
        return;
    const Fl_Menu_Item* chosen = menu->popup(x, y);
    if (chosen)
        static_cast<TMenuItem*>(chosen->user_data())->Click();
}
