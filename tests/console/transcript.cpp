// Runs a console program through a table of transcripts and compares what it
// writes, byte for byte, with what the table expects.
//
//   console_transcript [--windows | --browser] [--through <loader>] [--patience <ms>] <program> <table.t>
//
// --windows expects the line ends of Windows' text mode: each line end the
// program writes comes out as CR LF; each case is run twice, its input typed
// with LF line ends (piped) and with CR LF (typed in a console). --through
// starts the program as `<loader> <program>` (Wine's, for a .exe).
// --patience is how long a program may take to come to wait or to end
// before the case fails (20 s unless given): a limit, never a verdict.
// --browser takes the values the browser gives (below); its program is the
// page, run through tests/web/console_page.
//
// A program waits for input when it has read all that was typed and is
// blocked in a read of its input, which the driver sees in /proc: so whether
// it waits or ends is known as soon as it does either, however busy the
// machine. The process started reads the input itself (Wine's loader becomes
// the program; the page's loader reads it only while the page's program waits).
//
// A failed case is reported with its input, the expected and the actual
// output in the table's notation (UTF-8 shown as the letters it is), the
// first difference marked, and the table's file and line, where the case's
// expectations are changed when the program's new behaviour is meant.
//
// A table holds cases separated by blank lines. Lines starting with '#' are
// comments. A case starts with a sentence (unindented) saying what it shows,
// followed by indented lines:
//
//   < text$      a line of standard input; '$' stands for its line end
//   > text$      a line of expected standard output, the same way
//   then: ...    what the program does after the input:
//                  waits for N Enter(s)  still running until N more line ends
//                  ends                  ends by itself, input left open
//                  input closed, ends    ends once input is closed
//
// A last line without '$' has no line end, as in `cat -e`. In the text,
// "\\" is a backslash and "\xNN" any byte. Every program must exit with 0.
//
// The input of a case is typed all at once, unless a '>' line ends with the
// cursor '_' (a literal last '_' is "\x5f"):
//
//   > Podaj rok: _      the screen up to here, then the program waits for input
//   < 2024$             typed only then
//
// At each cursor the program must still be running, quiet, with exactly the
// output above on the screen; the input lines before it are typed first, and
// the next '>' line goes on where the cursor stood.
//
// Lines that many cases share can be written once, as a named block, before
// the cases that use it; a case takes them in with a line of its own:
//
//   block menu:          the block's name, then its '<' and '>' lines
//     > 1. Dodawanie$
//
//   A case ...
//     block: menu        the block's lines, just as if written here
//
// A block may take in a block defined above it in the same way.
//
// A number that differs between the platforms (one drawn from the C
// library's generator) is named once, with its value on each, and written
// as {name} in the lines below it (the browser's value may follow):
//
//   value secret: 84; on Windows 42; in the browser 1

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A program that writes this much more than expected is stopped being read
// (it is writing in a loop); the case fails on its output.
constexpr std::size_t output_slack = 64 * 1024;
// How many cases run at once.
constexpr int jobs = 4;
// Failure reports show at most this much of an output.
constexpr std::size_t shown_bytes = 1024;

enum class After { waits, ends, ends_when_closed };

// What the program's platform changes in a transcript.
struct Platform {
    bool windows = false;
    bool browser = false;  // the program runs in its page (through tests/web/console_page)
    std::string through;   // the loader that starts the program, if any
    // How long a program may take to come to wait for input or to end: a
    // wait that ends as soon as it does either, so it is far longer than it
    // takes on a busy machine (longer still for a loader that compiles it).
    milliseconds patience{20000};
};

// A cursor: the program waits for input with the first `output_end` bytes of
// the case's output on the screen, once the first `input_end` bytes of its
// input have been typed.
struct Cursor {
    int line = 0;
    std::size_t input_end = 0;
    std::size_t output_end = 0;
};

struct Case {
    std::string file;
    int line = 0;
    std::string sentence;
    std::string input;
    std::string output;
    After after = After::ends;
    int enters = 0;
    std::vector<Cursor> cursors;
    bool has_after = false;
    bool input_open_line = false;  // an input line without its line end was seen
    bool output_open_line = false;
};

