#pragma once

struct SDL_Window;

namespace simmer {

/// Whether the window manager is yet to tell the frame that it puts around `window`. It tells it a moment after the
/// window is shown, and only where it tells frames at all: without a window manager, or on a display other than X,
/// nothing is to come.
bool isFrameComing(SDL_Window* window);

} // namespace simmer
