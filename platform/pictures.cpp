// Pictures: a picture read from a Windows bitmap file, and the image control
// that shows it from its top-left corner, cut at the control's bounds.
#include <FL/fl_draw.H>

#include <algorithm>

#include "bitmap.h"
#include "vcl_internal.h"

using namespace vcl_internal;

namespace vcl_internal {

PictureBox::PictureBox(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) {
    box(FL_NO_BOX);
}

// A disabled box draws its picture unchanged.
void PictureBox::draw() {
    Fl_RGB_Image* image = picture ? picture->Image() : nullptr;
    if (!image) return;
    // Only the part that shows, straight from the pixels: the toolkit's copy
    // of the whole picture on the X server fails for a very large one.
    fl_draw_image(image->array, x(), y(), std::min(w(), image->w()), std::min(h(), image->h()), 3, image->w() * 3);
}

int PictureBox::handle(int event) {
    switch (event) {
    case FL_PUSH:
        return 1;
    case FL_RELEASE:
        if (Fl::event_inside(this)) do_callback();
        return 1;
    default:
        return 0;
    }
}

}  // namespace vcl_internal

TPicture::TPicture(Fl_Widget* shownIn) : shownIn_(shownIn) {}

TPicture::~TPicture() = default;

int TPicture::Width() const {
    return image_ ? image_->w() : 0;
}

int TPicture::Height() const {
    return image_ ? image_->h() : 0;
}

void TPicture::LoadFromFile(const AnsiString& path) {
    Bitmap bitmap = LoadBitmapFile(path);
    auto image = std::make_unique<Fl_RGB_Image>(bitmap.rgb.data(), bitmap.width, bitmap.height, 3);
    pixels_ = std::move(bitmap.rgb);  // the image points at these bytes, which do not move
    image_ = std::move(image);
    if (Fl_Window* window = shownIn_->window())
        window->damage(FL_DAMAGE_ALL, shownIn_->x(), shownIn_->y(), shownIn_->w(), shownIn_->h());
    shownIn_->redraw();
}

TImage::TImage(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget<PictureBox>(form, spec)), Picture(new TPicture(Widget())) {
    static_cast<PictureBox*>(Widget())->picture = Picture;
    Widget()->callback(ClickCallback);
}

TImage::~TImage() {
    delete Picture;
}
