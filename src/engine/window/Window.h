#pragma once

#include "engine/Geometry.h"
#include "engine/Lifecycle.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace simmer {

class WindowInput;

struct WindowOptions {
    std::string title;
    /// In the desktop's own units; without it the window picks a size that suits the screen.
    std::optional<Size> size;
    bool fullscreen = false;
};

/// The desktop window, with its drawing context and the sound device. The picture scales with it, letterboxed.
class Window {
public:
    static constexpr int kSmallestWidth = 320;
    static constexpr int kSmallestHeight = 180;

    /// Null, with one line in `error`, when there is no display or no way to draw. Tells the stage its surface.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Runs frames until the window is closed, SIGINT, SIGTERM or SIGHUP comes or the stage asks to quit, and leaves
    /// the application in the background. A minimised window is the background too. The display also ends it, where its
    /// connection breaks; the background is entered all the same.
    void run(Lifecycle& lifecycle);
    bool hasLostDisplay() const;

private:
    Window();

    bool create(const WindowOptions& options);
    void handle(const SDL_Event& event, Lifecycle& lifecycle);
    Size pixelSize() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<WindowInput> input_;
};

} // namespace simmer