// The length of the UTF-8 sequence of a printable character (no control
// character of Latin-1's upper half) at the start of `bytes`, or 0.
std::size_t printable_utf8(std::string_view bytes)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    auto continues = [&](std::size_t i) { return i < bytes.size() && (byte(i) & 0xc0) == 0x80; };
    if (bytes.empty() || byte(0) < 0xc2 || byte(0) > 0xf4)
        return 0;
    std::size_t length = byte(0) < 0xe0 ? 2 : byte(0) < 0xf0 ? 3 : 4;
    for (std::size_t i = 1; i < length; ++i)
        if (!continues(i))
            return 0;
    // Overlong forms, UTF-16's surrogates, beyond U+10FFFF, and U+0080 to U+009F.
    if ((byte(0) == 0xe0 && byte(1) < 0xa0) || (byte(0) == 0xed && byte(1) >= 0xa0) ||
        (byte(0) == 0xf0 && byte(1) < 0x90) || (byte(0) == 0xf4 && byte(1) >= 0x90) ||
        (byte(0) == 0xc2 && byte(1) < 0xa0))
        return 0;
    return length;
}

// One line of bytes (its line end left out) in the table's notation:
// printable ASCII and UTF-8 as they are, "\\" and "\xNN" for the rest. With
// `columns`, the screen columns of the shown text go there.
std::string show_line(std::string_view bytes, std::size_t* columns = nullptr)
{
    std::string shown;
    std::size_t width = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        auto ch = static_cast<unsigned char>(bytes[i]);
        if (std::size_t length = printable_utf8(bytes.substr(i))) {
            shown.append(bytes.substr(i, length));
            width += 1;
            i += length - 1;
        } else if (ch == '\\') {
            shown += "\\\\";
            width += 2;
        } else if (ch < 0x20 || ch >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", ch);
            shown += hex;
            width += 4;
        } else {
            shown += static_cast<char>(ch);
            width += 1;
        }
    }
    if (columns)
        *columns = width;
    return shown;
}

// Bytes in the table's notation, a line to a line after `prefix`: '$' for
// each line end and no '$' after a missing last one.
std::string show(const std::string& bytes, const char* prefix)
{
    if (bytes.empty())
        return std::string(prefix, std::strlen(prefix) - 2) + "(nothing)\n";
    std::string shown;
    const std::string_view part = std::string_view(bytes).substr(0, shown_bytes);
    for (std::size_t start = 0; start < part.size();) {
        std::size_t end = part.find('\n', start);
        shown += prefix + show_line(part.substr(start, end - start)) + (end == std::string_view::npos ? "\n" : "$\n");
        start = end == std::string_view::npos ? part.size() : end + 1;
    }
    if (bytes.size() > shown_bytes)
        shown += std::string(prefix, std::strlen(prefix) - 2) + "... and " +
                 std::to_string(bytes.size() - shown_bytes) + " bytes more\n";
    return shown;
}

// Where the actual output first parts from the expected: the line of each
// (its line end shown, or its absence), one below the other, and a mark
// under the first character that differs.
std::string show_difference(const std::string& expected, const std::string& actual)
{
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t line_start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    const std::size_t line = static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + at, '\n')) + 1;
    // The line from its start, with its '$' if it has one.
    auto line_of = [&](const std::string& text) {
        if (line_start >= text.size())
            return std::string("(nothing)");
        std::size_t end = text.find('\n', line_start);
        return show_line(std::string_view(text).substr(line_start, end - line_start)) +
               (end == std::string::npos ? "" : "$");
    };
    std::size_t column = 0;
    show_line(std::string_view(expected).substr(line_start, at - line_start), &column);
    return "  the first difference, in line " + std::to_string(line) + " of the output (expected, then actual):\n" +
           "    > " + line_of(expected) + "\n    > " + line_of(actual) + "\n      " + std::string(column, ' ') + "^\n";
}

