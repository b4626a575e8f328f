// The message boxes in a page: a modal box over the windows, which the
// handler that opened it waits for (ASYNCIFY) until OK, Enter or Escape.
#include <cstdio>
#include <cstdlib>

#include "vcl_internal.h"

using namespace vcl_internal;

namespace {
EM_ASYNC_JS(int, ShowBox, (const char* text, const char* caption, int stop),
            { return await VclPage.messageBox(UTF8ToString(text), UTF8ToString(caption), stop != 0); });
}  // namespace

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, int flags)
{
    if (!DisplayOpen()) {
        // No page to show it on: say it on the error output instead, and end
        // there as a failed start, as on a desktop without a screen.
        std::fprintf(stderr, "%s: %s\n", TextToUtf8(caption).c_str(), TextToUtf8(text).c_str());
        std::exit(1);
    }
    ShowBox(TextToUtf8(text).c_str(), TextToUtf8(caption).c_str(), (flags & MB_ICONSTOP) != 0);
    return IDOK;
}
