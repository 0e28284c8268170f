/*
 * Checks that the cache functions refuse to work without a temporary folder instead of touching
 * the working folder.
 */
#include "app/loading/CacheFiles.h"

#include "support/GameTest.h"

namespace simmer::test {
namespace {

using CacheFiles = GameTest;

TEST_F(CacheFiles, WithoutATemporaryFolderNothingIsPurgedOrWritten)
{
    // A bare file name would count from the working folder.
    const auto before = std::filesystem::current_path();
    // With mine.png in the working folder, a purge or a write by bare name would change the file
    // count checked below.
    std::filesystem::current_path(cache.path());
    ASSERT_TRUE(writeFileSafely(cache / "mine.png", asBytes("picture")));
    host.answer("Platform.tempFolder", std::string());

    cacheFiles::CleanCache();
    EXPECT_FALSE(cacheFiles::discard("mine.png"));
    EXPECT_FALSE(cacheFiles::saveTables());
    EXPECT_THAT(std::vector(std::filesystem::directory_iterator(cache.path()), {}), testing::SizeIs(1));
    std::filesystem::current_path(before);
}

} // namespace
} // namespace simmer::test
