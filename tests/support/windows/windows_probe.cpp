// A test tool for the Windows build under Wine: reads what the window tests
// on Linux read from the X server and cannot see here, as lines of UTF-8.
//   windows_probe window <title>    the client area of the shown top-level
//                                   window of that title, on the screen:
//                                   "x y width height", and its outer
//                                   rectangle on a second line
//   windows_probe controls <title>  one line per control of that window, in
//                                   tab order: "class x y width height
//                                   enabled focused text" (client pixels)
//   windows_probe box <caption>     the text of the shown message box of that
//                                   caption, and "stop" or "plain" for its icon
// Exits 1 when there is no such window.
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

// A window's text as its own window procedure gives it: GetWindowTextW
// gives only the caption it was made with for another process's control.
std::wstring TextOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 2000,
                        &copied);
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return name;
}

// The shown top-level window of this title (of the given class, if any).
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
            if (IsWindowVisible(window) && TextOf(window) == s->title &&
                (!s->windowClass || ClassOf(window) == s->windowClass)) {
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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: windows_probe window|controls|box <title>\n");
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
    if (!window)
        return 1;
    if (command == "window")
        return Window(window);
    if (command == "controls")
        return Controls(window);
    if (box)
        return Box(window);
    return 2;
}
