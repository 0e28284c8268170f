/*
 * Passes each line, under one lock shared by all threads, to the installed sink or else to a
 * standard stream.
 */
#include "base/Log.h"

#include "base/Lifetime.h"

#include <cstdio>
#include <mutex>

namespace simmer {
namespace {

struct Log {
    // Recursive, so that a sink, which runs with the lock held, can log in turn on its own thread.
    std::recursive_mutex lock; // loader and server threads log too
    LogSink sink;
};

} // namespace

void setLogSink(LogSink sink)
{
    auto& log = immortal<Log>();
    const std::scoped_lock guard(log.lock);
    log.sink = std::move(sink);
}

void logTagged(std::string_view tag, std::string_view line)
{
    auto& log = immortal<Log>();
    const std::scoped_lock guard(log.lock);
    if (log.sink)
        log.sink(tag, line);
    else if (tag.empty())
        std::fputs(fmt::format("{}\n", line).c_str(), stdout);
    else
        std::fputs(fmt::format("[{}] {}\n", tag, line).c_str(), stderr);
}

} // namespace simmer
