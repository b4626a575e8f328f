// A test tool for the Windows build under Wine: reads what the window tests
// on Linux read from the X server and cannot see here, as lines of UTF-8.
//   windows_probe window <title>    the client area of the shown top-level
//                                   window of that title, on the screen:
//                                   "x y width height", and its outer
//                                   rectangle on a second line
//   windows_probe border <title>    "resizable" when that window's border
//                                   resizes it (as the window answers the
//                                   mouse over its right and bottom edges),
//                                   else "fixed"
//   windows_probe controls <title>  one line per control of that window, in
//                                   tab order: "class x y width height
//                                   enabled focused text" (client pixels)
//   windows_probe box <caption>     the text of the shown message box of that
//                                   caption, and "stop" or "plain" for its icon
//   windows_probe menu              the shown pop-up menu, on the screen:
//                                   "x y width height"
// Exits 1 when there is no such window, 3 when a window it asked did not
// answer within 5 s (its program is busy: ask again).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text)
{
    int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring Wide(const char* utf8)
{
    int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.resize(wcslen(wide.c_str()));
    return wide;
}

// Whether a window asked for its text did not answer in time: what was read
// then is not what the window shows.
bool unanswered = false;

// A window's text as its own window procedure gives it: GetWindowTextW
// gives only the caption it was made with for another process's control.
// A program on a busy machine may take a while to answer.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 5000, &length)) {
        unanswered = true;
        return {};
    }
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, 5000,
                             &copied))
        unanswered = true;
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

// The shown top-level window of this title (of the given class, if any). A
// top-level window's title is kept by the system, and read without asking
// the window: one of a busy or hung program does not hold up the search.
HWND Shown(const std::wstring& title, const wchar_t* windowClass = nullptr)
{
    struct Search {
        std::wstring title;
        const wchar_t* windowClass;
        HWND found = nullptr;
    } search{title, windowClass};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (IsWindowVisible(window) && text == s->title && (!s->windowClass || ClassOf(window) == s->windowClass)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int Window(HWND window)
{
    RECT client{}, outer{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    GetWindowRect(window, &outer);
    std::printf("%ld %ld %ld %ld\n%ld %ld %ld %ld\n", client.left, client.top, client.right - client.left,
                client.bottom - client.top, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    return 0;
}

// Asks the window itself, which a busy program answers in its own time: the
// search for a window (above) asks it nothing.
int Border(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT edges[] = {{outer.right - 1, (outer.top + outer.bottom) / 2},
                           {(outer.left + outer.right) / 2, outer.bottom - 1},
                           {outer.right - 1, outer.bottom - 1}};
    bool resizable = false;
    for (POINT p : edges) {
        DWORD_PTR hit = HTNOWHERE;
        if (!SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y), SMTO_NORMAL, 5000, &hit))
            unanswered = true;
        resizable = resizable || (hit >= HTLEFT && hit <= HTBOTTOMRIGHT);
    }
    std::printf("%s\n", resizable ? "resizable" : "fixed");
    return 0;
}

int Controls(HWND window)
{
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui);
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        std::printf("%s %ld %ld %ld %ld %d %d %s\n", Utf8(ClassOf(c)).c_str(), r.left, r.top, r.right - r.left,
                    r.bottom - r.top, IsWindowEnabled(c) ? 1 : 0, gui.hwndFocus == c ? 1 : 0, Utf8(TextOf(c)).c_str());
    }
    return 0;
}

int Box(HWND box)
{
    std::wstring text;
    bool icon = false;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (ClassOf(c) != L"Static")
            continue;
        if (GetWindowLongW(c, GWL_STYLE) & SS_ICON)
            icon = true;
        else if (text.empty())
            text = TextOf(c);
    }
    std::printf("%s\n%s\n", Utf8(text).c_str(), icon ? "stop" : "plain");
    return 0;
}

// The shown pop-up menu (of the system's menu class), if any.
int Menu()
{
    HWND menu = nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            if (!IsWindowVisible(window) || ClassOf(window) != L"#32768")
                return TRUE;
            *reinterpret_cast<HWND*>(data) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&menu));
    if (!menu)
        return 1;
    RECT r{};
    GetWindowRect(menu, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "menu")
        return Menu();
    if (argc != 3) {
        std::fprintf(stderr, "usage: windows_probe window|border|controls|box <title>, or windows_probe menu\n");
        return 2;
    }
    const std::string command = argv[1];
    const bool box = command == "box";
    // The title as given, whatever the code page argv is in.
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring title = arguments && count == 3 ? arguments[2] : Wide(argv[2]);
    LocalFree(arguments);
    HWND window = Shown(title, box ? L"#32770" : nullptr);
    int status = 2;
    if (!window)
        status = 1;
    else if (command == "window")
        status = Window(window);
    else if (command == "border")
        status = Border(window);
    else if (command == "controls")
        status = Controls(window);
    else if (box)
        status = Box(window);
    if (unanswered) {
        std::fprintf(stderr, "windows_probe: a window did not answer within 5 s\n");
        return 3;
    }
    return status;
}
