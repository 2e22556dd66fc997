// Start-up clock for scripts/measure-startup.sh: starts a program and times
// it from exec to the X server mapping its window of a given title, then
// reads the program's resident memory once it has settled and ends it.
//
//   startup_clock TITLE SETTLE_MS PROGRAM [ARGS...]
//
// Prints "<ms to mapped> <resident KiB>" on one line. A negative SETTLE_MS
// kills the program the moment its window is mapped (for a profile of the
// start-up alone), and then gives no memory. The clock listens to
// the root window's map events before it starts the program, so the time is
// the server's own moment of mapping, not that of a poll (and no poller
// competes with the program for the processor). Needs a server without a
// window manager (Xvfb), where top-level windows are the root's children.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The window's title: the EWMH name (UTF-8) when set, else WM_NAME.
std::string titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr && type == utf8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    if (data != nullptr) XFree(data);
    return title;
}

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// SIGTERM, and SIGKILL when the program has not ended within five seconds.
void end(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TITLE SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        ::close(ConnectionNumber(display));
        // Only the clock's line goes to its output.
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ::execv(argv[3], argv + 3);
        std::perror("exec");
        ::_exit(127);
    }

    // Waits at most a minute for the window.
    const Clock::time_point deadline = start + std::chrono::seconds(60);
    bool mapped = false;
    Clock::time_point at{};
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titleOf(display, event.xmap.window) == wanted) {
                at = Clock::now();
                mapped = true;
            }
        }
        if (mapped) break;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "no window \"%s\" was mapped\n", wanted.c_str());
            end(pid);
            return 1;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
    const double ms = std::chrono::duration<double, std::milli>(at - start).count();
    long rss = -1;
    if (settleMs < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        rss = residentKiB(pid);
        end(pid);
    }
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", ms, rss);
    return 0;
}
