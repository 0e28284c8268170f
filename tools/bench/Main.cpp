#include "base/Log.h"
#include "bench/Measure.h"
#include "bench/game/Probes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace simmer;
    // Nothing shows or sounds, unless the environment asks for it.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    setLogSink([](std::string_view, std::string_view) {});

    if (argc == 4 && argv[1] == bench::kProbeOption)
        return bench::runProbe(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Standard output may be JSON or CSV.
    std::cerr << bench::table();
    return bench::hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
