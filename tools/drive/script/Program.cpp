/*
 * Runs the driver as a program: environment, command line, script, game, commands, in that order.
 * A stage that fails ends the program with its status before the next begins, so an unreadable
 * script is reported without launching the game.
 */
#include "drive/script/Program.h"

#include "drive/script/Driver.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace simmer::drive {

int runProgram(int argc, char** argv, const ApplicationFactory& makeApplication)
{
    // Whoever feeds commands through a pipe needs each answer at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    Driver::Setup setup{.makeApplication = makeApplication};
    if (const auto status = parseCommandLine(argc, argv, setup.game, &setup.drive))
        return *status;

    const std::string& name = setup.drive.script;
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        // Opening a folder can succeed and only reading it fail, hence the peek. An empty script
        // merely reaches its end, which is not bad(), and is accepted.
        if (file.peek(); !file.is_open() || file.bad())
            return failToStart("cannot read the script " + name);
    }

    std::string error;
    const auto driver = Driver::start(setup, error);
    if (!driver)
        return failToStart(error);
    if (const Failure failure = driver->run(file.is_open() ? file : std::cin))
        return failToStart(*failure);
    return EXIT_SUCCESS;
}

} // namespace simmer::drive
