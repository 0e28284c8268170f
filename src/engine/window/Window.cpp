#include "engine/window/Window.h"

#include "engine/Audio.h"
#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/window/DisplayWatch.h"
#include "engine/window/WindowFrame.h"
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <string>
#include <thread>
#include <utility>

namespace simmer {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kUsualSize{1024, 768};
constexpr int kStencilBits = 8;
constexpr float kDesktopDpi = 96;
constexpr int kHighestFrameRate = 60;
/// A stall does not make everything jump.
constexpr float kLongestStep = 0.25f;
/// A signal does not always wake a thread that waits for window events.
constexpr int kSignalCheckMilliseconds = 250;
/// The window manager frames a new window at once; one that is busy does not hold up the start for long.
constexpr auto kLongestFrameWait = std::chrono::seconds(1);
constexpr auto kFrameCheckPeriod = std::chrono::milliseconds(10);

std::atomic<bool> signalled = false;

bool isSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself SDL would settle for a driver that shows nothing.
bool startVideo()
{
    if (!isSet("SDL_VIDEODRIVER")) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
            return SDL_SetError("neither DISPLAY nor WAYLAND_DISPLAY is set") == 0;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    startDisplayWatch();
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

/// The part of the screen that the desktop leaves free; empty where it does not say.
SDL_Rect usableArea()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return {};
    return usable;
}

/// A window larger than `room` shrinks to fit, keeping its shape as far as the smallest window allows.
Size shrunkToFit(Size wanted, Size room)
{
    const float fit = std::min({1.0f, room.width / wanted.width, room.height / wanted.height});
    return {std::max(std::floor(wanted.width * fit), static_cast<float>(Window::kSmallestWidth)),
            std::max(std::floor(wanted.height * fit), static_cast<float>(Window::kSmallestHeight))};
}

Size screenSize()
{
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {static_cast<float>(bounds.w), static_cast<float>(bounds.h)};
}

Size wantedSize(const WindowOptions& options)
{
    const Size screen = screenSize();
    // Some desktops count a dense screen in pixels; the usual size would be tiny there.
    const bool isDense = screen.width > 2 * kUsualSize.width && screen.height > 2 * kUsualSize.height;
    return options.size.value_or(isDense ? kUsualSize * 2 : kUsualSize);
}

/// The frame is not known before the window is shown.
Size startSize(const WindowOptions& options)
{
    if (const Size screen = screenSize(); options.fullscreen && screen.width > 0)
        return screen;
    const Size wanted = wantedSize(options);
    const SDL_Rect usable = usableArea();
    if (usable.w == 0)
        return wanted;
    return shrunkToFit(wanted, {static_cast<float>(usable.w), static_cast<float>(usable.h)});
}

/// A window whose frame reaches off the free part of the screen moves in, and shrinks first where it is too large for
/// it, keeping the shape that was wanted.
void fitWithFrame(SDL_Window* window, Size wanted)
{
    for (const auto giveUp = Clock::now() + kLongestFrameWait; isFrameComing(window) && Clock::now() < giveUp;) {
        std::this_thread::sleep_for(kFrameCheckPeriod);
        SDL_PumpEvents();
    }
    // The frame and where the window manager put the window reach SDL as events.
    SDL_PumpEvents();
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    const SDL_Rect usable = usableArea();
    if (usable.w == 0 || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        return;
    SDL_Rect framed{};
    SDL_GetWindowPosition(window, &framed.x, &framed.y);
    SDL_GetWindowSize(window, &framed.w, &framed.h);
    Size size{static_cast<float>(framed.w), static_cast<float>(framed.h)};
    framed = {framed.x - left, framed.y - top, framed.w + left + right, framed.h + top + bottom};
    SDL_Rect overlap{};
    if (SDL_IntersectRect(&framed, &usable, &overlap) && SDL_RectEquals(&overlap, &framed))
        return;

    const Size room{static_cast<float>(usable.w - left - right), static_cast<float>(usable.h - top - bottom)};
    if (framed.w > usable.w || framed.h > usable.h) {
        size = shrunkToFit(wanted, room);
        SDL_SetWindowSize(window, static_cast<int>(size.width), static_cast<int>(size.height));
    }
    SDL_SetWindowPosition(window, usable.x + left + static_cast<int>(room.width - size.width) / 2,
                          usable.y + top + static_cast<int>(room.height - size.height) / 2);
}

/// Holds the frames to the stage's rate, also on a faster screen.
class Pacer {
public:
    /// Sleeps until the next frame is due and returns the seconds since the last one.
    float waitForFrame()
    {
        std::this_thread::sleep_until(due_);
        const auto now = Clock::now();
        const auto period =
            Clock::duration(std::chrono::seconds(1)) / std::min(Stage::get().frameRate(), kHighestFrameRate);
        due_ = (now - due_ < period ? due_ : now) + period;
        return std::min(std::chrono::duration<float>(now - std::exchange(last_, now)).count(), kLongestStep);
    }

private:
    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

} // namespace

Window::Window() = default;

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error)
{
    if (!startVideo()) {
        error = std::string("there is no display to open a window on: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window);
    if (!window->create(options)) {
        error = std::string("cannot open a window with OpenGL ES 2: ") + SDL_GetError();
        return nullptr;
    }
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = true; });
    audio::openDevice();
    return window;
}

bool Window::create(const WindowOptions& options)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    const Size start = startSize(options);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Where the display has no working OpenGL driver, it refuses the drawing context, and the refusal would end the
    // process in several lines of its own.
    const std::string refusal = withDisplayErrorsCaught([&] {
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(start.width), static_cast<int>(start.height), flags);
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        return window_;
    });
    if (!refusal.empty()) {
        withDisplayErrorsCaught([&] {
            SDL_GL_DeleteContext(std::exchange(context_, nullptr));
            return window_;
        });
        return SDL_SetError("no working OpenGL driver for this display (it answered %s)", refusal.c_str()) == 0;
    }
    if (!context_)
        return false;
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
    if (!options.fullscreen)
        fitWithFrame(window_, wantedSize(options));
    // The window manager may have sized the window its own way meanwhile, maximised it for one.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    // A library that goes on past a broken connection may spoil memory; until the window is whole, Xlib ends the
    // process there instead, and there is nothing to save yet.
    watchDisplay(window_);
    input_ = std::make_unique<WindowInput>();

    Stage::get().setPixelSize(pixelSize());
    Stage::get().setDpi(static_cast<int>(kDesktopDpi * std::max(pixelSize().width / size.width, 1.0f)));
    return true;
}

