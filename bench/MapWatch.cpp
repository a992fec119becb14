// map_watch: starts a program on the X display and reports how long it took
// from the exec to the map of its first top-level window and to the first
// frame drawn into it, the window's size, and the program's resident set a
// while after the window showed.
//
//   map_watch [--settle-ms N] [--timeout-ms N] [--hold] [--unmanaged] -- PROGRAM [ARGS...]
//
// It watches the root window for SubstructureNotify before it starts the
// program, so no window can slip past, and it needs nothing inside the
// program (no preload, no cooperation). Without a window manager every
// top-level map arrives at once as a MapNotify on the root; override-redirect
// windows (menus, tool tips) and windows of other processes (_NET_WM_PID) are
// skipped. The first frame is the first change of the window's contents
// after its map, as the DAMAGE extension reports it; a damage watch is put on
// every top-level window as it is created, so the first drawing cannot come
// before the watch.
//
// Under Wine the program's top-level X windows carry the Wine process's own
// pid, and the first one mapped is its dialog's (the hidden ones, such as
// the input method's, never map). Where Wine leaves its windows to no window
// manager (the X11 driver's Managed=N, as in the Wine harness), every one of
// them is override-redirect, the dialog too: --unmanaged takes those as well.
//
// Prints one line of key=value pairs; exit status 0, or 1 when the program
// showed no window in time or could not be started. With --hold the program
// keeps running after that line until a line or the end of standard input,
// so that the caller can take figures of its own from it first; its own
// standard input and output are then /dev/null.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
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
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 1000;
    int timeoutMs = 20000;
    bool hold = false;
    bool unmanaged = false;
    char** command = nullptr;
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
        if (arg == "--hold" || arg == "--unmanaged") {
            (arg == "--hold" ? options.hold : options.unmanaged) = true;
            continue;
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

// The first event number of the DAMAGE extension, or -1 without it.
int DamageEvents(xcb_connection_t* conn) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!extension || !extension->present) {
        return -1;
    }
    XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        conn, xcb_damage_query_version(conn, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    return version ? extension->first_event : -1;
}

void Sync(xcb_connection_t* conn) {
    XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
}

