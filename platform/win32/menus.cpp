// The pop-up menu on Windows: a menu of the items' captions, opened at a
// point of the window, the chosen item's handler run.
#include "vcl_internal.h"

using namespace vcl_internal;

struct TPopupMenu::Shown {
    HMENU menu = nullptr;
    ~Shown()
    {
        if (menu)
            DestroyMenu(menu);
    }
};

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), shown_(std::make_unique<Shown>()) {}

TPopupMenu::~TPopupMenu() = default;

// Each line's command is its item's place in Items, counted from 1.
const void* TPopupMenu::BuildMenu()
{
    if (shown_->menu)
        DestroyMenu(shown_->menu);
    HMENU menu = shown_->menu = CreatePopupMenu();
    bool lines = false, divided = false;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]->Caption == "-") {
            // A divider under the line before, one however many follow.
            if (lines && !divided)
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            divided = true;
            continue;
        }
        AppendMenuW(menu, MF_STRING, i + 1, Wide(Items[i]->Caption).c_str());
        lines = true;
        divided = false;
    }
    return menu;
}

void TPopupMenu::Popup(int x, int y)
{
    auto* form = dynamic_cast<TForm*>(GetOwner());
    if (!form)
        return;
    auto menu = static_cast<HMENU>(const_cast<void*>(BuildMenu()));
    if (GetMenuItemCount(menu) <= 0)
        return;
    POINT point{x, y};
    ClientToScreen(form->Window(), &point);
    UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                   point.x, point.y, 0, form->Window(), nullptr));
    if (chosen >= 1 && chosen <= Items.size())
        Items[chosen - 1]->Click();
}
