// Starts a program under X and measures from outside how long it takes to put its first frame
// on the screen, and how much memory it took to get there.
//
// The probe listens on the root window for the program's top-level window to be mapped, then
// reads one pixel row of the window's lower half back from the server about every millisecond
// until the row is all black: the black view (or widget) under the menu bar, which only a
// finished paint puts there. The server must run with a white root (Xvfb -wr): the program's
// windows have no background of their own, so until the program paints, the row shows the root;
// a row found black at once is refused rather than taken for a frame.
// Peak RSS and CPU time come from wait4 on the child, which is ended a moment after its first
// frame so that what start-up still does right after that frame is counted too.
//
// Usage: startup_probe PROGRAM [ARG...]
// Prints "first_frame_ms <ms> peak_rss_kb <kb> cpu_ms <ms>" and exits 0, or 1 on failure.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kDeadline = 60s;
constexpr auto kPollPeriod = 1ms;
constexpr auto kSettle = 300ms;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

void Subscribe(xcb_connection_t* connection, xcb_window_t root) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that no map can slip past before the server applies the mask.
    Own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

bool ChildRunning(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == 0;
}

// The first top-level window the program maps, not counting popups that bypass the window
// manager.
std::optional<xcb_window_t> WaitForMap(xcb_connection_t* connection, pid_t pid,
                                       Clock::time_point deadline) {
    while (Clock::now() < deadline && ChildRunning(pid)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    return map->window;
                }
            }
        }
        if (xcb_connection_has_error(connection)) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
    return std::nullopt;
}

enum class Row { Black, Other, Unreadable };

// A full-width row three quarters down the game's 370 rows, which a panel under them leaves as
// they are when it makes the window taller.
Row ReadRow(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry || geometry->height < 8) {
        return Row::Unreadable;
    }
    const auto image = Own(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                      static_cast<std::int16_t>(std::min<int>(geometry->height, 370) * 3 / 4),
                      geometry->width, 1, ~0u),
        nullptr));
    // No image while the window is not yet viewable; 24-bit visuals come 32 bits a pixel.
    const int count = image ? xcb_get_image_data_length(image.get()) / 4 : 0;
    if (count != geometry->width) {
        return Row::Unreadable;
    }
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    for (int i = 0; i < count; ++i) {
        if ((pixels[i] & 0xFFFFFFu) != 0) {
            return Row::Other;
        }
    }
    return Row::Black;
}

enum class Frame { Painted, TooEarly, None };

// A row that is black the first time it can be read proves nothing: the root behind the window
// is black, or the program painted before the probe looked.
Frame WaitForBlackRow(xcb_connection_t* connection, xcb_window_t window, pid_t pid,
                      Clock::time_point deadline) {
    bool sawUnpainted = false;
    while (Clock::now() < deadline && ChildRunning(pid)) {
        switch (ReadRow(connection, window)) {
            case Row::Black:
                return sawUnpainted ? Frame::Painted : Frame::TooEarly;
            case Row::Other:
                sawUnpainted = true;
                break;
            case Row::Unreadable:
                break;
        }
        if (xcb_connection_has_error(connection)) {
            return Frame::None;
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
    return Frame::None;
}

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_probe PROGRAM [ARG...]\n");
        return 1;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup_probe: cannot connect to the X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    Subscribe(connection, root);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, &argv[1], environ) != 0) {
        std::fprintf(stderr, "startup_probe: cannot start %s\n", argv[1]);
        return 1;
    }
    const Clock::time_point deadline = start + kDeadline;
    const std::optional<xcb_window_t> window = WaitForMap(connection, pid, deadline);
    const Frame frame = window ? WaitForBlackRow(connection, *window, pid, deadline) : Frame::None;
    const bool painted = frame == Frame::Painted;
    const Clock::duration firstFrame = Clock::now() - start;

    if (painted) {
        std::this_thread::sleep_for(kSettle);
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    xcb_disconnect(connection);
    if (frame == Frame::TooEarly) {
        std::fprintf(stderr, "startup_probe: %s was black when first seen (no white root?)\n",
                     argv[1]);
        return 1;
    }
    if (!painted) {
        std::fprintf(stderr, "startup_probe: %s showed no black frame\n", argv[1]);
        return 1;
    }
    std::printf("first_frame_ms %.1f peak_rss_kb %ld cpu_ms %.1f\n",
                std::chrono::duration<double, std::milli>(firstFrame).count(), usage.ru_maxrss,
                Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime));
    return 0;
}
