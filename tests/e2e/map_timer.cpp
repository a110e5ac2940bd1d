// Measures a program's start-up as the X server sees it: the time from exec
// to the first top-level window mapped on the root window.
//   map_timer [--keep] PROGRAM [ARGS...]
// Prints "<milliseconds> <pid>". Without --keep the program is then ended
// (SIGTERM) and waited for.
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

// Times a program's start-up as the X server sees it. It watches the root window for maps before
// forking, reads a monotonic clock just before the fork, and has the child exec the program. It
// then blocks on X events until the first top-level window that is not override-redirect is
// mapped. It prints the elapsed milliseconds and the pid, then sends SIGTERM to the child and
// reaps it unless --keep is given.
static double NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

int main(int argc, char** argv)
{
    int first = 1;
    bool keep = false;
    if (argc > 1 && std::strcmp(argv[1], "--keep") == 0) {
        keep = true;
        first = 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: map_timer [--keep] PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    // Substructure notifications on the root report maps of its direct children, the top-level
    // windows; the flush puts the selection in place before the child can map anything.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(conn);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        // 127 is the shell's usual status for a command that could not be run.
        _exit(127);
    }
    double mapped = -1;
    xcb_window_t window = 0;
    // A null event means the connection broke, which leaves mapped at -1.
    while (xcb_generic_event_t* event = xcb_wait_for_event(conn)) {
        const bool map = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
        const auto* notify = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Override-redirect windows such as menus and tooltips are skipped.
        const bool topLevel = map && notify->event == root && !notify->override_redirect;
        if (topLevel) window = notify->window;
        std::free(event);
        if (topLevel) {
            mapped = NowMs();
            break;
        }
    }
    if (window && std::getenv("MAP_TIMER_VERBOSE")) {
        // Which window it was, by its title.
        auto cookie = xcb_get_property(conn, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        if (auto* reply = xcb_get_property_reply(conn, cookie, nullptr)) {
            // The property value is not null-terminated, so it is printed by its length.
            std::fprintf(stderr, "mapped: %.*s\n", xcb_get_property_value_length(reply),
                static_cast<const char*>(xcb_get_property_value(reply)));
            std::free(reply);
        }
    }
    xcb_disconnect(conn);
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: no window was mapped\n");
        return 1;
    }
    // For example, a start at 1000.0 and a map at 1350.4 print "350.4" before the pid.
    std::printf("%.1f %d\n", mapped - start, static_cast<int>(pid));
    std::fflush(stdout);
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    return 0;
}
