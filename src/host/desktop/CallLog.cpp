/*
 * Appends a line with the time, the short method name and the shortened arguments for each
 * recorded call, moving the log aside before it would outgrow kLargestSize.
 */
#include "host/desktop/CallLog.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "host/HostText.h"

#include <fmt/format.h>

#include <fstream>

namespace simmer {

namespace {

constexpr std::size_t kLongestArguments = 500;

} // namespace

void CallLog::record(const HostMethod& method, HostArguments arguments) const
{
    if (folder_.empty())
        return;
    const std::string line = fmt::format("{} {}({})\n", deviceClock::unixSeconds(), shortName(method),
                                         cutAtCharacter(describe(arguments), kLongestArguments));
    const auto path = folder_ / "host.log";
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A log that does not exist yet sets `error`, which skips the renaming. At 131000 bytes a line
    // of 100 would pass the limit of 131072, so the file is renamed first; if that fails, the line
    // is dropped.
    if (!error && size + line.size() > kLargestSize && !renameFile(path, folder_ / "host.old.log"))
        return;
    std::ofstream(path, std::ios::app) << line;
}

} // namespace simmer
