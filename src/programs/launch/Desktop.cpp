/*
 * Takes the program from its command line to its exit status. The session opens before the window,
 * so a data folder in use is reported before any window is opened, and launch() waits for the
 * window because the stage must know its surface.
 */
#include "programs/launch/Desktop.h"

#include "engine/window/Window.h"

#include <cstdio>
#include <cstdlib>

namespace simmer {

int playInWindow(int argc, char** argv, const ApplicationFactory& makeApplication)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    GameOptions options;
    if (const auto status = parseCommandLine(argc, argv, options))
        return *status;

    std::string error;
    const auto session = Session::open(options, error);
    if (!session)
        return failToStart(error);
    // Declared after the session, so the window is destroyed first.
    const auto window = Window::open({"SimmerStreet", options.windowSize, options.fullscreen}, error);
    if (!window)
        return failToStart(error);
    if (!session->launch(makeApplication))
        return failToStart("the game did not start");

    window->run(session->lifecycle());
    // Whether the save on leaving worked is told by the save itself, just before.
    if (window->hasLostDisplay())
        return failToStart(
            "the connection to the display broke; the game left the restaurant as on closing its window");
    return EXIT_SUCCESS;
}

} // namespace simmer
