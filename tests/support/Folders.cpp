/*
 * Builds source tree paths from the SIMMER_SOURCE_DIR setting and gives each TempFolder a uniquely
 * named directory, deleted with its contents.
 */
#include "support/Folders.h"

#include <cstdlib>

namespace simmer::test {

std::filesystem::path sourcePath(const std::string& name)
{
    return std::filesystem::path(SIMMER_SOURCE_DIR) / name;
}

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "simmerstreet-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code, remove_all does not throw filesystem errors from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace simmer::test
