#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace simmer {

/// Runs `step` with the errors that an X display answers noted, where Xlib would end the process on the first. Empty
/// when the display refused nothing that `step` asked of it, otherwise the name of the first refusal. `step` returns
/// the window whose display it spoke to, or null.
std::string withDisplayErrorsCaught(const std::function<SDL_Window*()>& step);

} // namespace simmer
