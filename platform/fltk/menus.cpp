// The pop-up menu and its items: the menu as the toolkit shows it, opened at
// a point of the window, the chosen item's handler run.
#include <FL/Fl_Menu_Item.H>

#include <string>
#include <vector>

#include "vcl_internal.h"

using namespace vcl_internal;

struct TPopupMenu::Shown {
    std::vector<Fl_Menu_Item> menu;
    std::vector<std::string> labels;
};

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), shown_(std::make_unique<Shown>()) {}

TPopupMenu::~TPopupMenu() = default;

const void* TPopupMenu::BuildMenu()
{
    auto* form = dynamic_cast<TForm*>(GetOwner());
    int size = form ? form->FontSize({}) : FL_NORMAL_SIZE;
    std::vector<Fl_Menu_Item>& menu = shown_->menu;
    std::vector<std::string>& labels = shown_->labels;
    labels.clear();
    labels.reserve(Items.size());  // the menu points into these strings
    menu.clear();
    for (TMenuItem* item : Items) {
        if (item->Caption == "-") {
            if (!menu.empty())
                menu.back().flags |= FL_MENU_DIVIDER;
            continue;
        }
        labels.push_back(TextToUtf8(item->Caption));
        Fl_Menu_Item line{};
        line.text = labels.back().c_str();
        line.user_data_ = item;
        line.labeltype_ = FL_NORMAL_LABEL;
        line.labelfont_ = FL_HELVETICA;
        line.labelsize_ = static_cast<Fl_Fontsize>(size);
        menu.push_back(line);
    }
    menu.push_back(Fl_Menu_Item{});
    return menu.data();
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
