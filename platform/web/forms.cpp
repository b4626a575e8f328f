// Forms in a page: the window of a form description as a framed panel with
// its caption and close button, at its design size, centred in the page; its
// tab order; showing, hiding and closing it.
#include <algorithm>
#include <vector>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

EM_JS(void, MakeWindowElement, (int id, const char* caption, int width, int height, const char* face, int pixels),
      { VclPage.makeWindow(id, UTF8ToString(caption), width, height, UTF8ToString(face), pixels); });
EM_JS(void, OrderTabs, (const int* ids, int count),
      { VclPage.orderTabs(Array.prototype.slice.call(HEAP32.subarray(ids >> 2, (ids >> 2) + count))); });
EM_JS(void, ShowWindowElement, (int id), { VclPage.show(id); });
EM_JS(void, HideWindowElement, (int id), { VclPage.hide(id); });
EM_JS(void, RemoveElement, (int id), { VclPage.remove(id); });

}  // namespace

TForm::~TForm()
{
    if (Application && Application->MainForm == this)
        Application->MainForm = nullptr;
    for (TControl* control : ControlsOf(this)) {
        Unregister(control->Widget()->id);
        delete control->Widget();
    }
    if (window_) {
        RemoveElement(window_->id);
        Unregister(window_->id);
    }
    delete window_;
    window_ = nullptr;
}

void* TForm::NativeWindow() const { return static_cast<vcl_web::Element*>(window_); }

void TForm::MakeWindow(const TFormSettings& settings)
{
    ApplyDensity(
        settings, [](const char*, int pixels) { return pixels; }, ScreenPixelsPerInch());
    int w = settings.ClientWidth, h = settings.ClientHeight;
    if (w <= 0 || h <= 0) {
        // An outer size: take off the frame a desktop draws at the design density.
        w = std::max(1, settings.Width - DesignFrameWidth);
        h = std::max(1, settings.Height - DesignFrameHeight);
    }
    window_ = new FormWindow;
    window_->id = Register(this);
    SetProgramIcon(settings.Icon);
    MakeWindowElement(window_->id, TextToUtf8(settings.Caption).c_str(), Scale(w), Scale(h),
                      FontFace(settings.Font.Name), FontSize({}));
}

// The page's order of the controls is their focus order, as on the desktop
// (the pictures that answer a click after the other controls); their
// stacking stays the order they were made in.
void TForm::SetTabOrder()
{
    std::vector<TControl*> order = FocusOrder(InTabOrder(ControlsOf(this)));
    std::vector<int> ids;
    for (TControl* control : order)
        ids.push_back(control->Widget()->id);
    OrderTabs(ids.data(), int(ids.size()));
}

void TForm::Show()
{
    placed_ = true;
    window_->shown = true;
    ShowWindowElement(window_->id);
}

void TForm::Close()
{
    if (window_ && window_->shown) {
        window_->shown = false;
        HideWindowElement(window_->id);
    }
    if (Application && Application->MainForm == this)
        Application->Terminate();
}
