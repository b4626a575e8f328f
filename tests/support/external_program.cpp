#include "external_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within)
{
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(20ms);
    }
}

// The exit status of a process that has ended, or 128 + its signal.
static int StatusOf(int waited) { return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited); }

EndWithoutDisplay RunWithoutDisplay(const std::string& path, const char* display)
{
    std::string errors = (std::filesystem::temp_directory_path() / "no-display-XXXXXX").string();
    int fd = mkstemp(errors.data());
    if (fd < 0)
        return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fd, 2);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.push_back(*e);
    std::string named = display ? std::string("DISPLAY=") + display : "";
    if (display)
        env.push_back(named.data());
    env.push_back(nullptr);
    std::string file = path;
    char* argv[] = {file.data(), nullptr};
    EndWithoutDisplay end;
    pid_t pid;
    if (posix_spawn(&pid, file.c_str(), &files, nullptr, argv, env.data()) == 0) {
        int waited = 0;
        waitpid(pid, &waited, 0);
        end.status = StatusOf(waited);
    }
    posix_spawn_file_actions_destroy(&files);
    close(fd);
    std::ifstream in(errors);
    end.errors.assign(std::istreambuf_iterator<char>(in), {});
    std::remove(errors.c_str());
    return end;
}

ExternalProgram::ExternalProgram(const std::string& path) : display_(XOpenDisplay(nullptr))
{
    std::string file = path;
    char* argv[] = {file.data(), nullptr};
    started_ = display_ && posix_spawn(&pid_, file.c_str(), nullptr, nullptr, argv, environ) == 0;
}

ExternalProgram::~ExternalProgram()
{
    if (started_ && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (display_)
        XCloseDisplay(display_);
}

Window ExternalProgram::FindWindow(const std::string& title)
{
    for (auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
        if (Window found = FindMappedWindow(display_, title))
            return found;
        std::this_thread::sleep_for(20ms);
    }
    return 0;
}

bool ExternalProgram::Gone(Window window)
{
    for (auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
        XWindowAttributes a;
        XSync(display_, False);
        // The window may be destroyed already: that error only means it is gone.
        XErrorHandler old = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        bool mapped = XGetWindowAttributes(display_, window, &a) && a.map_state == IsViewable;
        XSync(display_, False);
        XSetErrorHandler(old);
        if (!mapped)
            return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

std::vector<int> ExternalProgram::Geometry(Window window)
{
    XWindowAttributes a;
    XGetWindowAttributes(display_, window, &a);
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

void ExternalProgram::Click(Window window, int x, int y)
{
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click", "1"});
}

void ExternalProgram::ClickOnScreen(int x, int y)
{
    RunXdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void ExternalProgram::Key(Window window, const std::string& key)
{
    RunXdotool({"windowfocus", "--sync", std::to_string(window), "key", key});
}

void ExternalProgram::SendCloseRequest(Window window) { ::SendCloseRequest(display_, window); }

std::vector<unsigned long> ExternalProgram::Colours(Window window, int x, int y, int w, int h)
{
    return WindowColours(display_, window, x, y, w, h);
}

std::optional<int> ExternalProgram::ExitStatus(std::chrono::milliseconds within)
{
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        int status;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            return StatusOf(status);
        }
        if (std::chrono::steady_clock::now() > end)
            return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
}

// Whether a process sleeps, and how often it has been switched off its
// processor so far, as /proc tells it; nothing once it has been reaped.
struct Activity {
    bool asleep = false;  // or ended
    long switches = 0;
};

static std::optional<Activity> ActivityOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::optional<Activity> activity;
    for (std::string line; std::getline(status, line);) {
        if (!activity)
            activity.emplace();
        if (line.rfind("State:", 0) == 0) {
            std::size_t letter = line.find_first_not_of(" \t", 6);
            activity->asleep = letter != std::string::npos && (line[letter] == 'S' || line[letter] == 'Z');
        } else if (line.find("ctxt_switches:") != std::string::npos) {
            activity->switches += std::atol(line.c_str() + line.find(':') + 1);
        }
    }
    return activity;
}

// Every event sent to the program before a round trip through the server
// has reached its connection by the round trip's end, and wakes it. A program
// seen asleep on both sides of such round trips, and not run in between, had
// nothing left to handle, and the server has carried out what it drew.
bool ExternalProgram::Idle(std::chrono::milliseconds within)
{
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        XSync(display_, False);
        std::optional<Activity> before = exited_ ? std::nullopt : ActivityOf(pid_);
        XSync(display_, False);
        XSync(display_, False);
        std::optional<Activity> after = exited_ ? std::nullopt : ActivityOf(pid_);
        if (!before || !after || (before->asleep && after->asleep && before->switches == after->switches))
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

std::vector<unsigned long> ExternalProgram::SettledColours(Window window, int x, int y, int w, int h)
{
    Idle();
    return Colours(window, x, y, w, h);
}