Window::~Window()
{
    audio::closeDevice();
    // A dead display's connection is not to be talked to again.
    if (isDisplayLost())
        return;
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool Window::hasLostDisplay() const
{
    return isDisplayLost();
}

void Window::run(Lifecycle& lifecycle)
{
    Stage& stage = Stage::get();
    Pacer pacer;
    // Each step that speaks to the display looks first whether it is still there; the game's own step always runs to
    // its end, so the save below finds the game whole.
    while (!signalled && !isDisplayLost() && !stage.isQuitRequested()) {
        SDL_Event event;
        if (lifecycle.isInBackground()) {
            if (SDL_WaitEventTimeout(&event, kSignalCheckMilliseconds) && !isDisplayLost())
                handle(event, lifecycle);
            pacer = {};
            continue;
        }
        const float dt = pacer.waitForFrame();
        while (!lifecycle.isInBackground() && !isDisplayLost() && SDL_PollEvent(&event))
            handle(event, lifecycle);
        if (lifecycle.isInBackground() || isDisplayLost())
            continue;
        stage.step(dt);
        if (isDisplayLost())
            continue;
        input_->followFocus();
        if (isDisplayLost())
            continue;
        renderer::drawFrame(pixelSize());
        if (!isDisplayLost())
            SDL_GL_SwapWindow(window_);
    }
    lifecycle.enterBackground();
}

void Window::handle(const SDL_Event& event, Lifecycle& lifecycle)
{
    if (event.type == SDL_QUIT)
        return Stage::get().requestQuit();
    if (event.type != SDL_WINDOWEVENT) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (!lifecycle.isInBackground())
            input_->handle(event, {static_cast<float>(width), static_cast<float>(height)}, pixelSize());
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        lifecycle.enterBackground();
        // An open device keeps its thread mixing silence.
        audio::closeDevice();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (lifecycle.isInBackground())
            audio::openDevice();
        lifecycle.enterForeground();
        break;
    default:
        break;
    }
}

} // namespace simmer
