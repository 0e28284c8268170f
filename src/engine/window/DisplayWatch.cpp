#include "engine/window/DisplayWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>

namespace simmer {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
Display* x11Display(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 ? info.info.x11.display : nullptr;
}

struct Refusal {
    Display* display = nullptr;
    unsigned char code = 0;
};
Refusal firstRefusal;
#endif

} // namespace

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
