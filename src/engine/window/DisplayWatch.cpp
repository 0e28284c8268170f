#include "engine/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace simmer {
namespace {

std::atomic<bool> lost = false;

#if defined(SDL_VIDEO_DRIVER_X11)
Display* x11Display(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.display : nullptr;
}

XErrorHandler usualErrorHandler = nullptr;
Display* watched = nullptr;

/// The display's side has closed the connection; asks nothing of the display itself.
bool hasHungUp(Display* display)
{
    pollfd connection{ConnectionNumber(display), POLLRDHUP, 0};
    return poll(&connection, 1, 0) > 0 && (connection.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

/// Once the connection has broken, the drawing library may tell of the window as an unknown drawable before Xlib has
/// noticed the break: that is the lost display too, and no fault to end the process on.
int noteErrorOfLostDisplay(Display* display, XErrorEvent* event)
{
    if (hasHungUp(display)) {
        lost = true;
        return 0;
    }
    return usualErrorHandler ? usualErrorHandler(display, event) : 0;
}

/// In place of ending the process: the call under way returns, and the frame loop sees the loss after its frame.
void noteLostConnection(Display* /*display*/, void* /*unused*/)
{
    lost = true;
}

/// The usual handler prints several lines of its own; the game says it in one. Xlib ends the process after this unless
/// the display is watched.
int sayLostConnection(Display* /*display*/)
{
    if (!watched)
        std::fprintf(stderr, "%s: the connection to the display broke while the window was being made\n",
                     program_invocation_short_name);
    return 0;
}

struct Refusal {
    Display* display = nullptr;
    unsigned char code = 0;
};
Refusal firstRefusal;
#endif

} // namespace

void startDisplayWatch()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    XSetIOErrorHandler(sayLostConnection);
    usualErrorHandler = XSetErrorHandler(noteErrorOfLostDisplay);
#endif
}

void watchDisplay([[maybe_unused]] SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    Display* display = x11Display(window);
    if (!display)
        return;
    watched = display;
    XSetIOErrorExitHandler(display, noteLostConnection, nullptr);
#endif
}

bool isDisplayLost()
{
#if defined(SDL_VIDEO_DRIVER_X11)
    // Seen on the connection itself, the loss spares the next call the broken one's fate.
    if (!lost && watched && hasHungUp(watched))
        lost = true;
#endif
    return lost;
}

std::string withDisplayErrorsCaught(const std::function<SDL_Window*()>& step)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    firstRefusal = {};
    const auto previous = XSetErrorHandler([](Display* display, XErrorEvent* event) {
        if (!firstRefusal.display)
            firstRefusal = {display, event->error_code};
        return 0;
    });
    // The answers to the last requests may still be on their way.
    if (SDL_Window* window = step(); Display* display = window ? x11Display(window) : nullptr)
        XSync(display, False);
    XSetErrorHandler(previous);
    if (!firstRefusal.display)
        return {};
    std::array<char, 256> text{};
    XGetErrorText(firstRefusal.display, firstRefusal.code, text.data(), static_cast<int>(text.size()));
    return text.data();
#else
    step();
    return {};
#endif
}

} // namespace simmer
