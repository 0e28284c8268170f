// Checks the content folder and puts it into the package. Run by the build.
#include "base/BuildSettings.h"
#include "base/Files.h"
#include "content/Content.h"
#include "protocol/messages/CatalogueCache.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

using namespace simmer;
namespace fs = std::filesystem;

bool write(const fs::path& file, const std::optional<Bytes>& bytes)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (bytes && writeFileSafely(file, *bytes))
        return true;
    fmt::print(stderr, "cannot write {}\n", file.string());
    return false;
}

/// What the game finds through its search paths: the ten caches and the two texts.
bool writeGameData(const content::Content& content, const fs::path& source, const fs::path& data)
{
    // A fixed stamp, so that the same content always gives the same files.
    const EnvelopeStamp stamp{catalogueCache::kBundleStamp, "package", build::kVersion};
    bool written = true;
    for (const content::CacheFile& cache : content.caches())
        written &= write(data / cache.name, catalogueCache::encode(cache.message, stamp));
    for (const char* text : {"tutorial_strings.xml", "help_strings.xml"})
        written &= write(data / text, readFile(source / text));
    return written;
}

/// The server reads the files themselves.
bool copyForServer(const fs::path& source, const fs::path& copy)
{
    std::error_code error;
    // Emptied first, or a house restaurant that was taken away would stay.
    fs::remove_all(copy / "restaurants", error);
    fs::copy(source, copy, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    if (error)
        fmt::print(stderr, "cannot write {}: {}\n", copy.string(), error.message());
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        fmt::print(stderr, "usage: simmerstreet-package CONTENT_FOLDER PACKAGE_FOLDER\n");
        return EXIT_FAILURE;
    }
    const fs::path source = argv[1];
    const fs::path package = argv[2];

    const auto [content, problems] = content::load(source);
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}/{}\n", source.string(), problem);
    const bool done =
        content && writeGameData(*content, source, package / "Data") && copyForServer(source, package / "content");
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
}