std::optional<std::string> unescape(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '\\') {
            bytes += '\\';
            i += 1;
        } else if (i + 3 < text.size() && text[i + 1] == 'x' &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

bool parse_after(const std::string& text, Case& c)
{
    if (text == "ends") {
        c.after = After::ends;
        return true;
    }
    if (text == "input closed, ends") {
        c.after = After::ends_when_closed;
        return true;
    }
    int n = 0;
    char word[16] = {};
    if (std::sscanf(text.c_str(), "waits for %d %15s", &n, word) == 2 && n > 0 &&
        std::string(word) == (n == 1 ? "Enter" : "Enters")) {
        c.after = After::waits;
        c.enters = n;
        return true;
    }
    return false;
}

using Values = std::map<std::string, std::string>;

// Puts each {name} of the text's values in its place; returns why it cannot.
std::optional<std::string> put_values(std::string& text, const Values& values)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            result += text[i];
            continue;
        }
        std::size_t end = text.find('}', i);
        if (end == std::string::npos)
            return "a '{' without its '}'";
        auto value = values.find(text.substr(i + 1, end - i - 1));
        if (value == values.end())
            return "no value named '" + text.substr(i + 1, end - i - 1) + "' above";
        result += value->second;
        i = end;
    }
    text = result;
    return std::nullopt;
}

// A line "value <name>: <number>; on Windows <number>", optionally followed
// by "; in the browser <number>": the name and the number for the platform in
// hand (empty when the line gives none for it), or nothing if the line is not
// one.
std::optional<std::pair<std::string, std::string>> read_value(const std::string& line, const Platform& platform)
{
    char name[32] = {}, here[32] = {}, windows[32] = {}, browser[32] = {};
    int end = 0, browser_end = 0;
    if (std::sscanf(line.c_str(), "value %31[a-z_]: %31[-0-9]; on Windows %31[-0-9]%n", name, here, windows, &end) != 3)
        return std::nullopt;
    std::string rest = line.substr(static_cast<std::size_t>(end));
    if (!rest.empty() && (std::sscanf(rest.c_str(), "; in the browser %31[-0-9]%n", browser, &browser_end) != 1 ||
                          static_cast<std::size_t>(browser_end) != rest.size()))
        return std::nullopt;
    return std::make_pair(std::string(name), std::string(platform.browser   ? browser
                                                         : platform.windows ? windows
                                                                            : here));
}

// Adds one '< text' or '> text' line, from the table's line `line`, to a
// case; returns why it cannot.
std::optional<std::string> add_line(Case& c, std::string body, int line, const Values& values)
{
    if (std::optional<std::string> why = put_values(body, values))
        return why;
    if (body.size() < 2 || (body.rfind("< ", 0) != 0 && body.rfind("> ", 0) != 0))
        return "expected '< input', '> output', 'block: name' or 'then: ...'";
    bool is_input = body[0] == '<';
    bool& open_line = is_input ? c.input_open_line : c.output_open_line;
    if (open_line)
        return "only the last line, or one ending with the cursor '_', may lack its line end '$'";
    std::string text = body.substr(2);
    bool line_end = !text.empty() && text.back() == '$';
    bool cursor = !is_input && !text.empty() && text.back() == '_';
    if (line_end || cursor)
        text.pop_back();
    else
        open_line = true;
    std::optional<std::string> bytes = unescape(text);
    if (!bytes)
        return "a backslash that is neither \\\\ nor \\xNN";
    std::string& target = is_input ? c.input : c.output;
    target += *bytes;
    if (line_end)
        target += '\n';
    if (cursor) {
        c.cursors.push_back({line, c.input.size(), c.output.size()});
        c.input_open_line = false;
    }
    return std::nullopt;
}

// The name in a block's first line, "block <name>:"; empty if the line is not one.
std::string block_name(const std::string& line)
{
    if (line.rfind("block ", 0) != 0 || line.size() < 8 || line.back() != ':')
        return "";
    std::string name = line.substr(6, line.size() - 7);
    for (char ch : name)
        if (!std::islower(static_cast<unsigned char>(ch)) && ch != '_')
            return "";
    return name;
}

