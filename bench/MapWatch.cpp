// map_watch: starts a program on the X display and reports how long it took
// from the exec to the map of its first top-level window, the window's size,
// and the program's resident set a while after the window showed.
//
//   map_watch [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]
//
// It watches the root window for SubstructureNotify before it starts the
// program, so no map can slip past, and it needs nothing inside the program
// (no preload, no cooperation). Without a window manager every top-level map
// arrives at once as a MapNotify on the root; override-redirect windows
// (menus, tool tips) and windows of other processes (_NET_WM_PID) are skipped.
// Prints one line of key=value pairs; exit status 0, or 1 when the program
// showed no window in time or could not be started.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 1000;
    int timeoutMs = 20000;
    char** command = nullptr;
};

struct Mapped {
    xcb_window_t window = 0;
    Clock::time_point when;
};

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.command = argv + i + 1;
            return true;
        }
        if ((arg == "--settle-ms" || arg == "--timeout-ms") && i + 1 < argc) {
            const int value = std::atoi(argv[++i]);
            (arg == "--settle-ms" ? options.settleMs : options.timeoutMs) = value;
            continue;
        }
        return false;
    }
    return false;
}

xcb_atom_t Atom(xcb_connection_t* conn, const char* name) {
    const auto cookie = xcb_intern_atom(conn, 0, static_cast<uint16_t>(std::strlen(name)), name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(conn, cookie, nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window's _NET_WM_PID, or 0 when it has none.
pid_t WindowPid(xcb_connection_t* conn, xcb_window_t window, xcb_atom_t pidAtom) {
    const auto cookie = xcb_get_property(conn, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(conn, cookie, nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
        return 0;
    }
    uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}

void Watch(xcb_connection_t* conn, xcb_window_t root) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the selection is in force before the program starts.
    XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
}

pid_t Start(char** command, int xfd) {
    const pid_t pid = fork();
    if (pid == 0) {
        close(xfd);
        execvp(command[0], command);
        std::fprintf(stderr, "map_watch: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

bool IsTopLevelMap(const xcb_generic_event_t* event, xcb_window_t root) {
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
        return false;
    }
    const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
    return map->event == root && map->override_redirect == 0;
}

// The first top-level map of a window of pid, or window 0 on timeout or
// when the program ended first.
Mapped WaitForMap(xcb_connection_t* conn, xcb_window_t root, pid_t pid,
                  Clock::time_point deadline) {
    const xcb_atom_t pidAtom = Atom(conn, "_NET_WM_PID");
    pollfd pfd{xcb_get_file_descriptor(conn), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(conn)) {
            const Mapped candidate{reinterpret_cast<xcb_map_notify_event_t*>(raw)->window,
                                   Clock::now()};
            const bool map = IsTopLevelMap(raw, root);
            std::free(raw);
            if (map && WindowPid(conn, candidate.window, pidAtom) == pid) {
                return candidate;
            }
        }
        if (xcb_connection_has_error(conn) || waitpid(pid, nullptr, WNOHANG) == pid) {
            return {};
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        poll(&pfd, 1,
             static_cast<int>(std::max<long long>(1, std::min<long long>(left.count(), 50))));
    }
    return {};
}

// A field of /proc/PID/status in KiB, or -1.
long StatusKib(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs("usage: map_watch [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARGS...]\n",
                   stderr);
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* conn = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(conn)) {
        std::fputs("map_watch: cannot open the display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    Watch(conn, root);

    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(options.command, xcb_get_file_descriptor(conn));
    const Mapped mapped =
        pid > 0 ? WaitForMap(conn, root, pid, start + std::chrono::milliseconds(options.timeoutMs))
                : Mapped{};
    if (mapped.window == 0) {
        std::fprintf(stderr, "map_watch: %s showed no window\n", options.command[0]);
        if (pid > 0) {
            Stop(pid);
        }
        xcb_disconnect(conn);
        return 1;
    }
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(conn, xcb_get_geometry(conn, mapped.window), nullptr));
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    const double ms = std::chrono::duration<double, std::milli>(mapped.when - start).count();
    std::printf("map_ms=%.3f width=%d height=%d rss_kib=%ld rss_anon_kib=%ld rss_file_kib=%ld\n",
                ms, geometry ? geometry->width : 0, geometry ? geometry->height : 0,
                StatusKib(pid, "VmRSS"), StatusKib(pid, "RssAnon"), StatusKib(pid, "RssFile"));
    Stop(pid);
    xcb_disconnect(conn);
    return 0;
}
