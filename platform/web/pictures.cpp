// Pictures in a page: a Windows bitmap read by its name from the page's
// folder the first time it is loaded and kept for the page's life, drawn
// into the image's canvas at the device's pixel ratio.
#include <string>

#include "bitmap.h"
#include "vcl_internal.h"

using namespace vcl_internal;

// The picture as the page shows it: its pixels went to the image's canvas.
struct TPicture::Drawn {
    int id;
};

namespace {

EM_ASYNC_JS(int, FetchFile, (const char* path), { return await VclPage.fetchFile(UTF8ToString(path)); });
EM_JS(int, KeptFile, (const char* path), { return VclPage.keptFile(UTF8ToString(path)); });
// The pixels of the picture read from path, and the size they show at in the page.
EM_JS(void, SetElementPicture,
      (int id, const char* path, const unsigned char* rgb, int width, int height, int shownW, int shownH), {
          VclPage.setPicture(id, UTF8ToString(path), HEAPU8.subarray(rgb, rgb + 3 * width * height), width, height,
                             shownW, shownH);
      });

}  // namespace

TPicture::TPicture(TControl* shownIn, const TForm* form) : shownIn_(shownIn), form_(form) {}

TPicture::~TPicture() = default;

void TPicture::LoadFromFile(const AnsiString& path)
{
    // The page's file, or none, in the program's folder (read from the page
    // the first time only); then the bitmap reader reads it there, with the
    // desktop's errors when it cannot.
    std::string file = TextToUtf8(path);
    if (KeptFile(file.c_str()) < 0)
        FetchFile(file.c_str());
    Bitmap bitmap = LoadBitmapFile(path);
    int id = shownIn_->Widget()->id;
    SetElementPicture(id, file.c_str(), bitmap.rgb.data(), bitmap.width, bitmap.height, form_->Scale(bitmap.width),
                      form_->Scale(bitmap.height));
    drawn_ = std::make_unique<Drawn>(Drawn{id});
    width_ = bitmap.width;
    height_ = bitmap.height;
}

TImage::TImage(TForm* form, const TControlSpec& spec)
    : TControl(form, spec, NewElement("image")), Picture(new TPicture(this, form))
{}

TImage::~TImage() { delete Picture; }
