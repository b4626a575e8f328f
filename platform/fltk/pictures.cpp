// Pictures: a picture read from a Windows bitmap file and scaled once to the
// screen's density, and the image control that shows it from its top-left
// corner, cut at the control's bounds.
#include <FL/fl_draw.H>

#include <algorithm>
#include <memory>
#include <vector>

#include "bitmap.h"
#include "vcl_internal.h"

using namespace vcl_internal;

// The picture as the toolkit draws it, and the design-density pixels it
// points at when it was not scaled.
struct TPicture::Drawn {
    std::unique_ptr<Fl_RGB_Image> image;
    std::vector<unsigned char> pixels;
};

namespace vcl_internal {

int PictureBox::heldKey = 0;

void PictureBox::Released(int key)
{
    if (key == heldKey || key == 0)
        heldKey = 0;
}

PictureBox::PictureBox(int x, int y, int w, int h) : Fl_Widget(x, y, w, h) { box(FL_NO_BOX); }

// A disabled box draws its picture unchanged.
void PictureBox::draw()
{
    const TPicture::Drawn* drawn = picture ? picture->Image() : nullptr;
    const Fl_RGB_Image* image = drawn ? drawn->image.get() : nullptr;
    if (image)
        // Only the part that shows, straight from the pixels: the toolkit's
        // copy of the whole picture on the X server fails for a very large one.
        fl_draw_image(image->array, x(), y(), std::min(w(), image->w()), std::min(h(), image->h()), 3, image->w() * 3);
    if (Fl::focus() != this || !parent())
        return;
    // The ring, on the part that the boxes drawn after this one leave showing.
    std::vector<Box> over;
    for (int i = parent()->find(this) + 1; i < parent()->children(); ++i) {
        const Fl_Widget* o = parent()->child(i);
        if (o->visible())
            over.push_back({o->x(), o->y(), o->w(), o->h()});
    }
    const auto* form = dynamic_cast<const TForm*>(ControlOf(this)->GetOwner());
    if (!form)
        return;
    FocusRing ring = FocusRingOf(*form, ShownPart({x(), y(), w(), h()}, over));
    fl_color(FL_BLACK);
    for (const Box& side : FrameSides(ring.outer, ring.width))
        fl_rectf(side.x, side.y, side.w, side.h);
    fl_color(FL_WHITE);
    for (const Box& side : FrameSides(ring.inner, ring.width))
        fl_rectf(side.x, side.y, side.w, side.h);
}

void PictureBox::Repaint()
{
    if (Fl_Window* shownIn = window())
        shownIn->damage(FL_DAMAGE_ALL, x(), y(), w(), h());
    redraw();
}

void PictureBox::Shows(const AnsiString& file)
{
    if (!parent() || !AnswersClick(*ControlOf(this)))
        return;
    std::vector<Box> cells;
    for (int i = 0; i < parent()->children(); ++i) {
        Fl_Widget* c = parent()->child(i);
        if (dynamic_cast<PictureBox*>(c) && AnswersClick(*ControlOf(c)))
            cells.push_back({c->x(), c->y(), c->w(), c->h()});
    }
    copy_label(TextToUtf8(PictureName({x(), y(), w(), h()}, cells, file)).c_str());
}

// A click is the left button pressed on the box and released over it; a
// release that follows a press elsewhere, or of another button, is none.
// Space or Enter on the box that has the focus is a click too.
int PictureBox::handle(int event)
{
    switch (event) {
    case FL_FOCUS:
        if (!active_r() || !AnswersClick(*ControlOf(this)))
            return 0;
        Repaint();
        return 1;
    case FL_UNFOCUS:
        Repaint();
        return 1;
    case FL_KEYBOARD: {
        const int key = Fl::event_key();
        if (Fl::focus() != this || !active_r() || !AnswersClick(*ControlOf(this)) ||
            (key != ' ' && key != FL_Enter && key != FL_KP_Enter) ||
            (Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META)))
            return 0;
        // A key held down clicks once, not again on the cell the focus goes on to.
        if (key == heldKey)
            return 1;
        heldKey = key;
        do_callback();
        return 1;
    }
    case FL_PUSH:
        pressed_ = Fl::event_button() == FL_LEFT_MOUSE;
        return 1;
    case FL_RELEASE: {
        bool click = pressed_ && Fl::event_button() == FL_LEFT_MOUSE && Fl::event_inside(this);
        pressed_ = false;
        if (click)
            do_callback();
        return 1;
    }
    default:
        return 0;
    }
}

}  // namespace vcl_internal

namespace {

// The part of the picture that can show in a box of boxW by boxH screen
// pixels, at the screen's density: smooth unless the factor is whole.
std::unique_ptr<Fl_RGB_Image> Scaled(const Fl_RGB_Image& picture, const TForm& form, int boxW, int boxH)
{
    auto [w, h, scaledW, scaledH, whole] = PartToScale(form, picture.w(), picture.h(), boxW, boxH);
    Fl_RGB_Image shown(picture.array, w, h, 3, picture.w() * 3);  // the top-left part, not copied
    Fl_RGB_Scaling previous = Fl_RGB_Image::RGB_scaling();
    Fl_RGB_Image::RGB_scaling(whole ? FL_RGB_SCALING_NEAREST : FL_RGB_SCALING_BILINEAR);
    std::unique_ptr<Fl_RGB_Image> scaled(static_cast<Fl_RGB_Image*>(shown.copy(scaledW, scaledH)));
    Fl_RGB_Image::RGB_scaling(previous);
    return scaled;
}

}  // namespace

TPicture::TPicture(TControl* shownIn, const TForm* form) : shownIn_(shownIn), form_(form) {}

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const AnsiString& path)
{
    Fl_Widget* shownIn = shownIn_->Widget();
    Bitmap bitmap = LoadBitmapFile(path);
    auto image = std::make_unique<Fl_RGB_Image>(bitmap.rgb.data(), bitmap.width, bitmap.height, 3);
    if (form_->Scale(bitmap.width) != bitmap.width || form_->Scale(bitmap.height) != bitmap.height) {
        image = Scaled(*image, *form_, shownIn->w(), shownIn->h());  // it holds pixels of its own
        bitmap.rgb = {};
    }
    auto drawn = std::make_unique<Drawn>();
    drawn->pixels = std::move(bitmap.rgb);  // the design-density image points at these bytes, which do not move
    drawn->image = std::move(image);
    drawn_ = std::move(drawn);
    width_ = bitmap.width;
    height_ = bitmap.height;
    auto* box = static_cast<PictureBox*>(shownIn);
    box->Shows(path);
    box->Repaint();
}

TImage::TImage(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget<PictureBox>(form, spec)), Picture(new TPicture(this, form))
{
    static_cast<PictureBox*>(Widget())->picture = Picture;
    Widget()->callback(ClickCallback);
}

TImage::~TImage() { delete Picture; }
