// Runs a command in a pseudo-terminal of its own, as a user in a terminal
// would, and writes to standard output every byte that the command wrote.
//
//   pty_dialogue <step>... -- <command> [<argument>...]
//
// Steps, in order:
//   <TEXT     types TEXT once the command has fallen quiet ("\n" is Enter)
//   ?waits    the command must be quiet and still running
//   ?ends     the command must end
//   ?shows TEXT  the command must write TEXT (its terminal control sequences
//             left out, as a console drawn by Wine writes them between
//             characters and in place of blanks); waits for it
// The terminal neither echoes the typed text nor turns line ends into
// "\r\n", so the output is the command's own bytes. Exits with the command's
// exit status once it has ended, 100 when a step fails or the command is
// still running after the last step.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long the command must stay silent to count as waiting for input, and
// how long it may take to write or to end. A command that waits never ends,
// so a slow machine cannot fail a wait; text typed before the command asks
// for it waits in the terminal, unseen, as the terminal does not echo it. The
// end is waited for as long as it takes, up to far longer than on a busy machine.
constexpr milliseconds quiet_time{300};
constexpr milliseconds ending_time{20000};

int master = -1;
pid_t child = -1;
int child_status = -1;
// What the command wrote so far, its control sequences (ESC [ ... letter)
// left out, and whether one is being read.
std::string shown_text;
bool in_sequence = false;

void keep_shown(const char* bytes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        char c = bytes[i];
        if (c == '\x1b') {
            in_sequence = true;
        } else if (in_sequence) {
            in_sequence = c == '[' || c == '?' || c == ';' || (c >= '0' && c <= '9');
        } else {
            shown_text += c;
        }
    }
}

// Reads what the command writes for at most `limit`, or until it has been
// quiet for `quiet` (when given). Answers whether the command has ended.
bool drain(milliseconds limit, milliseconds quiet)
{
    auto start = Clock::now();
    auto last = start;
    for (;;) {
        auto now = Clock::now();
        if (now - start >= limit || (quiet.count() > 0 && now - last >= quiet))
            break;
        pollfd fd{master, POLLIN, 0};
        int ready = poll(&fd, 1, 20);
        if (ready > 0) {
            char buffer[4096];
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n > 0) {
                fwrite(buffer, 1, static_cast<std::size_t>(n), stdout);
                keep_shown(buffer, static_cast<std::size_t>(n));
                last = Clock::now();
                continue;
            }
        }
        if (child_status < 0) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                child_status = status;
        }
        // Once ended, whatever it wrote has been read when nothing came.
        if (child_status >= 0)
            break;
    }
    fflush(stdout);
    return child_status >= 0;
}

// "\n" in a step's text stands for Enter.
std::string unescape(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '\\' && p[1] == 'n') {
            out += '\n';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

[[noreturn]] void fail(const std::string& why)
{
    fflush(stdout);
    fprintf(stderr, "pty_dialogue: %s\n", why.c_str());
    if (child_status < 0)
        kill(child, SIGKILL);
    exit(100);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> steps;
    int command = 1;
    while (command < argc && strcmp(argv[command], "--") != 0)
        steps.emplace_back(argv[command++]);
    if (command + 1 >= argc) {
        fprintf(stderr, "Usage: pty_dialogue <step>... -- <command> [<argument>...]\n");
        return 2;
    }

    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        perror("pty_dialogue: no pseudo-terminal");
        return 2;
    }
    const char* slave_name = ptsname(master);
    // The terminal's mode is set before the command starts, so that text
    // typed before the command runs is not echoed either.
    int slave = open(slave_name, O_RDWR | O_NOCTTY);
    termios mode{};
    if (slave < 0 || tcgetattr(slave, &mode) != 0) {
        perror("pty_dialogue: no pseudo-terminal");
        return 2;
    }
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tcsetattr(slave, TCSANOW, &mode);
    child = fork();
    if (child == 0) {
        setsid();
        int terminal = open(slave_name, O_RDWR);  // the session's controlling terminal
        if (terminal < 0)
            _exit(127);
        close(slave);
        slave = terminal;
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        if (slave > 2)
            close(slave);
        close(master);
        execvp(argv[command + 1], argv + command + 1);
        perror("pty_dialogue: cannot start the command");
        _exit(127);
    }
    close(slave);

    for (const std::string& step : steps) {
        if (step[0] == '<') {
            if (drain(ending_time, quiet_time))
                fail("the command ended before it was typed " + step.substr(1));
            std::string text = unescape(step.c_str() + 1);
            if (write(master, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
                fail("cannot type into the terminal");
        } else if (step == "?waits") {
            if (drain(ending_time, quiet_time))
                fail("the command ended instead of waiting");
        } else if (step.rfind("?shows ", 0) == 0) {
            std::string text = step.substr(7);
            auto start = Clock::now();
            while (shown_text.find(text) == std::string::npos) {
                bool ended = drain(milliseconds{100}, milliseconds{0});
                if (shown_text.find(text) != std::string::npos)
                    break;
                if (ended || Clock::now() - start >= ending_time)
                    fail("the command did not write " + text);
            }
        } else if (step == "?ends") {
            if (!drain(ending_time, milliseconds{0}))
                fail("the command is still running");
        } else {
            fail("unknown step " + step);
        }
    }
    if (child_status < 0)
        fail("the command is still running after the last step");
    if (WIFEXITED(child_status))
        return WEXITSTATUS(child_status);
    fail("the command was ended by signal " + std::to_string(WTERMSIG(child_status)));
}
