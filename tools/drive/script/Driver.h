#pragma once

#include "drive/script/Monkey.h"
#include "programs/launch/Session.h"

#include <iosfwd>
#include <span>

namespace simmer::drive {

/// Why a command failed; nothing when it did not.
using Failure = std::optional<std::string>;

/// The whole game, off screen and on virtual time, played by the commands of docs/driver.md. One to a process.
class Driver {
public:
    struct Setup {
        GameOptions game;
        DriveOptions drive;
        ApplicationFactory makeApplication = makeGameApplication;
        Session::HostAdjustment adjustHost;
    };

    /// Launches the game and runs its first frame. Null, with one line in `error`, when it does not start.
    static std::unique_ptr<Driver> start(const Setup& setup, std::string& error);
    /// Quits as closing the window does: by way of the background.
    ~Driver();

    /// Stops at the first command that fails; the failure names its line.
    Failure run(std::istream& script);
    Failure runLine(std::string_view line);

private:
    using Words = std::span<const std::string>;

    Driver(std::unique_ptr<Session> session, long seed);

    Failure wait(Words words);
    Failure until(Words words);
    Failure tap(Words words);
    Failure tapTile(Words words);
    Failure drag(Words words);
    Failure pinch(Words words);
    Failure type(Words words);
    Failure background(Words words);
    Failure foreground(Words words);
    Failure skip(Words words);
    Failure shot(Words words);
    Failure state(Words words);
    Failure expect(Words words);
    Failure monkey(Words words);

    std::unique_ptr<Session> session_;
    Monkey monkey_;
};

} // namespace simmer::drive