// Reads the table; on a malformed line writes where and why and returns nothing.
std::optional<std::vector<Case>> read_table(const std::string& path, const Platform& platform)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return std::nullopt;
    }
    std::vector<Case> cases;
    std::map<std::string, std::vector<std::string>> blocks;
    Values values;
    std::string line;
    int number = 0;
    bool in_case = false;
    std::vector<std::string>* block = nullptr;  // the block being defined
    auto fail = [&](const std::string& why) {
        std::cerr << path << ":" << number << ": " << why << "\n";
        return std::nullopt;
    };
    auto finish = [&]() -> bool {
        if (in_case && !cases.back().has_after)
            return false;
        in_case = false;
        block = nullptr;
        return true;
    };
    // The lines of the block that a "block: name" line names, if one above has that name.
    auto named_block = [&](const std::string& name) -> const std::vector<std::string>* {
        auto named = blocks.find(name);
        return named == blocks.end() || &named->second == block ? nullptr : &named->second;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            if (line.empty() && !finish())
                return fail("the case above has no 'then:' line");
            continue;
        }
        std::size_t start = line.find_first_not_of(' ');
        std::string body = start == std::string::npos ? "" : line.substr(start);
        if (block) {
            if (line[0] != ' ')
                return fail("a block ends with a blank line");
            if (body.rfind("block: ", 0) == 0) {
                const std::vector<std::string>* lines = named_block(body.substr(7));
                if (!lines)
                    return fail("no block named '" + body.substr(7) + "' above");
                block->insert(block->end(), lines->begin(), lines->end());
                continue;
            }
            if (body.rfind("< ", 0) != 0 && body.rfind("> ", 0) != 0)
                return fail("a block holds only '< input', '> output' and 'block: name' lines");
            block->push_back(body);
            continue;
        }
        if (line[0] != ' ' && !in_case && line.rfind("value ", 0) == 0) {
            auto value = read_value(line, platform);
            if (!value)
                return fail("expected 'value <name>: <number>; on Windows <number>[; in the browser <number>]'");
            if (value->second.empty())
                return fail("the value '" + value->first + "' has no number for the browser");
            if (!values.emplace(*value).second)
                return fail("a second value named '" + value->first + "'");
            continue;
        }
        if (line[0] != ' ') {
            std::string name = block_name(line);
            if (!in_case && !name.empty()) {
                if (blocks.count(name))
                    return fail("a second block named '" + name + "'");
                block = &blocks[name];
            } else if (!in_case) {
                cases.emplace_back();
                cases.back().file = path;
                cases.back().line = number;
                cases.back().sentence = line;
                in_case = true;
            } else if (cases.back().input.empty() && cases.back().output.empty() && !cases.back().has_after) {
                cases.back().sentence += " " + line;
            } else {
                return fail("a sentence inside a case; separate cases with a blank line");
            }
            continue;
        }
        if (!in_case)
            return fail("an indented line before any case sentence");
        Case& c = cases.back();
        if (body.rfind("then: ", 0) == 0) {
            if (c.has_after)
                return fail("a second 'then:' line in one case");
            if (!parse_after(body.substr(6), c))
                return fail("expected 'then: waits for N Enter(s)', 'then: ends' or 'then: input closed, ends'");
            c.has_after = true;
            continue;
        }
        if (body.rfind("block: ", 0) == 0) {
            const std::vector<std::string>* lines = named_block(body.substr(7));
            if (!lines)
                return fail("no block named '" + body.substr(7) + "' above");
            for (const std::string& block_line : *lines)
                if (std::optional<std::string> why = add_line(c, block_line, number, values))
                    return fail(*why + " (in block '" + body.substr(7) + "')");
            continue;
        }
        if (std::optional<std::string> why = add_line(c, body, number, values))
            return fail(*why);
    }
    if (!finish())
        return fail("the last case has no 'then:' line");
    if (cases.empty())
        return fail("no cases");
    return cases;
}

