// Text between the programs' 8-bit Windows-1250 strings and Windows' UTF-16.
#include "vcl_internal.h"

namespace vcl_internal {

namespace {
constexpr UINT CodePage = 1250;
}

std::wstring Wide(const AnsiString& text)
{
    // The conversion call treats a source length of 0 as an error, so empty text returns before
    // it.
    if (text.empty())
        return {};
    // Given no output buffer, this call only measures; the explicit source length keeps a
    // terminator out of the count.
    int length = MultiByteToWideChar(CodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

AnsiString Narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    // A character the code page lacks comes back as "?".
    int length = WideCharToMultiByte(CodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, "?", nullptr);
    AnsiString narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CodePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, "?", nullptr);
    return narrow;
}

AnsiString TextOf(HWND window)
{
    // One unit more for the terminator GetWindowTextW writes: for "abc" the buffer holds 4, the
    // call returns 3, and the resize drops the rest.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// The temporary wide string lives until the call returns; text after an embedded null is not
// shown.
void SetTextOf(HWND window, const AnsiString& text) { SetWindowTextW(window, Wide(text).c_str()); }

}  // namespace vcl_internal