// With --hold the watcher's standard input and output are the caller's
// channel. The program gets neither: under Wine the first program also
// starts daemons (the desktop process) that outlive it, and a caller reading
// the watcher's output to its end would wait for them too.
pid_t Start(char** command, int xfd, bool hold) {
    const pid_t pid = fork();
    if (pid == 0) {
        close(xfd);
        if (hold) {
            const int null = open("/dev/null", O_RDWR);
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
            close(null);
        }
        execvp(command[0], command);
        std::fprintf(stderr, "map_watch: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

// Follows the top-level windows of one program from their creation to the
// first frame drawn into the first one mapped.
class Watcher {
public:
    Watcher(xcb_connection_t* conn, xcb_window_t root, bool unmanaged)
        : m_conn(conn), m_root(root), m_unmanaged(unmanaged), m_pidAtom(Atom(conn, "_NET_WM_PID")),
          m_damageEvents(DamageEvents(conn)) {
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
        // A round trip, so the selection is in force before the program starts.
        Sync(conn);
    }

    bool HasDamage() const { return m_damageEvents >= 0; }

    // Reads events until the first frame, the deadline or the program's end;
    // true when the window mapped.
    bool Follow(pid_t pid, Clock::time_point deadline) {
        m_pid = pid;
        pollfd pfd{xcb_get_file_descriptor(m_conn), POLLIN, 0};
        while (Clock::now() < deadline && !m_framed) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_conn)) {
                Handle(event, Clock::now());
                std::free(event);
            }
            if (m_framed || xcb_connection_has_error(m_conn) ||
                waitpid(pid, nullptr, WNOHANG) == pid) {
                break;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            poll(&pfd, 1, static_cast<int>(std::clamp<long long>(left.count(), 1, 50)));
        }
        return m_window != 0;
    }

    xcb_window_t Window() const { return m_window; }
    Clock::time_point MapTime() const { return m_mapTime; }
    // The first frame's time, or the map's when none was seen.
    Clock::time_point FrameTime() const { return m_framed ? m_frameTime : m_mapTime; }
    bool Framed() const { return m_framed; }

private:
    void Handle(const xcb_generic_event_t* event, Clock::time_point now) {
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            Created(reinterpret_cast<const xcb_create_notify_event_t*>(event));
        } else if (type == XCB_MAP_NOTIFY) {
            Mapped(reinterpret_cast<const xcb_map_notify_event_t*>(event), now);
        } else if (HasDamage() && type == m_damageEvents + XCB_DAMAGE_NOTIFY) {
            Damaged(reinterpret_cast<const xcb_damage_notify_event_t*>(event), now);
        }
    }

    void Created(const xcb_create_notify_event_t* created) {
        if (!HasDamage() || created->parent != m_root || Skipped(created->override_redirect)) {
            return;
        }
        const xcb_damage_damage_t damage = xcb_generate_id(m_conn);
        xcb_damage_create(m_conn, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(m_conn);
    }

    void Mapped(const xcb_map_notify_event_t* map, Clock::time_point now) {
        if (m_window != 0 || map->event != m_root || Skipped(map->override_redirect)) {
            return;
        }
        if (WindowPid(map->window) == m_pid) {
            m_window = map->window;
            m_mapTime = now;
        }
    }

    void Damaged(const xcb_damage_notify_event_t* damage, Clock::time_point now) {
        // Each report is taken back, so that the next drawing reports again.
        xcb_damage_subtract(m_conn, damage->damage, XCB_NONE, XCB_NONE);
        xcb_flush(m_conn);
        if (m_window != 0 && damage->drawable == m_window && !m_framed) {
            m_framed = true;
            m_frameTime = now;
        }
    }

    // Menus and tool tips are no program's window, unless no window is
    // managed at all.
    bool Skipped(uint8_t overrideRedirect) const { return overrideRedirect != 0 && !m_unmanaged; }

    // The window's _NET_WM_PID, or 0 when it has none.
    pid_t WindowPid(xcb_window_t window) {
        const auto cookie = xcb_get_property(m_conn, 0, window, m_pidAtom, XCB_ATOM_CARDINAL, 0, 1);
        XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(m_conn, cookie, nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 4) {
            return 0;
        }
        uint32_t pid = 0;
        std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    xcb_connection_t* m_conn;
    xcb_window_t m_root;
    bool m_unmanaged;
    xcb_atom_t m_pidAtom;
    int m_damageEvents;
    pid_t m_pid = 0;
    xcb_window_t m_window = 0;
    Clock::time_point m_mapTime;
    Clock::time_point m_frameTime;
    bool m_framed = false;
};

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

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Report(xcb_connection_t* conn, const Watcher& watcher, pid_t pid, Clock::time_point start) {
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(conn, xcb_get_geometry(conn, watcher.Window()), nullptr));
    std::printf("map_ms=%.3f frame_ms=%.3f framed=%d width=%d height=%d rss_kib=%ld "
                "rss_anon_kib=%ld rss_file_kib=%ld\n",
                Ms(start, watcher.MapTime()), Ms(start, watcher.FrameTime()),
                watcher.Framed() ? 1 : 0, geometry ? geometry->width : 0,
                geometry ? geometry->height : 0, StatusKib(pid, "VmRSS"), StatusKib(pid, "RssAnon"),
                StatusKib(pid, "RssFile"));
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(
            "usage: map_watch [--settle-ms N] [--timeout-ms N] [--hold] [--unmanaged] -- PROGRAM "
            "[ARGS...]\n",
            stderr);
        return 2;
    }
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn)) {
        std::fputs("map_watch: cannot open the display\n", stderr);
        return 1;
    }
    Watcher watcher(conn, xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root,
                    options.unmanaged);
    if (!watcher.HasDamage()) {
        std::fputs("map_watch: the display has no DAMAGE extension; frame_ms is the map\n", stderr);
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = Start(options.command, xcb_get_file_descriptor(conn), options.hold);
    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
    if (pid <= 0 || !watcher.Follow(pid, deadline)) {
        std::fprintf(stderr, "map_watch: %s showed no window\n", options.command[0]);
        if (pid > 0) {
            Stop(pid);
        }
        xcb_disconnect(conn);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    Report(conn, watcher, pid, start);
    if (options.hold) {
        std::fflush(stdout);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
    }
    Stop(pid);
    xcb_disconnect(conn);
    return 0;
}
