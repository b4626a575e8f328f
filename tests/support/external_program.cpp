#include "external_program.h"

#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within) {
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
}

void RunXdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, nullptr, 0);
}

ExternalProgram::ExternalProgram(const std::string& path) : display_(XOpenDisplay(nullptr)) {
    std::string file = path;
    char* argv[] = {file.data(), nullptr};
    started_ = display_ && posix_spawn(&pid_, file.c_str(), nullptr, nullptr, argv, environ) == 0;
}

ExternalProgram::~ExternalProgram() {
    if (started_ && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (display_) XCloseDisplay(display_);
}

Window ExternalProgram::FindWindow(const std::string& title) {
    for (auto end = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < end;) {
        Window root, parent, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* name = nullptr;
            XWindowAttributes a;
            if (XFetchName(display_, children[i], &name) && name) {
                if (title == name && XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable)
                    found = children[i];
                XFree(name);
            }
        }
        if (children) XFree(children);
        if (found) return found;
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

bool ExternalProgram::Gone(Window window) {
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        XWindowAttributes a;
        XSync(display_, False);
        // The window may be destroyed already: that error only means it is gone.
        XErrorHandler old = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        bool mapped = XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
        XSync(display_, False);
        XSetErrorHandler(old);
        if (!mapped) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

std::vector<int> ExternalProgram::Geometry(Window window) {
    XWindowAttributes a;
    XGetWindowAttributes(display_, window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

void ExternalProgram::Click(Window window, int x, int y) {
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"});
    std::this_thread::sleep_for(50ms);
}

void ExternalProgram::Key(Window window, const std::string& key) {
    RunXdotool({"windowfocus", "--sync", std::to_string(window), "key", key});
}

void ExternalProgram::SendCloseRequest(Window window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, window, False, NoEventMask, &e);
    XFlush(display_);
}

std::vector<unsigned long> ExternalProgram::Colours(Window window, int x, int y, int w, int h) {
    XSync(display_, False);
    XImage* image = XGetImage(display_, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned long> colours;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) colours.push_back(XGetPixel(image, i, j) & 0xFFFFFF);
    XDestroyImage(image);
    return colours;
}

std::optional<int> ExternalProgram::ExitStatus(std::chrono::milliseconds within) {
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return 128 + WTERMSIG(status);
        }
        if (std::chrono::steady_clock::now() > end) return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
}

std::vector<unsigned long> ExternalProgram::SettledColours(Window window, int x, int y, int w, int h) {
    std::vector<unsigned long> before = Colours(window, x, y, w, h);
    for (int tries = 0; tries < 40; ++tries) {
        std::this_thread::sleep_for(50ms);
        std::vector<unsigned long> now = Colours(window, x, y, w, h);
        if (now == before) return now;
        before = now;
    }
    return before;
}
