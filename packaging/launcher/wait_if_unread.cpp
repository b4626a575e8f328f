// Runs a console program in a terminal window of the menu's so that the
// window does not close before its last text could be read:
//
//   wait-if-unread <program> [<argument>...]
//
// The program runs on a pseudo-terminal of its own, between which and this
// command's terminal every byte is passed on. Once it has ended, if it wrote
// anything after the user's last Enter, ENDED_LINE is written and the window
// is kept open until Enter; if it ended on the Enter it waited for, nothing
// more is asked. The user's terminal keeps its own line editing and echo:
// each line it hands over is passed on whole, and the program's terminal
// echoes nothing, so that all that comes back is the program's own output.
// Exits with the program's exit status (128 + the signal that ended it).

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

volatile sig_atomic_t resized = 0;

void on_resize(int) { resized = 1; }

// Writes all of the bytes, as long as the other side takes them.
bool write_all(int fd, const char* bytes, ssize_t count)
{
    while (count > 0) {
        ssize_t written = write(fd, bytes, static_cast<std::size_t>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= written;
    }
    return true;
}

void copy_window_size(int to)
{
    winsize size{};
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &size) == 0)
        ioctl(to, TIOCSWINSZ, &size);
}

// The program's terminal: the user's terminal's settings less its echo, its
// signals, its own input mapping and its output processing, which the
// user's terminal does already.
termios program_mode()
{
    termios mode{};
    tcgetattr(STDIN_FILENO, &mode);
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL | ISIG | IEXTEN);
    mode.c_lflag |= ICANON;
    mode.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP);
    mode.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    return mode;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: wait-if-unread <program> [<argument>...]\n");
        return 2;
    }
    int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("wait-if-unread: no pseudo-terminal");
        return 2;
    }
    const char* slave_name = ptsname(master);
    termios mode = program_mode();
    // Set before the program starts, so that nothing it is given is echoed.
    int slave = open(slave_name, O_RDWR | O_NOCTTY);
    if (slave < 0 || tcsetattr(slave, TCSANOW, &mode) != 0) {
        std::perror("wait-if-unread: no pseudo-terminal");
        return 2;
    }
    copy_window_size(slave);
    pid_t child = fork();
    if (child < 0) {
        std::perror("wait-if-unread: cannot start the program");
        return 2;
    }
    if (child == 0) {
        setsid();
        int terminal = open(slave_name, O_RDWR);  // the program's controlling terminal
        if (terminal < 0)
            _exit(127);
        dup2(terminal, STDIN_FILENO);
        dup2(terminal, STDOUT_FILENO);
        dup2(terminal, STDERR_FILENO);
        if (terminal > STDERR_FILENO)
            close(terminal);
        close(slave);
        close(master);
        execvp(argv[1], argv + 1);
        std::perror("wait-if-unread: cannot start the program");
        _exit(127);
    }
    close(slave);
    struct sigaction resize {};
    resize.sa_handler = on_resize;
    sigaction(SIGWINCH, &resize, nullptr);

    // Whether the program has written since the user's last Enter.
    bool unread = false;
    bool input_open = true;
    const char end_of_file = static_cast<char>(mode.c_cc[VEOF]);
    char buffer[4096];
    for (;;) {
        if (resized) {
            resized = 0;
            copy_window_size(master);
        }
        pollfd fds[2] = {{master, POLLIN, 0}, {input_open ? STDIN_FILENO : -1, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        // The user's line first: what the program wrote meanwhile, still
        // unshown, came after that Enter as far as the user could see.
        if (fds[1].revents & POLLIN) {
            ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer - 1);
            if (n < 0 && errno != EINTR) {
                input_open = false;
            } else if (n >= 0) {
                // A line with its Enter goes over whole; one ended otherwise
                // (end of input typed on it, or at its start) with the end of
                // input.
                if (n > 0 && buffer[n - 1] == '\n') {
                    unread = false;
                } else {
                    buffer[n++] = end_of_file;
                    // Only a terminal's end of input is followed by more.
                    if (!isatty(STDIN_FILENO))
                        input_open = false;
                }
                if (!write_all(master, buffer, n))
                    input_open = false;
            }
        } else if (fds[1].revents) {
            input_open = false;  // the user's terminal has gone
        }
        if (fds[0].revents) {
            ssize_t n = read(master, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;  // the program and all it started have let go of its terminal
            if (!write_all(STDOUT_FILENO, buffer, n))
                break;
            unread = true;
        }
    }
    // A program still running when the user's terminal has gone is hung up.
    close(master);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (unread) {
        // The program's last line may have no line end: the message starts
        // on a line of its own.
        std::fputs("\n" ENDED_LINE "\n", stdout);
        std::fflush(stdout);
        for (int ch = std::getchar(); ch != EOF && ch != '\n'; ch = std::getchar()) {
        }
    }
    return exit_status;
}
