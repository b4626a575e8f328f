// Measures a windowed program's start-up: the time from starting it until its
// window is on the screen, and its peak memory (GNU time), as medians. With
// more than one program the runs take turns, so that a change in the
// machine's load falls on all of them alike.
// Usage: startup <runs> <window title> <program>...     (on a display of its own)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "x_requests.h"

extern char** environ;

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup <runs> <window title> <program>...\n");
        return 2;
    }
    int runs = std::atoi(argv[1]);
    const char* title = argv[2];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup: no display\n");
        return 1;
    }
    std::string rssFile = "/tmp/startup-rss-" + std::to_string(getpid());
    int programs = argc - 3;
    std::vector<std::vector<double>> times(programs), rss(programs);
    for (int run = 0; run < runs * programs; ++run) {
        int which = run % programs;
        char time[] = "/usr/bin/time", f[] = "-f", format[] = "%M", o[] = "-o";
        char* args[] = {time, f, format, o, rssFile.data(), argv[3 + which], nullptr};
        auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, time, nullptr, nullptr, args, environ) != 0)
            return 1;
        Window window = 0;
        while (!(window = FindMappedWindow(display, title)))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        times[which].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        SendCloseRequest(display, window);
        waitpid(pid, nullptr, 0);
        if (FILE* in = std::fopen(rssFile.c_str(), "r")) {
            double kb = 0;
            if (std::fscanf(in, "%lf", &kb) == 1)
                rss[which].push_back(kb);
            std::fclose(in);
        }
    }
    std::remove(rssFile.c_str());
    for (int p = 0; p < programs; ++p)
        std::printf("%s: median %.1f ms to the window on the screen, median peak memory %.0f KiB (%d runs)\n",
                    argv[3 + p], Median(times[p]), rss[p].empty() ? 0.0 : Median(rss[p]), runs);
    XCloseDisplay(display);
    return 0;
}