// One run of the program, its standard input and output on pipes.
class Run {
public:
    Run(const std::string& program, const std::string& through, std::size_t output_limit) : output_limit_(output_limit)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) {
            std::perror("pipe2");
            std::exit(2);
        }
        pid_ = fork();
        if (pid_ < 0) {
            std::perror("fork");
            std::exit(2);
        }
        if (pid_ == 0) {
            // A pipe end that already is descriptor 0 or 1 (the driver was started
            // with it closed) is not copied by dup2, so its close-on-exec is cleared.
            auto attach = [](int fd, int target) {
                if (fd == target)
                    fcntl(fd, F_SETFD, 0);
                else
                    dup2(fd, target);
            };
            attach(in[0], STDIN_FILENO);
            attach(out[1], STDOUT_FILENO);
            if (through.empty())
                execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            else
                execl(through.c_str(), through.c_str(), program.c_str(), static_cast<char*>(nullptr));
            std::perror((through.empty() ? program : through).c_str());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        struct stat input;
        if (fstat(in[1], &input) == 0)
            input_name_ = "pipe:[" + std::to_string(input.st_ino) + "]";
        in_ = in[1];
        out_ = out[0];
        fcntl(in_, F_SETFL, O_NONBLOCK);
        fcntl(out_, F_SETFL, O_NONBLOCK);
    }

    ~Run()
    {
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
        }
        if (in_ >= 0)
            close(in_);
        if (out_ >= 0)
            close(out_);
    }

    void type(const std::string& bytes) { pending_ += bytes; }
    // Closes standard input once everything typed so far has been written:
    // at once if it has been, so that a program already blocked in a read
    // is never taken as waiting for input that will not come.
    void close_input()
    {
        close_after_ = true;
        write_input();
    }

    // Feeds the input and collects output until `done` holds (and then reads
    // what the program wrote until then), the program has ended and its
    // output is drained, or the time is up.
    template <typename Done>
    void pump(milliseconds limit, Done done)
    {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            if (done()) {
                read_output();
                return;
            }
            if (exited_ && (out_ < 0 || output_.size() >= output_limit_))
                return;
            auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return;
            pollfd fds[2];
            nfds_t n = 0;
            if (out_ >= 0 && output_.size() < output_limit_)
                fds[n++] = {out_, POLLIN, 0};
            if (in_ >= 0 && !pending_.empty())
                fds[n++] = {in_, POLLOUT, 0};
            // Wake up now and then to notice the end of the program.
            int timeout = static_cast<int>(std::min<long>(left.count(), 20));
            if (poll(fds, n, timeout) < 0 && errno != EINTR) {
                std::perror("poll");
                std::exit(2);
            }
            read_output();
            write_input();
            if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
                exited_ = true;
                // The program is gone, so its output pipe ends: read the rest.
                if (out_ >= 0)
                    fcntl(out_, F_SETFL, 0);
                read_output();
            }
        }
    }

    bool running() const { return !exited_; }

    // Whether the program waits for input: it has read all that was typed,
    // and is blocked in a read of its input, from which nothing but more
    // input moves it on. The pipe is seen empty before the read, and only
    // the program takes from it, so a read seen then is one that blocks.
    bool waits_for_input() const
    {
        int unread = 0;
        if (exited_ || in_ < 0 || !pending_.empty() || ioctl(in_, FIONREAD, &unread) != 0 || unread > 0)
            return false;
        const std::string process = "/proc/" + std::to_string(pid_);
        DIR* tasks = opendir((process + "/task").c_str());
        if (!tasks)
            return false;
        bool reading = false;
        while (dirent* task = readdir(tasks)) {
            if (task->d_name[0] == '.')
                continue;
            const std::string file = process + "/task/" + task->d_name + "/syscall";
            std::FILE* in = std::fopen(file.c_str(), "r");
            if (!in) {
                // A task that has just ended is no longer there; one that may
                // not be looked at leaves the driver blind.
                if (errno == EACCES || errno == EPERM) {
                    std::fprintf(stderr, "console_transcript: %s: %s: cannot see whether the program waits for input\n",
                                 file.c_str(), std::strerror(errno));
                    std::exit(2);
                }
                continue;
            }
            long number = -1;
            unsigned long fd = 0;
            bool read_call =
                std::fscanf(in, "%ld %lx", &number, &fd) == 2 && (number == SYS_read || number == SYS_readv);
            std::fclose(in);
            if (read_call) {
                char target[64] = {};
                const std::string link = process + "/fd/" + std::to_string(fd);
                if (readlink(link.c_str(), target, sizeof target - 1) > 0 && target == input_name_) {
                    reading = true;
                    break;
                }
            }
        }
        closedir(tasks);
        return reading;
    }
    const std::string& output() const { return output_; }
    int status() const { return status_; }

private:
    void read_output()
    {
        while (out_ >= 0 && output_.size() < output_limit_) {
            char buffer[4096];
            ssize_t got = read(out_, buffer, sizeof buffer);
            if (got > 0) {
                output_.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0) {
                close(out_);
                out_ = -1;
            } else {
                if (errno != EAGAIN && errno != EINTR) {
                    close(out_);
                    out_ = -1;
                }
                return;
            }
        }
    }

    void write_input()
    {
        while (in_ >= 0 && !pending_.empty()) {
            ssize_t put = write(in_, pending_.data(), pending_.size());
            if (put > 0) {
                pending_.erase(0, static_cast<std::size_t>(put));
            } else if (put < 0 && (errno == EAGAIN || errno == EINTR)) {
                return;
            } else {
                // The program has closed its input (it ended): the rest is never read.
                pending_.clear();
                close(in_);
                in_ = -1;
                return;
            }
        }
        if (close_after_ && in_ >= 0 && pending_.empty()) {
            close(in_);
            in_ = -1;
        }
    }

    std::size_t output_limit_;
    std::string input_name_;  // the input pipe, as /proc names it
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
    std::string output_;
    bool close_after_ = false;
    bool exited_ = false;
    int status_ = 0;
};

