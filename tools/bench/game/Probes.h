#pragma once

#include <filesystem>
#include <string_view>

namespace simmer::bench {

/// `simmerstreet-bench --probe NAME FOLDER` takes one measurement of the whole game, which runs once to a process.
inline constexpr std::string_view kProbeOption = "--probe";

/// "furnish" leaves the worst room in a new data folder, and the others start from that. Prints a name and a figure a
/// line, and returns the exit status.
int runProbe(std::string_view name, const std::filesystem::path& dataFolder);

} // namespace simmer::bench
