// The keyboard on every back end: the order the focus goes round in, and the
// ring that shows which picture has it.
#include <algorithm>

#include "vcl_core.h"

namespace vcl_internal {

// Works out where Tab may move the focus and which rectangles make up the focus ring, without
// changing a control or a window. FocusOrder puts clickable pictures behind the other controls,
// and TabCandidates turns such a list into one round of tries. For the ring, ShownPart trims a box
// to what is visible, FocusRingOf nests two frames in it, and FrameSides splits a frame into
// strips.
bool AnswersClick(const TControl& control) { return dynamic_cast<const TImage*>(&control) && control.OnClick; }

std::vector<TControl*> FocusOrder(const std::vector<TControl*>& inTabOrder)
{
    std::vector<TControl*> order = inTabOrder;
    std::stable_partition(order.begin(), order.end(), [](TControl* c) { return !AnswersClick(*c); });
    return order;
}

std::vector<TControl*> TabCandidates(const std::vector<TControl*>& focusOrder, const TControl* from, bool back)
{
    const size_t n = focusOrder.size();
    size_t start = std::find(focusOrder.begin(), focusOrder.end(), from) - focusOrder.begin();
    std::vector<TControl*> candidates;
    // With three controls, start 2 going forward makes index 0 the first try, and start 0 going
    // back makes it index 2.
    if (start == n)  // from none: the first (the last, going back) comes first
        start = back ? 0 : n - 1;
    // Adding n before subtracting k keeps the unsigned index from wrapping below zero. At k = n
    // the index is start itself; an empty list skips the loop.
    for (size_t k = 1; k <= n; ++k)
        candidates.push_back(focusOrder[back ? (start + n - k) % n : (start + k) % n]);
    return candidates;
}

Box ShownPart(Box box, const std::vector<Box>& over)
{
    // Each cut applies to the box left by the earlier ones. A full-height cover from 0 to 15 turns
    // a box from 10 to 30 into 15 to 30; one over just a corner changes nothing.
    for (const Box& o : over) {
        const bool fullHeight = o.y <= box.y && o.y + o.h >= box.y + box.h;
        const bool fullWidth = o.x <= box.x && o.x + o.w >= box.x + box.w;
        const int right = box.x + box.w, bottom = box.y + box.h;
        if (fullHeight && o.x <= box.x && o.x + o.w > box.x && o.x + o.w < right) {
            box.w = right - (o.x + o.w);
            box.x = o.x + o.w;
        } else if (fullHeight && o.x > box.x && o.x < right && o.x + o.w >= right) {
            box.w = o.x - box.x;
        } else if (fullWidth && o.y <= box.y && o.y + o.h > box.y && o.y + o.h < bottom) {
            box.h = bottom - (o.y + o.h);
            box.y = o.y + o.h;
        } else if (fullWidth && o.y > box.y && o.y < bottom && o.y + o.h >= bottom) {
            box.h = o.y - box.y;
        }
    }
    return box;
}

FocusRing FocusRingOf(const TForm& form, Box shown)
{
    // 2 pixels at the design density, grown with it, never thinner.
    const int width = std::max(2, form.Scale(2));
    return {shown, {shown.x + width, shown.y + width, shown.w - 2 * width, shown.h - 2 * width}, width};
}

std::vector<Box> FrameSides(Box b, int width)
{
    // Half the box is the limit, so opposite sides cannot overlap: a box 5 wide cuts a width of 4
    // to 2. The upright sides leave the corners to the top and bottom.
    width = std::max(0, std::min({width, b.w / 2, b.h / 2}));
    return {{b.x, b.y, b.w, width},
            {b.x, b.y + b.h - width, b.w, width},
            {b.x, b.y + width, width, b.h - 2 * width},
            {b.x + b.w - width, b.y + width, width, b.h - 2 * width}};
}

}  // namespace vcl_internal
