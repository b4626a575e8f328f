// The few Windows functions the layer uses that Windows 7 lacks, looked up
// when first called, so that the programs start on Windows 7 SP1 and later;
// where one is missing, the older way stands in for it.
#include "vcl_internal.h"

namespace vcl_internal {
namespace {

bool pretendMissing = false;

// The function of that name in user32.dll, as a pointer of type F; nullptr
// where this Windows has none.
template <class F>
F Newer(const char* name)
{
    if (pretendMissing)
        return nullptr;
    FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Through void (*)(), the one function type that converts to any other.
    return reinterpret_cast<F>(reinterpret_cast<void (*)()>(found));
}

}  // namespace

void PretendNewerCallsMissing(bool missing) { pretendMissing = missing; }

void DeclareDensityAware()
{
    // Windows 10 1703 and later: each window at the density of its monitor.
    using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    if (auto set = Newer<SetContext>("SetProcessDpiAwarenessContext")) {
        if (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) || set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
            return;
    }
    // Vista to 10 1607: the system's density (the manifest may already have
    // said more, which this does not undo).
    SetProcessDPIAware();
}

BOOL AdjustOuterRect(RECT* rect, DWORD style, DWORD exStyle, UINT dpi)
{
    // Windows 10 1607 and later: the frame at the given density.
    using Adjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    if (auto adjust = Newer<Adjust>("AdjustWindowRectExForDpi"))
        return adjust(rect, style, FALSE, exStyle, dpi);
    // Before: the frame at the system's density, which is the screen's there.
    return AdjustWindowRectEx(rect, style, FALSE, exStyle);
}

}  // namespace vcl_internal