std::string describe_status(int status)
{
    if (WIFEXITED(status))
        return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("killed by signal ") + strsignal(WTERMSIG(status));
    return "unknown status";
}

struct Verdict {
    std::string why;     // empty when the case passed
    std::string output;  // what the program had written by then
    // How much of the input had been typed, and how much of the expected
    // output the program was held to, when the case failed.
    std::size_t input_end;
    std::size_t expected_end;
};

// The text with each of its line ends written as `line_end`.
std::string with_line_ends(const std::string& text, const std::string& line_end)
{
    std::string result;
    for (char ch : text)
        result += ch == '\n' ? line_end : std::string(1, ch);
    return result;
}

// The case as it runs on the platform, its input typed with `enter` for
// each line end: on Windows each line end written comes out as CR LF.
Case on_platform(Case c, const Platform& platform, const std::string& enter)
{
    const std::string written = platform.windows ? "\r\n" : "\n";
    for (Cursor& cursor : c.cursors) {
        cursor.input_end = with_line_ends(c.input.substr(0, cursor.input_end), enter).size();
        cursor.output_end = with_line_ends(c.output.substr(0, cursor.output_end), written).size();
    }
    c.input = with_line_ends(c.input, enter);
    c.output = with_line_ends(c.output, written);
    return c;
}

// Runs one case, as on_platform gives it, and says whether, and why, it
// failed.
Verdict check(const std::string& program, const Platform& platform, const Case& c, const std::string& enter_typed)
{
    Run run(program, platform.through, c.output.size() + output_slack);
    auto verdict = [&](std::string why, const Cursor* cursor = nullptr) {
        if (cursor)
            return Verdict{std::move(why), run.output(), cursor->input_end, cursor->output_end};
        return Verdict{std::move(why), run.output(), std::string::npos, std::string::npos};
    };
    // Waits until the program waits for input or has ended; says which, or
    // that it did neither within the time (it is busy, or blocked elsewhere).
    enum class Stop { waits, ended, busy };
    auto stops = [&] {
        run.pump(platform.patience, [&] { return !run.running() || run.waits_for_input(); });
        return !run.running() ? Stop::ended : run.waits_for_input() ? Stop::waits : Stop::busy;
    };
    const std::string busy = "the program neither waited for input nor ended within " +
                             std::to_string(platform.patience.count() / 1000) + " s";

    std::size_t typed = 0;
    for (const Cursor& cursor : c.cursors) {
        run.type(c.input.substr(typed, cursor.input_end - typed));
        typed = cursor.input_end;
        const std::string at = "line " + std::to_string(cursor.line) + ": ";
        Stop stop = stops();
        if (stop == Stop::ended)
            return verdict(at + "expected the program to wait for input at the cursor, but it ended (" +
                               describe_status(run.status()) + ")",
                           &cursor);
        if (stop == Stop::busy)
            return verdict(at + "expected the program to wait for input at the cursor, but " + busy, &cursor);
        if (run.output() != c.output.substr(0, cursor.output_end))
            return verdict(at + "the output on the screen while the program waits at the cursor differs", &cursor);
    }
    run.type(c.input.substr(typed));
    if (c.after == After::ends_when_closed)
        run.close_input();

    if (c.after == After::waits) {
        for (int enter = 1; enter <= c.enters; ++enter) {
            Stop stop = stops();
            if (stop == Stop::ended)
                return verdict(enter == 1 ? "expected the program to wait for Enter after the input, but it ended (" +
                                                describe_status(run.status()) + ")"
                                          : "expected the program to wait for " + std::to_string(c.enters) +
                                                " Enters, but it ended after " + std::to_string(enter - 1));
            if (stop == Stop::busy)
                return verdict("expected the program to wait for Enter, but " + busy);
            if (enter == 1 && run.output() != c.output)
                return verdict("the output written before the pause differs");
            run.type(enter_typed);
        }
    }
    Stop stop = stops();
    if (stop != Stop::ended)
        return verdict(stop == Stop::busy        ? "expected the program to end, but " + busy
                       : c.after == After::waits ? "the program still waits for input after the last Enter"
                                                 : "expected the program to end, but it waits for input");
    if (run.output() != c.output)
        return verdict("the output differs");
    if (!WIFEXITED(run.status()) || WEXITSTATUS(run.status()) != 0)
        return verdict("expected exit status 0, got " + describe_status(run.status()));
    return verdict("");
}

}  // namespace

