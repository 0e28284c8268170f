#pragma once

#include "base/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace simmer::test {

/// Keeps the log while it lives: "tag: line", or the bare line for a printed one.
class LogRecorder {
public:
    LogRecorder()
    {
        setLogSink([this](std::string_view tag, std::string_view line) {
            lines_.push_back(fmt::format("{}{}{}", tag, tag.empty() ? "" : ": ", line));
        });
    }
    ~LogRecorder() { setLogSink({}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// What has been logged since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

} // namespace simmer::test
