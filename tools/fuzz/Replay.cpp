// Stands in for libFuzzer in ordinary builds: runs a target once over each file it is given or finds in a given folder.

#include "Fuzz.h"
#include "base/Files.h"

#include <fmt/format.h>

#include <set>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::set<fs::path> files;
    for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
        if (fs::is_directory(argument))
            files.insert(fs::directory_iterator(argument), {});
        else if (!argument.starts_with('-'))
            files.insert(argument);
    }

    simmer::fuzz::require(!files.empty(), "there is something to replay");
    for (const fs::path& file : files) {
        fmt::print(stderr, "{}\n", file.string());
        const auto bytes = simmer::readFile(file);
        simmer::fuzz::require(bytes.has_value(), "the file can be read");
        LLVMFuzzerTestOneInput(bytes->data(), bytes->size());
    }
}
