// Pictures on Windows: a picture read from a Windows bitmap file and scaled
// once to the screen's density, and the image control's window that draws
// it from its top-left corner, cut at its bounds, and takes left clicks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "bitmap.h"
#include "vcl_internal.h"

using namespace vcl_internal;

namespace {

// The pointer's left button went down on this image window and is still down.
HWND pressedImage = nullptr;

// One colour channel of the picture at a point between its pixels, for the
// smooth scaling of a factor that is not whole.
double Between(const Bitmap& picture, double x, double y, int channel)
{
    auto at = [&](int px, int py) {
        px = std::clamp(px, 0, picture.width - 1);
        py = std::clamp(py, 0, picture.height - 1);
        return double(picture.rgb[(static_cast<size_t>(py) * picture.width + px) * 3 + channel]);
    };
    int x0 = static_cast<int>(x < 0 ? x - 1 : x), y0 = static_cast<int>(y < 0 ? y - 1 : y);
    double fx = x - x0, fy = y - y0;
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// The part of the picture that can show in a box of boxW by boxH screen
// pixels, at the screen's density: smooth unless the factor is whole.
std::unique_ptr<TPicture::Drawn> Scaled(const Bitmap& picture, const TForm& form, int boxW, int boxH)
{
    auto [w, h, scaledW, scaledH, whole] = PartToScale(form, picture.width, picture.height, boxW, boxH);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = scaledW;
    info.bmiHeader.biHeight = -scaledH;  // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    auto drawn = std::make_unique<TPicture::Drawn>();
    drawn->bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!drawn->bitmap)
        throw Exception("Out of memory for a picture");
    drawn->width = scaledW;
    drawn->height = scaledH;
    auto* out = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < scaledH; ++y)
        for (int x = 0; x < scaledW; ++x) {
            double sx = (x + 0.5) * w / scaledW - 0.5, sy = (y + 0.5) * h / scaledH - 0.5;
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 3; ++channel) {
                int value;
                if (whole) {
                    int px = x * w / scaledW, py = y * h / scaledH;
                    value = picture.rgb[(static_cast<size_t>(py) * picture.width + px) * 3 + channel];
                } else {
                    value = std::clamp(static_cast<int>(Between(picture, sx, sy, channel) + 0.5), 0, 255);
                }
                pixel |= static_cast<std::uint32_t>(value) << (16 - 8 * channel);  // 0x00RRGGBB
            }
            out[static_cast<size_t>(y) * scaledW + x] = pixel;
        }
    return drawn;
}

// The top-left part of the picture that can show in a box of boxW by boxH
// screen pixels, with a pixel or two to spare for the rounding at another
// density.
Bitmap ShowingPart(Bitmap picture, const TForm& form, int boxW, int boxH)
{
    ScaledPart part = PartToScale(form, picture.width, picture.height, boxW, boxH);
    int w = std::min(picture.width, part.w + 2), h = std::min(picture.height, part.h + 2);
    if (w == picture.width && h == picture.height)
        return picture;
    Bitmap kept{w, h, std::vector<unsigned char>(static_cast<size_t>(w) * h * 3)};
    for (int y = 0; y < h; ++y)
        std::copy_n(&picture.rgb[static_cast<size_t>(y) * picture.width * 3], static_cast<size_t>(w) * 3,
                    &kept.rgb[static_cast<size_t>(y) * w * 3]);
    return kept;
}

// A window's rectangle in its parent's client pixels.
Box PlaceOf(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
            static_cast<int>(r.bottom - r.top)};
}

// The ring of the focused image, on the part of it that the windows above it
// leave showing.
void PaintFocusRing(HDC dc, HWND window, const TImage& image)
{
    const auto* form = dynamic_cast<const TForm*>(image.GetOwner());
    if (!form)
        return;
    std::vector<Box> over;
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (IsWindowVisible(above))
            over.push_back(PlaceOf(above));
    const Box place = PlaceOf(window);
    Box shown = ShownPart(place, over);
    shown.x -= place.x;
    shown.y -= place.y;
    const FocusRing ring = FocusRingOf(*form, shown);
    auto fill = [dc](Box frame, int width, int brush) {
        for (const Box& b : FrameSides(frame, width)) {
            RECT side{b.x, b.y, b.x + b.w, b.y + b.h};
            FillRect(dc, &side, static_cast<HBRUSH>(GetStockObject(brush)));
        }
    };
    fill(ring.outer, ring.width, BLACK_BRUSH);
    fill(ring.inner, ring.width, WHITE_BRUSH);
}

void Paint(HWND window)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    auto* image = dynamic_cast<TImage*>(ControlOf(window));
    const TPicture::Drawn* drawn = image ? image->Picture->Image() : nullptr;
    if (drawn) {
        RECT box;
        GetClientRect(window, &box);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, drawn->bitmap);
        // A disabled image draws its picture unchanged.
        BitBlt(dc, 0, 0, std::min<int>(box.right, drawn->width), std::min<int>(box.bottom, drawn->height), memory, 0, 0,
               SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
    }
    if (image && GetFocus() == window)
        PaintFocusRing(dc, window, *image);
    EndPaint(window, &paint);
}

// Names a picture that answers a click for a screen reader, by its window's
// text (which it does not draw), for where it lies and what it shows.
void NameForReaders(TControl& image, const AnsiString& file)
{
    const FormWindow* form = FormWindowOf(GetParent(image.Widget()));
    if (!form || !AnswersClick(image))
        return;
    std::vector<Box> cells;
    for (TControl* c : form->controls)
        if (AnswersClick(*c))
            cells.push_back(PlaceOf(c->Widget()));
    SetTextOf(image.Widget(), PictureName(PlaceOf(image.Widget()), cells, file));
}

}  // namespace

namespace vcl_internal {

// A click is the left button pressed on the image and released over it; a
// release that follows a press elsewhere, or of another button, is none.
LRESULT CALLBACK ImageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_LBUTTONDOWN:
        pressedImage = window;
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        bool click = pressedImage == window;
        pressedImage = nullptr;
        ReleaseCapture();
        RECT box;
        GetClientRect(window, &box);
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (click && PtInRect(&box, point))
            if (TControl* control = ControlOf(window))
                control->Click();
        return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != window)
            pressedImage = nullptr;
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace vcl_internal

TPicture::TPicture(TControl* shownIn, const TForm* form) : shownIn_(shownIn), form_(form) {}

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const AnsiString& path)
{
    HWND shownIn = shownIn_->Widget();
    Bitmap bitmap = LoadBitmapFile(path);
    RECT box;
    GetClientRect(shownIn, &box);
    drawn_ = Scaled(bitmap, *form_, box.right, box.bottom);
    width_ = bitmap.width;
    height_ = bitmap.height;
    drawn_->source = ShowingPart(std::move(bitmap), *form_, box.right, box.bottom);
    InvalidateRect(shownIn, nullptr, TRUE);
    NameForReaders(*shownIn_, path);
}

namespace vcl_internal {

void PictureDensity::Redraw(TPicture& picture)
{
    if (!picture.drawn_)
        return;
    HWND shownIn = picture.shownIn_->Widget();
    RECT box;
    GetClientRect(shownIn, &box);
    Bitmap source = std::move(picture.drawn_->source);
    picture.drawn_ = Scaled(source, *picture.form_, box.right, box.bottom);
    picture.drawn_->source = std::move(source);
    InvalidateRect(shownIn, nullptr, TRUE);
}

}  // namespace vcl_internal

TImage::TImage(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, PlacedWidget(form, spec, ImageClass, 0)), Picture(new TPicture(this, form))
{}

TImage::~TImage() { delete Picture; }
