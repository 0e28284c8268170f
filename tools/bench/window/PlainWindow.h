#pragma once

#include <SDL.h>

#include <fstream>
#include <string>

#include <unistd.h>

/// What the measured game has in common with the empty window that it is held against.
namespace simmer::bench {

inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;

/// With a context like that of the game's own window; it stays until the process ends. Null on failure.
inline SDL_Window* openPlainWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("simmerstreet-bench", 0, 0, kWindowWidth, kWindowHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        return nullptr;
    SDL_GL_SetSwapInterval(0);
    return window;
}

/// Of the whole process, shared libraries included.
inline double residentMiB()
{
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace simmer::bench
