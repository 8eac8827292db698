// Start-up and memory benchmark: runs a program under the current X display several times,
// and for each run measures the time from exec to its first top-level window being mapped, the
// time to that window's first painted frame (its first damage after the map), its peak
// resident memory a moment later, and optionally its CPU time while idle.
//
// usage: startbench RUNS IDLE_SECONDS PROGRAM...   (IDLE_SECONDS 0 skips the idle check)
// Prints one line per run and a summary line
// "median_ms=... median_paint_ms=... median_peak_kb=... idle_cpu_s=...".
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long peakKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::stoull(field);
        if (i == 15)
            stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Windows of a killed run vanish with their damage watches; the errors that follow are expected.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS IDLE_SECONDS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int idleSeconds = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startbench: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXError);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startbench: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    std::vector<double> startMs;
    std::vector<double> paintMs;
    std::vector<long> peaks;
    double idleCpu = -1;
    for (int run = 0; run < runs; ++run) {
        XSync(display, True); // drop events of earlier runs
        const auto start = Clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execv(argv[3], argv + 3);
            _exit(127);
        }
        // Every top-level window is watched from its creation, so that no drawing into it
        // can slip by between its map and the watch being set up.
        std::vector<Damage> damages;
        Window shown = 0;
        double mapMs = -1, frameMs = -1;
        while (frameMs < 0) {
            if (Clock::now() - start > std::chrono::seconds(30)) {
                std::fprintf(stderr, "startbench: no painted window within 30 s\n");
                kill(child, SIGKILL);
                return 1;
            }
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                const double now =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                    damages.push_back(
                        XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty));
                } else if (event.type == MapNotify && event.xmap.event == root && !shown) {
                    shown = event.xmap.window;
                    mapMs = now;
                } else if (event.type == damageEvent + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    if (shown && damage.drawable == shown && frameMs < 0)
                        frameMs = now;
                    XDamageSubtract(display, damage.damage, None, None);
                }
            }
            if (frameMs < 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        for (const Damage damage : damages)
            XDamageDestroy(display, damage);
        // Let the first paint and any deferred work finish before reading the peak.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        const long peak = peakKb(child);
        if (run == 0 && idleSeconds > 0) {
            const double before = cpuSeconds(child);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            idleCpu = cpuSeconds(child) - before;
        }
        kill(child, SIGKILL); // never a normal close: the program must not write its file
        waitpid(child, nullptr, 0);
        startMs.push_back(mapMs);
        paintMs.push_back(frameMs);
        peaks.push_back(peak);
        std::printf("run %d: mapped %.1f ms, first frame %.1f ms, peak %ld kB\n", run + 1, mapMs,
                    frameMs, peak);
    }
    std::printf("median_ms=%.1f median_paint_ms=%.1f median_peak_kb=%ld idle_cpu_s=%.3f\n",
                median(startMs), median(paintMs), median(peaks), idleCpu);
    XCloseDisplay(display);
    return 0;
}
