// The pop-up menu in a page: its lines shown at a point of the window, the
// chosen item's handler run.
#include <string>
#include <vector>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {
// The line's number chosen in the menu, or -1; the lines are joined by line ends.
EM_ASYNC_JS(int, PopupLines, (int form, int x, int y, const char* lines),
            { return await VclPage.popup(form, x, y, UTF8ToString(lines).split("\n")); });
}  // namespace

struct TPopupMenu::Shown {
    std::vector<vcl_web::MenuLine> lines;
};

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), shown_(std::make_unique<Shown>()) {}

TPopupMenu::~TPopupMenu() = default;

const void* TPopupMenu::BuildMenu()
{
    std::vector<vcl_web::MenuLine>& lines = shown_->lines;
    lines.clear();
    for (TMenuItem* item : Items) {
        if (item->Caption == "-") {
            if (!lines.empty())
                lines.back().dividerAfter = true;
            continue;
        }
        lines.push_back({TextToUtf8(item->Caption), false, item});
    }
    lines.push_back({});
    return lines.data();
}

void TPopupMenu::Popup(int x, int y)
{
    auto* form = dynamic_cast<TForm*>(GetOwner());
    const vcl_web::MenuLine* line = MenuItems();
    if (!form || !line->item)
        return;
    std::string joined;
    std::vector<TMenuItem*> items;
    for (; line->item; ++line) {
        joined += (items.empty() ? "" : "\n") + line->caption;
        items.push_back(line->item);
        if (line->dividerAfter) {
            joined += "\n-";
            items.push_back(nullptr);
        }
    }
    int chosen = PopupLines(form->Window()->id, x, y, joined.c_str());
    if (chosen >= 0 && chosen < int(items.size()) && items[chosen])
        items[chosen]->Click();
}
