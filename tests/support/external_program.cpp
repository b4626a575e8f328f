/*
 * Starts a program as a child process, natively or through Wine, and lets a test drive it and
 * observe it over an X connection of its own. FindWindow comes first for a windowed program: under
 * Wine it also records where the client area lies within the X window, and clicks and colour
 * readings later add that offset. Most waits poll against a deadline and report running out of
 * time in their result or on stderr. What X cannot tell about a Wine program comes from a separate
 * probe program, whose printed lines are parsed here.
 */
#include "external_program.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable itself.
extern char** environ;

using namespace std::chrono_literals;

// The condition is tested before the clock, so it runs at least once even with a wait of zero, and
// once more after the last sleep.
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

// Runs the program to its end with DISPLAY removed, or set to the given value, and collects what
// it writes to stderr. There is no time limit: waitpid blocks until the program ends by itself. If
// the temporary file cannot be made or the program cannot be started, the status keeps its
// default.
EndWithoutDisplay RunWithoutDisplay(const std::string& path, const char* display)
{
    std::string errors = (std::filesystem::temp_directory_path() / "no-display-XXXXXX").string();
    // mkstemp replaces the X's in the string itself, so errors afterwards holds the real name for
    // reading and removing the file.
    int fd = mkstemp(errors.data());
    if (fd < 0)
        return {};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // With a file in place of a pipe the child can write any amount while nobody reads, and
    // waitpid cannot deadlock on a full pipe.
    posix_spawn_file_actions_adddup2(&files, fd, 2);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "DISPLAY=", 8) != 0)
            env.push_back(*e);
    // The environment list holds bare pointers, so this string has to live until posix_spawn has
    // returned.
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
    // Opened afresh by name, which reads from the start; fd shares its offset with the child's
    // stderr and would stand at the end of what was written.
    std::ifstream in(errors);
    end.errors.assign(std::istreambuf_iterator<char>(in), {});
    std::remove(errors.c_str());
    return end;
}

