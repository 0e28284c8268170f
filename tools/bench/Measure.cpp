/*
 * Collects the benchmarks' figures, compares them with their limits and prints them as one
 * Markdown table. The rows live in a list shared by the whole process, which the table is built
 * from at the end. It also supplies the clock, the percentiles and the temporary folder that the
 * benchmarks use.
 */
#include "bench/Measure.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>

namespace simmer::bench {
namespace {

struct Row {
    std::string what;
    std::string cells;
};

std::vector<Row> rows;
// Set when a benchmark could not be carried out. A missed limit shows in its row but does not set
// this.
bool failed = false;

std::string line(std::string_view what, std::string_view figure, std::string_view limit, std::string_view verdict)
{
    return fmt::format("| {:<66} | {:>8} | {:<9} | {:<6} |\n", what, figure, limit, verdict);
}

void addRow(const std::string& what, double figure, const std::string& limit, std::string_view verdict)
{
    // A benchmark is run again and again until its time is steady, and the last run counts.
    std::erase_if(rows, [&](const Row& row) { return row.what == what; });
    // A repeated measurement moves to the end of the table, with its text already formatted.
    rows.push_back({what, line(what, fmt::format("{:.3g}", figure), limit, verdict)});
}

std::string_view verdict(bool holds)
{
    return holds ? "ok" : "MISSED";
}

} // namespace

double secondsOn(Clock clock)
{
    timespec time{};
    clock_gettime(static_cast<clockid_t>(clock), &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / std::nano::den;
}

double percentile(std::vector<double> values, std::size_t percent)
{
    std::ranges::sort(values);
    // The index is rounded down: 200 values and 99 percent give index 198, and the median of four
    // is the third. There must be at least one value, and the percentage must stay below 100.
    return values[values.size() * percent / 100];
}

double median(const std::vector<double>& values)
{
    return percentile(values, 50);
}

void atMost(const std::string& what, double figure, double limit)
{
    addRow(what, figure, fmt::format("<= {}", limit), verdict(figure <= limit));
}

void atLeast(const std::string& what, double figure, double limit)
{
    addRow(what, figure, fmt::format(">= {}", limit), verdict(figure >= limit));
}

void shown(const std::string& what, double figure)
{
    addRow(what, figure, "", "");
}

void fail(benchmark::State& state, const std::string& why)
{
    failed = true;
    state.SkipWithError(why.c_str());
}

std::string table()
{
    std::string text = rows.empty() ? "" : "\n" + line("measurement", "figure", "limit", "") + "|---|--:|---|---|\n";
    for (const Row& row : rows)
        text += row.cells;
    return text;
}

bool hasFailed()
{
    return failed;
}

ScratchFolder::ScratchFolder()
{
    std::error_code error;
    std::string name = std::filesystem::temp_directory_path(error) / "simmerstreet-bench-XXXXXX";
    // Replaces the X's in place with a unique ending. On failure the path stays empty, which
    // callers check for.
    if (!error && mkdtemp(name.data()))
        path_ = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // Errors are swallowed, as a destructor must not throw.
    std::filesystem::remove_all(path_, ignored);
}

} // namespace simmer::bench
