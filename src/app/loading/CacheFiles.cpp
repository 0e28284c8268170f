/*
 * Writes, reads and removes catalogue caches in the temporary folder. Saving and removing touch
 * that folder alone, while load goes through the asset lookup and so can fall back on the package.
 */
#include "app/loading/CacheFiles.h"

#include "engine/Assets.h"
#include "model/catalogue/CatalogueMessages.h"
#include "platform/Platform.h"
#include "protocol/messages/CatalogueCache.h"

namespace simmer::cacheFiles {

bool saveMessageToFile(const ServerMessage& message, const std::string& fileName)
{
    const std::string folder = Platform::tempFolder();
    // An empty folder name means failure; joined with the file name it would point at the working
    // directory.
    return !folder.empty() && writeFileSafely(folder + fileName, catalogueCache::encode(message));
}

bool saveTables()
{
    using namespace catalogueCache;
    bool written = saveMessageToFile(catalogue::allDishes(), kDishes);
    // `&=` always evaluates its right side, so one failed write does not keep the remaining tables
    // from being saved.
    written &= saveMessageToFile(catalogue::allGoals(), kGoals);
    written &= saveMessageToFile(catalogue::allCollectibles(), kCollectibles);
    written &= saveMessageToFile(catalogue::allObjects(), kObjects);
    written &= saveMessageToFile(catalogue::allBadges(), kAchievements);
    written &= saveMessageToFile(catalogue::allGifts(), kGifts);
    written &= saveMessageToFile(catalogue::allBonuses(), kBonuses);
    return written;
}

std::optional<ServerMessage> load(const std::string& fileName)
{
    const auto file = assets::read(fileName);
    return file ? catalogueCache::decode(*file) : std::nullopt;
}

bool isInTempFolder(const std::string& fileName)
{
    const std::string folder = Platform::tempFolder();
    return !folder.empty() && fileExists(folder + fileName);
}

bool discard(const std::string& fileName)
{
    return isInTempFolder(fileName) && removeFile(Platform::tempFolder() + fileName);
}

void CleanCache()
{
    // With an error code the iterator does not throw; a folder that cannot be read simply yields
    // no names.
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator entry(Platform::tempFolder(), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename());
    // Names are collected first, so nothing is removed under a running iterator. The endings are
    // case-sensitive, and subfolders are not entered.
    for (const std::string& name : names)
        if (name.ends_with(".png") || name.ends_with(".dat"))
            discard(name);
}

} // namespace simmer::cacheFiles
