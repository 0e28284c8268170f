// Prints the resident memory of an empty OpenGL window. A program of its own, so that the libraries which only the game
// needs count against the game.
#include "PlainWindow.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <iostream>

int main()
{
    constexpr int kFrames = 10;
    SDL_Window* window = simmer::bench::openPlainWindow();
    if (!window)
        return EXIT_FAILURE;
    for (int frame = 0; frame < kFrames; ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        glFinish();
    }
    std::cout << "empty_window_mib " << simmer::bench::residentMiB() << '\n';
}
