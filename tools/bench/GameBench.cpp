// The whole game in the worst room. The figures are taken in processes of their own; see game/Probes.cpp.
#include "bench/Measure.h"
#include "bench/game/Probes.h"

#include <benchmark/benchmark.h>

#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace simmer::bench {
namespace {

using Figures = benchmark::UserCounters;

// Counted above an empty window, and shared by the short memory run and the ten hours.
constexpr double kMostMiB = 80;

/// Runs a program to its end and adds the figures that it prints. False when it failed.
bool collect(std::vector<std::string> command, const std::filesystem::path& output, Figures& figures)
{
    // The child's argument list needs writable pointers and a null at its end. They point into the
    // command, which is this function's own copy and so outlives the call.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes to the file, emptied first, so figures of an earlier run
    // are not read twice.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    int status = 0;
    // The program is started by its path, without a search, and inherits this environment. Waiting
    // makes sure that the file is complete before it is read.
    const bool ran = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child;
    posix_spawn_file_actions_destroy(&actions);

    std::ifstream printed(output);
    std::string name;
    // The output is pairs of a name and a number. Reading stops at the first pair that does not
    // parse, and a repeated name overwrites the earlier figure.
    for (double figure = 0; printed >> name >> figure;)
        figures[name] = figure;
    // A status of 0 means a normal exit with code 0; a signal or any other code counts as failure.
    return ran && status == 0;
}

/// Fills the benchmark's counters from a probe that starts in a newly furnished data folder.
bool measure(benchmark::State& state, const std::string& probe, bool withEmptyWindow = false)
{
    // Resolved to the real path, since the probes are this same program and the empty window's
    // program is found by adding to its name.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    for ([[maybe_unused]] auto _ : state) {
        // Made anew for each iteration and removed with all its contents at the end of it.
        const ScratchFolder folder;
        const auto output = folder.path() / "figures";
        const auto run = [&](const std::string& name) {
            return collect({self, std::string(kProbeOption), name, folder.path() / "data"}, output, state.counters);
        };
        // The order matters: furnishing fills the data folder that the probe then starts from, and
        // the empty window is measured last, only where its figure is needed. The first failure
        // stops the rest.
        if (folder.path().empty() || !run("furnish") || !run(probe) ||
            (withEmptyWindow && !collect({self.string() + "-window"}, output, state.counters))) {
            fail(state, "the probe did not finish");
            return false;
        }
    }
    return true;
}

void GameOwnWork(benchmark::State& state)
{
    if (!measure(state, "own-work"))
        return;
    // A share of 1 is a whole frame of 1/60 s, about 16.7 ms, so the limits are about 2.1 ms for
    // the median and 4.2 ms for the 99th percentile.
    atMost("Game: own work, median, in 60 Hz frames", state.counters["share_median"], 1.0 / 8);
    atMost("Game: own work, 99th percentile, in 60 Hz frames", state.counters["share_p99"], 1.0 / 4);
    shown("Game: with the software renderer's draw calls, median", state.counters["with_draw_calls_median"]);
    shown("Game: with the software renderer's draw calls, 99th percentile", state.counters["with_draw_calls_p99"]);
}

void GameWholeFrame(benchmark::State& state)
{
    if (measure(state, "whole-frame"))
        atMost("Game: whole frame / its quads in one raw draw call", state.counters["ratio"], 1.5);
}

void GameSave(benchmark::State& state)
{
    if (!measure(state, "save"))
        return;
    atMost("Game: a save beyond the disk's sync, in frames", state.counters["profile_share"], 1.0 / 4);
    atMost("Game: the same with the save to its own server, in frames", state.counters["with_server_share"], 1.0 / 4);
}

void GameStart(benchmark::State& state)
{
    if (!measure(state, "start"))
        return;
    atMost("Game: frames from the first start to the game scene", state.counters["first_start_frames"], 60);
    atMost("Game: frames from a later start to the game scene", state.counters["start_frames"], 60);
}

void GameMemory(benchmark::State& state)
{
    // With 130 MiB resident and 60 for the empty window, 70 would count against the limit.
    if (measure(state, "memory", true))
        atMost("Game: resident MiB above an empty window",
               state.counters["resident_mib"] - state.counters["empty_window_mib"], kMostMiB);
}

void GameTenHours(benchmark::State& state)
{
    // Much tighter than the limit on the total, because this one looks for steady growth.
    constexpr double kFlatMiB = 2;
    if (!measure(state, "ten-hours", true))
        return;
    atMost("Game: the most MiB above it in ten hours, 100 visits and reloads",
           state.counters["highest_mib"] - state.counters["empty_window_mib"], kMostMiB);
    atMost("Game: MiB gained from the second of those hours to the last", state.counters["growth_mib"], kFlatMiB);
}

void once(benchmark::internal::Benchmark* benchmark)
{
    // The probes do their own measuring in other processes, so one iteration is enough, and the
    // time shown is merely how long the whole run took.
    benchmark->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK(GameOwnWork)->Apply(once);
BENCHMARK(GameWholeFrame)->Apply(once);
BENCHMARK(GameSave)->Apply(once);
BENCHMARK(GameStart)->Apply(once);
BENCHMARK(GameMemory)->Apply(once);
BENCHMARK(GameTenHours)->Apply(once);

} // namespace
} // namespace simmer::bench
