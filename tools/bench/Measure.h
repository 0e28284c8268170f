#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace benchmark {
class State;
}

/// What the benchmarks share: clocks, and the table of figures and limits that ends a run.
namespace simmer::bench {

inline constexpr float kFrameSeconds = 1.0f / 60;

/// The two processor clocks stand still while waiting, be it for the disk, the GPU or a free processor.
enum class Clock { Wall = CLOCK_MONOTONIC, Thread = CLOCK_THREAD_CPUTIME_ID, Process = CLOCK_PROCESS_CPUTIME_ID };

double secondsOn(Clock clock);

double secondsOf(Clock clock, auto work)
{
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
}

/// There must be at least one value, and `percent` is below 100.
double percentile(std::vector<double> values, std::size_t percent);
double median(const std::vector<double>& values);

/// Add a row to the table. A missed limit shows there and does not fail the run: it may be the machine's load.
void atMost(const std::string& what, double figure, double limit);
void atLeast(const std::string& what, double figure, double limit);
/// A figure that explains another and has no limit of its own.
void shown(const std::string& what, double figure);
/// For a figure that could not be taken; the run fails.
void fail(benchmark::State& state, const std::string& why);

std::string table();
bool hasFailed();

/// An empty folder in $TMPDIR that goes away with this object. The path is empty when none could be made.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace simmer::bench
