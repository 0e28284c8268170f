#pragma once

#include "host/Host.h"

namespace simmer {

/// "host.log": the calls that a desktop has no service for. A full log replaces "host.old.log" and starts afresh.
class CallLog {
public:
    static constexpr std::size_t kLargestSize = 128 * 1024;

    /// Keeps nothing when `folder` is empty.
    explicit CallLog(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void record(const HostMethod& method, HostArguments arguments) const;

private:
    std::filesystem::path folder_;
};

} // namespace simmer