int main(int argc, char** argv)
{
    Platform platform;
    int arg = 1;
    for (; arg < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
        if (std::strcmp(argv[arg], "--windows") == 0)
            platform.windows = true;
        else if (std::strcmp(argv[arg], "--browser") == 0)
            platform.browser = true;
        else if (std::strcmp(argv[arg], "--through") == 0 && arg + 1 < argc)
            platform.through = argv[++arg];
        else if (std::strcmp(argv[arg], "--patience") == 0 && arg + 1 < argc)
            platform.patience = milliseconds{std::atol(argv[++arg])};
        else
            break;
    }
    if (argc - arg != 2) {
        std::cerr << "usage: " << argv[0]
                  << " [--windows | --browser] [--through <loader>] [--patience <ms>] <program> <table.t>\n";
        return 2;
    }
    // A program that ends before it has read all its input must not kill the driver.
    std::signal(SIGPIPE, SIG_IGN);

    const std::string program = argv[arg];
    std::optional<std::vector<Case>> cases = read_table(argv[arg + 1], platform);
    if (!cases)
        return 2;
    // On Windows the same input comes piped (LF) or typed in a console (CR LF).
    const std::vector<std::string> enters =
        platform.windows ? std::vector<std::string>{"\n", "\r\n"} : std::vector<std::string>{"\n"};

    // The cases run side by side (most of a case's time is spent making sure
    // that the program waits); their reports come in the table's order.
    struct CaseRun {
        Case c;
        std::string enter;
        Verdict verdict;
    };
    std::vector<CaseRun> runs;
    for (const Case& table_case : *cases)
        for (const std::string& enter : enters)
            runs.push_back({on_platform(table_case, platform, enter), enter, {}});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < runs.size(); i = next++) {
            CaseRun& r = runs[i];
            r.verdict = check(program, platform, r.c, r.enter);
            // Now and then Wine ends a program it has not started, with no
            // output at all; such a case is run once more.
            if (!r.verdict.why.empty() && r.verdict.output.empty() && !platform.through.empty())
                r.verdict = check(program, platform, r.c, r.enter);
        }
    };
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();

    int failed = 0;
    for (std::size_t i = 0; i < runs.size(); i += enters.size()) {
        bool case_failed = false;
        for (std::size_t k = i; k < i + enters.size(); ++k) {
            const CaseRun& r = runs[k];
            const Case& c = r.c;
            const Verdict& verdict = r.verdict;
            if (verdict.why.empty())
                continue;
            case_failed = true;
            const std::string input = c.input.substr(0, verdict.input_end);
            const std::string expected = c.output.substr(0, verdict.expected_end);
            std::cout << c.file << ":" << c.line << ": FAILED: " << c.sentence << "\n"
                      << "  " << verdict.why << "\n";
            if (enters.size() > 1)
                std::cout << "  (input typed with " << (r.enter == "\n" ? "LF" : "CR LF") << " line ends)\n";
            std::cout << "  input:\n"
                      << show(input, "    < ") << "  expected output:\n"
                      << show(expected, "    > ") << "  actual output:\n"
                      << show(verdict.output, "    > ");
            if (verdict.output != expected)
                std::cout << show_difference(expected, verdict.output);
            std::cout << c.file << ":" << c.line
                      << ": if the program's new behaviour is meant, change what this case expects ('>' and 'then:' "
                         "lines) here\n\n";
        }
        failed += case_failed ? 1 : 0;
    }
    std::cout << program << ": " << cases->size() - failed << " of " << cases->size() << " cases passed";
    if (failed > 0)
        std::cout << ", " << failed << " of " << cases->size() << " cases failed";
    std::cout << "\n";
    return failed == 0 ? 0 : 1;
}
