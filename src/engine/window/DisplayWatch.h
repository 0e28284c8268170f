#pragma once

#include <functional>
#include <string>

struct SDL_Window;

namespace simmer {

/// Left alone, Xlib ends the process where the connection to an X display breaks, and whatever happened since the
/// last save is gone. Until a window is watched it still does, but from startDisplayWatch() on in one line of the
/// game's own. Once watched, the call that met the break returns as if nothing came, and isDisplayLost() says
/// so; the display is dead from then on. A library that goes on past such a call works with answers that never came
/// and may spoil memory, so isDisplayLost() also sees the display's side hang up before any call meets it, and
/// nothing is to ask the display, the window or the drawing library anything once it says so. Other kinds of display
/// need no watching.
void startDisplayWatch();
void watchDisplay(SDL_Window* window);
bool isDisplayLost();

/// Runs `step` with the errors that an X display answers noted, where Xlib would end the process on the first. Empty
/// when the display refused nothing that `step` asked of it, otherwise the name of the first refusal. `step` returns
/// the window whose display it spoke to, or null.
std::string withDisplayErrorsCaught(const std::function<SDL_Window*()>& step);

} // namespace simmer
