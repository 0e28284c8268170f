/*
 * Fills the catalogue tables, each from its cached copy first and then, when online, from a server
 * reply. updateAll() walks a list of kinds that pairs cache file, request and expected reply, and
 * updateKind() decides from which time to ask. Both sources pass through the picture queue before
 * they are merged. saveCatalogue() writes the remaining caches at the end, and moves the
 * last-update time on if no write has failed.
 */
#include "app/loading/CacheFiles.h"
#include "app/loading/UpdateScene.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "model/catalogue/CatalogueMessages.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/CatalogueCache.h"

namespace simmer {
namespace {

using catalogueCache::kBundleStamp;

constexpr std::uint32_t kWholeTable = 0;

/// What a kind's cache is written from.
enum class Cached { TableAtTheEnd, ReplyAtOnce };

template <Message Request>
ServerMessage askSince(std::uint32_t since)
{
    return Request{since};
}

// Ignores the time, but takes it so that the function fits CatalogueKind::makeRequest.
template <Message Request>
ServerMessage askForAll(std::uint32_t)
{
    return Request{};
}

ServerMessage askForBalance(std::uint32_t)
{
    return GetGameBalance{Platform::getPlatformCode()};
}

/// Caches and pictures that belong to another package would hide this one's.
void dropCachesOfOtherBundle()
{
    Settings& settings = Settings::get();
    if (settings.getInt(settingsKey::kLastBundleID) == static_cast<int>(kBundleStamp))
        return;
    cacheFiles::CleanCache();
    // With 0 here, updateAll() asks from the bundle stamp instead.
    settings.setInt(settingsKey::kLastUpdate, 0);
    settings.setInt(settingsKey::kLastBundleID, static_cast<int>(kBundleStamp));
}

} // namespace

struct UpdateScene::CatalogueKind {
    const char* cacheFile;
    ServerMessage (*makeRequest)(std::uint32_t since);
    std::uint8_t replyID;
    Cached cached = Cached::TableAtTheEnd;
};

void UpdateScene::updateAll()
{
    using namespace catalogueCache;
    // Static, because the reply handlers hold references to these entries after updateAll() has
    // returned.
    static constexpr CatalogueKind kKinds[] = {
        {kObjects, askSince<GetObjectsMessage>, ObjectsMessage::kID},
        {kDishes, askSince<GetDishesMessage>, DishesMessage::kID},
        {kGoals, askSince<GetGoalsMessage>, GoalsMessage::kID},
        {kCollectibles, askSince<GetCollectiblesMessage>, CollectiblesMessage::kID},
        {kAchievements, askSince<GetAchievementsMessage>, AchievementsMessage::kID},
        {kGifts, askSince<GetGiftsMessage>, GiftsMessage::kID},
        {kBonuses, askForAll<GetDailyBonuses>, DailyBonusesMessage::kID},
        {kExpand, askForAll<GetExpandPrices>, ExpandPricesMessage::kID, Cached::ReplyAtOnce},
        {kBalance, askForBalance, GameBalanceMessage::kID, Cached::ReplyAtOnce},
        {kExperience, askForAll<GetLevelExperienceMessage>, LevelExperienceMessage::kID, Cached::ReplyAtOnce},
    };

    // Has to come before the last update is read, since it may set it to 0.
    dropCachesOfOtherBundle();
    const auto lastUpdate = static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kLastUpdate));
    // Taken before the first request, so that rows which change while loading runs fall after it
    // and are asked for next time.
    catalogueStartTime_ = Platform::unixTime();
    for (const CatalogueKind& kind : kKinds)
        updateKind(kind, lastUpdate != 0 ? lastUpdate : kBundleStamp);
    catalogueStarted_ = true;
    logLine("Callbacks active: {}", activeCallbacks());
}

void UpdateScene::updateKind(const CatalogueKind& kind, std::uint32_t since)
{
    const bool merged = UpdateFromCashe(kind);
    if (GlobalVariables::offlineMode) {
        // No server will ever make up for a damaged copy, but the package can.
        if (!merged && cacheFiles::discard(kind.cacheFile))
            UpdateFromCashe(kind);
        return;
    }
    // Without a merged cache there is nothing to build on, so the whole table is asked for. A copy
    // from outside the temporary folder counts as no newer than the bundle: with a last update of
    // 2000 and a stamp of 1500 it asks from 1500, a copy in the folder from 2000.
    if (!merged)
        since = kWholeTable;
    else if (!cacheFiles::isInTempFolder(kind.cacheFile))
        since = std::min(since, kBundleStamp);
    request(kind.makeRequest(since),
            [&kind](UpdateScene& scene, const ServerMessage* reply) { return scene.catalogueCallback(kind, reply); });
}

bool UpdateScene::UpdateFromCashe(const CatalogueKind& kind)
{
    const auto message = cacheFiles::load(kind.cacheFile);
    // The id is compared before collectFrom() runs, so a file that holds another kind queues no
    // pictures.
    return message && message->getMessageID() == kind.replyID &&
           catalogue::merge(pictures_.collectFrom(*message), catalogue::Source::Cache);
}

bool UpdateScene::catalogueCallback(const CatalogueKind& kind, const ServerMessage* reply)
{
    if (!reply || reply->getMessageID() != kind.replyID)
        return false;
    mergeFromServer(*reply);
    // The reply is stored as it came, without the names that collectFrom() gave to its copy. One
    // failed write leaves cachesWritten_ false for the rest of the scene.
    if (kind.cached == Cached::ReplyAtOnce)
        cachesWritten_ &= cacheFiles::saveMessageToFile(*reply, kind.cacheFile);
    return true;
}

void UpdateScene::mergeFromServer(const ServerMessage& message)
{
    catalogue::merge(pictures_.collectFrom(message), catalogue::Source::Server);
}

void UpdateScene::saveCatalogue()
{
    cachesWritten_ &= cacheFiles::saveTables();
    Settings::get().setInt(settingsKey::kCacheAPIVersion, kProtocolVersion);
    // Rows that missed their cache have to be asked for again next time.
    if (cachesWritten_)
        Settings::get().setInt(settingsKey::kLastUpdate, static_cast<int>(catalogueStartTime_));
}

} // namespace simmer
