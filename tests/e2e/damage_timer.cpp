// Measures how soon a window repaints after a change, as the X server sees
// it: the time from the request to the first damage the window reports.
//   damage_timer WINDOW resize W1xH1 W2xH2 COUNT
//       resizes the window between the two sizes COUNT times
//   damage_timer WINDOW click X Y COUNT
//       clicks at (X, Y) in the window COUNT times (XTEST)
// Between two steps the window is left idle for 150 ms. Prints each step's
// milliseconds, then "median <ms> p90 <ms> max <ms>". WINDOW: decimal or 0x hex.
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <vector>

namespace {

double NowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct TTimer {
    xcb_connection_t* Conn;
    xcb_window_t Window;
    xcb_damage_damage_t Damage;
    uint8_t DamageEvent;

    // The first damage after now, within a limit; -1 when none came.
    double WaitDamage(double since, double limitMs = 2000)
    {
        while (NowMs() - since < limitMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(Conn)) {
                const bool damaged = (event->response_type & ~0x80) == DamageEvent + XCB_DAMAGE_NOTIFY;
                std::free(event);
                if (damaged) {
                    const double at = NowMs();
                    xcb_damage_subtract(Conn, Damage, XCB_NONE, XCB_NONE);
                    xcb_flush(Conn);
                    return at - since;
                }
            }
            pollfd fd {xcb_get_file_descriptor(Conn), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return -1;
    }
    // Lets the window finish what it does and forgets its damage.
    void Idle(double ms)
    {
        const double until = NowMs() + ms;
        while (NowMs() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(Conn)) std::free(event);
            pollfd fd {xcb_get_file_descriptor(Conn), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        xcb_damage_subtract(Conn, Damage, XCB_NONE, XCB_NONE);
        xcb_flush(Conn);
    }
};

bool ParseSize(const char* text, uint32_t& w, uint32_t& h)
{
    return std::sscanf(text, "%ux%u", &w, &h) == 2 && w > 0 && h > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6 || (std::strcmp(argv[2], "resize") != 0 && std::strcmp(argv[2], "click") != 0)) {
        std::fprintf(stderr, "usage: damage_timer WINDOW resize W1xH1 W2xH2 COUNT | WINDOW click X Y COUNT\n");
        return 2;
    }
    xcb_connection_t* conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn)) {
        std::fprintf(stderr, "damage_timer: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(conn, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "damage_timer: the X server has no DAMAGE extension\n");
        return 2;
    }
    xcb_discard_reply(conn, xcb_damage_query_version(conn, 1, 1).sequence);
    TTimer t {conn, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)), xcb_generate_id(conn),
        ext->first_event};
    xcb_damage_create(conn, t.Damage, t.Window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(conn);
    t.Idle(300);

    const int count = std::atoi(argv[5]);
    std::vector<double> ms;
    const bool resize = std::strcmp(argv[2], "resize") == 0;
    uint32_t sizes[2][2] {};
    if (resize && (!ParseSize(argv[3], sizes[0][0], sizes[0][1]) || !ParseSize(argv[4], sizes[1][0], sizes[1][1]))) {
        std::fprintf(stderr, "damage_timer: sizes are WxH\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn)).data->root;
    for (int i = 0; i < count; ++i) {
        double start = NowMs();
        if (resize) {
            xcb_configure_window(conn, t.Window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, sizes[i % 2]);
        } else {
            // The point in the window, on the screen.
            auto reply = xcb_translate_coordinates_reply(conn,
                xcb_translate_coordinates(conn, t.Window, root, static_cast<int16_t>(std::atoi(argv[3])),
                    static_cast<int16_t>(std::atoi(argv[4]))),
                nullptr);
            if (!reply) return 1;
            xcb_test_fake_input(conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, reply->dst_x, reply->dst_y, 0);
            std::free(reply);
            xcb_flush(conn);
            t.Idle(50);
            start = NowMs();
            xcb_test_fake_input(conn, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            // The box acts on the release.
            xcb_test_fake_input(conn, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(conn);
        const double took = t.WaitDamage(start);
        if (took >= 0) ms.push_back(took);
        std::printf("%.2f\n", took);
        t.Idle(150);
    }
    xcb_damage_destroy(conn, t.Damage);
    xcb_disconnect(conn);
    if (ms.empty()) {
        std::fprintf(stderr, "damage_timer: the window never repainted\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))]; };
    std::printf("median %.2f p90 %.2f max %.2f (of %zu)\n", at(0.5), at(0.9), ms.back(), ms.size());
    return 0;
}