namespace {

// A variable that is set but empty counts as unset, so an empty WINE still gives the default path.
std::string Environment(const char* name, const char* otherwise = "")
{
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

std::string Wine() { return Environment("WINE", "/usr/lib/wine/wine64"); }

// One run of windows_probe.exe: its exit status and what it wrote, or
// nothing when it did not end within the time, and was ended.
std::optional<std::pair<int, std::string>> RunProbe(const std::string& command, const std::string& title,
                                                    std::chrono::milliseconds within)
{
    int out[2];
    if (pipe(out) != 0)
        return std::pair<int, std::string>{-1, ""};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    // The child has no use for the reading end.
    posix_spawn_file_actions_addclose(&files, out[0]);
    std::string wine = Wine(), probe = Environment("WINDOWS_PROBE"), what = command, name = title;
    char* argv[] = {wine.data(), probe.data(), what.data(), name.data(), nullptr};
    pid_t pid;
    bool started = posix_spawn(&pid, wine.c_str(), &files, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    // The parent must give up its own writing end, or read would never report the end of the
    // output, even after the probe has ended.
    close(out[1]);
    std::string text;
    bool late = false;
    // One deadline covers the whole run, so a probe that keeps writing a little at a time does not
    // extend it.
    const auto end = std::chrono::steady_clock::now() + within;
    for (char chunk[4096]; started;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{out[0], POLLIN, 0};
        // Each poll waits only for the time left. A result of 0 means that time ran out without
        // output, and the probe is then killed.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) == 0) {
            late = true;
            kill(pid, SIGKILL);
            break;
        }
        ssize_t n = read(out[0], chunk, sizeof chunk);
        // Zero means that every writing end is closed, normally because the probe has ended.
        if (n <= 0)
            break;
        text.append(chunk, static_cast<size_t>(n));
    }
    close(out[0]);
    int waited = 0;
    // started is tested first because pid has no value when the spawn failed. A killed probe is
    // waited for here as well, before late is looked at, so that it does not stay behind as a
    // zombie.
    if (!started || waitpid(pid, &waited, 0) != pid)
        return std::pair<int, std::string>{-1, ""};
    if (late)
        return std::nullopt;
    return std::pair<int, std::string>{StatusOf(waited), text};
}

}  // namespace

// Returns the probe's output as lines. Status 0 and status 1 both end the asking at once. An empty
// result can therefore mean that there is no such window, that the probe printed nothing, or that
// time ran out; only the last writes a message to stderr.
std::vector<std::string> ProbeWindows(const std::string& command, const std::string& title)
{
    // The probe says when it found no such window (1), and when the program
    // was too busy to answer it (3); then, and when Wine did not run it to
    // its end (any other status), it is asked again, for as long as a wait
    // may last.
    std::optional<std::pair<int, std::string>> run;
    const auto end = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        // Each try gets only what is left of the common deadline, with a negative remainder raised
        // to zero.
        run = RunProbe(command, title, std::max(left, std::chrono::milliseconds(0)));
        if (!run) {
            std::fprintf(stderr, "windows_probe %s \"%s\" did not end within %lld s, and was ended\n", command.c_str(),
                         title.c_str(), static_cast<long long>(Patience.count() / 1000));
            return {};
        }
        if (run->first == 0 || run->first == 1)
            break;
        if (std::chrono::steady_clock::now() > end) {
            std::fprintf(stderr, "windows_probe %s \"%s\" ended with status %d until the wait was over\n",
                         command.c_str(), title.c_str(), run->first);
            break;
        }
    }
    if (run->first != 0)
        return {};
    const std::string& text = run->second;
    std::vector<std::string> lines;
    // Splits at newlines and drops a carriage return before them: "a\r\nb\r\n" gives "a" and "b".
    // The final newline adds no empty line, but an empty line in the middle is kept.
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// Each line holds the class, four numbers for place and size, two flags and then the text. The
// class may contain no space, since >> stops there; the text comes last because it may contain
// spaces or be missing.
std::vector<ProbedControl> ProbeControls(const std::string& title)
{
    std::vector<ProbedControl> controls;
    for (const std::string& line : ProbeWindows("controls", title)) {
        std::istringstream in(line);
        ProbedControl c;
        in >> c.windowClass >> c.x >> c.y >> c.w >> c.h >> c.enabled >> c.focused;
        std::getline(in >> std::ws, c.text);
        controls.push_back(c);
    }
    return controls;
}

// Returns an empty string when the layout agrees. Controls and design are paired by index, so both
// must be in the same order, and the first designed width must not be zero.
std::string ScaledLayoutDifferences(const std::vector<ProbedControl>& controls,
                                    const std::vector<DesignedPlace>& design)
{
    if (controls.size() != design.size() || design.empty())
        return std::to_string(controls.size()) + " controls, designed " + std::to_string(design.size()) + "\n";
    std::ostringstream differences;
    // The first control's width sets the scale for all the rest: 130 pixels for a designed 75
    // gives about 1.733, and a designed x of 10 is then expected at 17.
    const double factor = static_cast<double>(controls[0].w) / design[0].w;
    const std::string dpi = Environment("WINDOW_TEST_DPI", "96");
    // At 96 dpi the layout must match the design's scale exactly; at any other density it must
    // have grown by more than one and a half times.
    if (dpi == "96" ? factor != 1.0 : factor <= 1.5)
        differences << "grown by " << factor << " at " << dpi << " dpi\n";
    auto scaled = [factor](int v) { return static_cast<int>(std::lround(v * factor)); };
    for (size_t i = 0; i < controls.size(); ++i) {
        const DesignedPlace& d = design[i];
        const ProbedControl& c = controls[i];
        if (c.windowClass != d.windowClass || c.text != d.caption)
            differences << i << ": a " << c.windowClass << " \"" << c.text << "\", designed a " << d.windowClass
                        << " \"" << d.caption << "\"\n";
        const int have[4] = {c.x, c.y, c.w, c.h}, want[4] = {d.x, d.y, d.w, d.h};
        // One pixel either way is allowed for rounding, so an expected 17 accepts 16 to 18. The
        // first value outside that reports the whole control once.
        for (int k = 0; k < 4; ++k)
            if (std::abs(have[k] - scaled(want[k])) > 1) {
                differences << i << " \"" << d.caption << "\" lies at " << c.x << "," << c.y << " size " << c.w << "x"
                            << c.h << ", designed at " << d.x << "," << d.y << " size " << d.w << "x" << d.h << "\n";
                break;
            }
    }
    return differences.str();
}

// A path ending in ".exe" is run through Wine. Failure does not throw, so callers have to ask
// Started() before going on.
ExternalProgram::ExternalProgram(const std::string& path) : display_(XOpenDisplay(nullptr)), path_(path)
{
    wine_ = path.size() > 4 && path.compare(path.size() - 4, 4, ".exe") == 0;
    Start();
}

void ExternalProgram::Start()
{
    std::string file = path_, wine = Wine();
    char* argv[] = {file.data(), nullptr};
    char* underWine[] = {wine.data(), file.data(), nullptr};
    // Without a display nothing is spawned, and started_ stays false.
    started_ = display_ && posix_spawn(&pid_, wine_ ? wine.c_str() : file.c_str(), nullptr, nullptr,
                                       wine_ ? underWine : argv, environ) == 0;
    // Reset for the second start that FindWindow may make, so that ExitStatus waits for the new
    // process and does not return the old one's status.
    exited_ = false;
}

ExternalProgram::~ExternalProgram()
{
    // A process already reaped must not be signalled, since its number may by now belong to
    // another.
    if (started_ && !exited_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (display_)
        XCloseDisplay(display_);
}

// Returns 0 when the program ends or Patience runs out first. Under Wine a mapped window is not
// enough: the probe must also report its client corner, or the search goes on. A second start does
// not extend the deadline.
Window ExternalProgram::FindWindow(const std::string& title)
{
    for (auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
        if (Window found = FindMappedWindow(display_, title)) {
            // Set before the probe is asked, so a program that showed its window and then ended is
            // not started again.
            shown_ = true;
            if (!wine_)
                return found;
            // The client area's corner on the screen, as Windows has it.
            std::vector<std::string> lines = ProbeWindows("window", title);
            int x = 0, y = 0;
            if (!lines.empty() && std::sscanf(lines[0].c_str(), "%d %d", &x, &y) == 2) {
                std::vector<int> outer = Geometry(found);
                // With the client corner at 104,126 and the X window at 100,100 the offset is
                // 4,26, and a click at 10,10 in the client area goes to 14,36 in the X window.
                clientOffsets_[found] = {x - outer[0], y - outer[1]};
                return found;
            }
        }
        // An ended program shows no window. Now and then Wine ends one that
        // it has not started: one that showed none is started once more.
        if (std::optional<int> status = ExitStatus(0ms)) {
            if (wine_ && !shown_ && !startedAgain_) {
                std::fprintf(stderr, "Wine ended the program (status %d) before it showed a window: started again\n",
                             *status);
                startedAgain_ = true;
                Start();
                continue;
            }
            std::fprintf(stderr, "the program ended (status %d) before a window \"%s\" showed\n", *status,
                         title.c_str());
            return 0;
        }
        std::this_thread::sleep_for(20ms);
    }
    std::fprintf(stderr, "no window \"%s\" showed within %lld s\n", title.c_str(),
                 static_cast<long long>(Patience.count() / 1000));
    return 0;
}

// A window that still exists but is unmapped, or has an unmapped ancestor, counts as gone too.
bool ExternalProgram::Gone(Window window)
{
    for (auto end = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < end;) {
        XWindowAttributes a;
        // Flushes out errors of earlier requests while the usual handler is still in place, so
        // that the silent one below does not swallow them.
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
    // The attributes give x and y relative to the parent, which may be a window manager's frame,
    // so the corner is translated to the root window.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, a.width, a.height};
}

// Zero for native programs, and for any window that FindWindow has not recorded.
std::pair<int, int> ExternalProgram::ClientOffset(Window window) const
{
    auto offset = clientOffsets_.find(window);
    return offset == clientOffsets_.end() ? std::pair<int, int>{0, 0} : offset->second;
}

// Takes client coordinates and returns after waiting for the click to be handled; PointAt,
// PressAndRelease and ClickOnScreen do not wait.
void ExternalProgram::Click(Window window, int x, int y, int button)
{
    auto [dx, dy] = ClientOffset(window);
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string(x + dx), std::to_string(y + dy),
                "click", std::to_string(button)});
    CaughtUp();
}

// A window manager sees a press first and passes it on, and it shows a new
// window and gives it the focus; then the program handles what came to it.
void ExternalProgram::CaughtUp()
{
    // The window manager has to be asked first: while it still holds a press, the program has
    // nothing to do and would pass for idle. Either wait running out is only reported, and the
    // test goes on.
    if (!WindowManagerCaughtUp(display_, Patience))
        std::fprintf(stderr, "the window manager did not answer within %lld s\n",
                     static_cast<long long>(Patience.count() / 1000));
    if (!Idle())
        std::fprintf(stderr, "the program did not come to wait for events within %lld s\n",
                     static_cast<long long>(Patience.count() / 1000));
}

void ExternalProgram::PointAt(Window window, int x, int y)
{
    auto [dx, dy] = ClientOffset(window);
    RunXdotool({"mousemove", "--window", std::to_string(window), std::to_string(x + dx), std::to_string(y + dy)});
}

// The whole drag goes to xdotool as one command, with the same client offset added to both ends.
void ExternalProgram::PressAndRelease(Window window, int pressX, int pressY, int releaseX, int releaseY)
{
    auto [dx, dy] = ClientOffset(window);
    const std::string w = std::to_string(window);
    RunXdotool({"mousemove", "--window", w, std::to_string(pressX + dx), std::to_string(pressY + dy), "mousedown", "1",
                "mousemove", "--window", w, std::to_string(releaseX + dx), std::to_string(releaseY + dy), "mouseup",
                "1"});
}

void ExternalProgram::ClickOnScreen(int x, int y)
{
    RunXdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

void ExternalProgram::Key(Window window, const std::string& key)
{
    // The key goes where the focus is once all before it has been handled:
    // a click that moved it, or a window just shown.
    CaughtUp();
    // Nothing waits for the key's effect, so a caller that reads the result has to wait for it,
    // for instance with Idle.
    RunXdotool({"windowfocus", "--sync", std::to_string(window), "key", key});
}

void ExternalProgram::SendCloseRequest(Window window) { ::SendCloseRequest(display_, window); }

std::vector<unsigned long> ExternalProgram::Colours(Window window, int x, int y, int w, int h)
{
    auto [dx, dy] = ClientOffset(window);
    return WindowColours(display_, window, x + dx, y + dy, w, h);
}

// A child can be reaped only once, so its status is kept and later calls return it again. A
// program that never started gives nothing after the full wait.
std::optional<int> ExternalProgram::ExitStatus(std::chrono::milliseconds within)
{
    for (auto end = std::chrono::steady_clock::now() + within;;) {
        int status;
        if (exited_)
            return status_;
        if (started_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            exited_ = true;
            status_ = StatusOf(status);
            return status_;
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

// The result stays empty when not even one line could be read, which is how a vanished process
// shows.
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
            // Adds up the voluntary and the nonvoluntary count, as both names end this way: 120
            // and 7 give 127.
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
        // Once the process has been reaped its number may be reused, so /proc is no longer asked.
        std::optional<Activity> before = exited_ ? std::nullopt : ActivityOf(pid_);
        XSync(display_, False);
        XSync(display_, False);
        std::optional<Activity> after = exited_ ? std::nullopt : ActivityOf(pid_);
        // A program that has ended counts as idle. Asleep with 127 switches both times is idle
        // too, while 127 and then 129 means that it ran in between, and the check is repeated.
        if (!before || !after || (before->asleep && after->asleep && before->switches == after->switches))
            return true;
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

// The colours are read even if the program did not become idle in time, as the result of the wait
// is not looked at.
std::vector<unsigned long> ExternalProgram::SettledColours(Window window, int x, int y, int w, int h)
{
    Idle();
    return Colours(window, x, y, w, h);
}
