#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace simmer {

inline constexpr std::string_view kLogTag = "SimmerStreet";

/// Receives every log line, without its line break. Printed lines come with an empty tag.
using LogSink = std::function<void(std::string_view tag, std::string_view line)>;

/// Replaces the default sink (standard output for printed lines, standard error for the rest); empty restores it.
void setLogSink(LogSink sink);

void logTagged(std::string_view tag, std::string_view line);

/// A line in the device log.
template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args)
{
    logTagged(kLogTag, fmt::format(format, std::forward<Args>(args)...));
}

/// A line on standard output.
template <class... Args>
void printLine(fmt::format_string<Args...> format, Args&&... args)
{
    logTagged({}, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace simmer
