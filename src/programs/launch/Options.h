#pragma once

#include "engine/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simmer {

/// What the command line says about the game; the driver takes the same options.
struct GameOptions {
    /// Empty for the user's own.
    std::filesystem::path dataFolder;
    /// Empty for the server inside the process.
    std::string serverUrl;
    std::optional<Size> windowSize;
    bool fullscreen = false;
    std::string socialUser;
};

/// The options that only the driver has.
struct DriveOptions {
    long seed = 1;
    /// Unix seconds; the real time when not given.
    std::optional<std::uint32_t> clock;
    std::string script;
};

/// Fills in the options, the driver's too when `drive` is given. Returns the exit status when the program has nothing
/// more to do: the help, the version or one line about a bad option has been printed.
std::optional<int> parseCommandLine(int argc, char** argv, GameOptions& game, DriveOptions* drive = nullptr);

/// Prints "<program>: <reason>" on standard error and returns the status to exit with.
int failToStart(std::string_view reason);

} // namespace simmer
