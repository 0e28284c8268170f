/*
 * Collects gameplay statistics and sends them to the server in batches. Events go straight into
 * the batch, while coin and gem totals, cooked dishes and bought items are first summed up and
 * join it only when it is sent or saved. Update hands the batch to the connection manager and
 * starts a new one; SaveCache writes it to disk and LoadCache brings it back. The cache file
 * outlives loading and is removed once a batch has been answered, unless a newer save has replaced
 * it.
 */
#include "platform/Analytics.h"

#include "base/Lifetime.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "platform/Platform.h"
#include "protocol/GlobalVariables.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/StatisticsMessages.h"

#include <limits>
#include <utility>

namespace simmer {

namespace {

// Keys are decimal fields side by side, so records go out by level, then day, then id.
constexpr std::uint32_t kDishLevelWeight = 1'000'000;
constexpr std::uint32_t kItemLevelWeight = 10'000'000;
// Object 123 bought at level 5 on day 30 gets 50,000,000 + 300,000 + 123 = 50,300,123. The fields
// stay apart while ids are below 10,000 and days below 1,000.
constexpr std::uint32_t kItemDayWeight = 10'000;

std::filesystem::path cachePath()
{
    return assets::writablePath("analytics.bin");
}

/// The entry keeps the fields of its first occurrence.
template <class Entry>
void countOne(std::map<std::uint32_t, Entry>& entries, std::uint32_t key, const Entry& fresh)
{
    // A new entry starts from the count of 0 in fresh and is raised to 1 below; for a known key,
    // fresh is ignored.
    auto& count = entries.try_emplace(key, fresh).first->second.count;
    // The count is a single byte, so it stops at 255 instead of wrapping to 0.
    if (count < std::numeric_limits<std::uint8_t>::max())
        ++count;
}

// Undoes the packing in SaveCache: envelope first, then message. A damaged envelope or a message
// of another type gives an empty batch, so a bad file costs only its own records.
ConsolidatedAnalyticsMessage batchIn(Bytes file)
{
    MessageContainer envelope{DataBuffer(std::move(file))};
    if (!envelope.isValid())
        return {};
    const auto message = ServerMessage::parse(envelope.getData());
    const auto* batch = messageAs<ConsolidatedAnalyticsMessage>(message);
    return batch ? *batch : ConsolidatedAnalyticsMessage{};
}

} // namespace

Analytics& Analytics::getInstance()
{
    return immortal<Analytics>();
}

Analytics::Analytics() : batch_(std::make_unique<ConsolidatedAnalyticsMessage>())
{
    // Needs the batch to be allocated already, since loading assigns through the pointer.
    LoadCache();
}

// Defined here because the header only declares the batch's type, and unique_ptr needs the
// complete type to delete it.
Analytics::~Analytics() = default;

void Analytics::LogEvent(AnalyticsCategory category, const std::string& text)
{
    if (!GlobalVariables::offlineMode)
        batch_->addMessage(StatisticsEvent{category, text, Platform::getPlatformCode(), Platform::getVersionString()});
}

void Analytics::ActivateApp()
{
    if (!GlobalVariables::offlineMode)
        batch_->addMessage(StatisticsActivate{Platform::getVersionString(), Platform::getPlatformCode()});
}

void Analytics::DishCooked(std::uint32_t dishId, std::uint32_t playerLevel)
{
    // Dish 42 at level 7 has the key 7,000,042; cooking it again at level 8 opens a separate
    // entry.
    countOne(cookedDishes_, dishId + playerLevel * kDishLevelWeight, {dishId, playerLevel});
}

void Analytics::ItemPurchased(std::uint32_t playerId, std::uint32_t objectId, std::uint32_t playerLevel,
                              std::uint32_t daysSinceInstall)
{
    const auto level = static_cast<std::uint16_t>(playerLevel);
    const auto days = static_cast<std::uint16_t>(daysSinceInstall);
    // The key is built from the narrowed level and day, so it agrees with the fields stored in the
    // entry.
    countOne(boughtItems_, objectId + level * kItemLevelWeight + days * kItemDayWeight,
             {playerId, objectId, level, days});
}

void Analytics::addPendingDataToCache()
{
    // Each exchange empties its member while the old values are read, so nothing is counted twice
    // when this runs again. The totals go out even when all are zero.
    const Totals totals = std::exchange(totals_, {});
    batch_->addMessage(StatisticsGemsAndCoins{totals.spentCoins, totals.spentGems, totals.gotCoins, totals.gotGems});
    for (const auto& [key, dish] : std::exchange(cookedDishes_, {}))
        batch_->addMessage(FavoriteDishEvent{dish.dishId, dish.playerLevel, dish.count});
    for (const auto& [key, item] : std::exchange(boughtItems_, {}))
        batch_->addMessage(
            ItemPurchasedEvent{item.playerId, item.objectId, item.playerLevel, item.daysSinceInstall, item.count});
}

void Analytics::Update(float dt)
{
    if (GlobalVariables::offlineMode)
        return;
    // Offline time does not count towards the interval. The timer starts at 600 and must exceed
    // it, so the first online frame with a positive dt sends.
    sendTimer_ += dt;
    if (sendTimer_ <= kSendInterval)
        return;

    sendTimer_ = 0;
    addPendingDataToCache();
    // Whatever was saved so far is also in the batch now leaving. A save made before the answer
    // raises the flag again, and the callback then keeps the file.
    cacheHoldsUnsent_ = false;
    ServerConnectionManager::sharedManager().addRequest(std::exchange(*batch_, {}),
                                                        whileAlive(this, &Analytics::callback));
}

bool Analytics::callback(const ServerMessage* reply)
{
    const auto* answer = messageAs<StatisticsSendResult>(reply);
    if (!answer)
        return false;
    logLine("*** Statistics sent: {} ***", answer->getResult() == RequestResult::Done ? "Successfully" : "Failed");
    // A file saved since this batch left holds newer records, and may be their only copy.
    if (!cacheHoldsUnsent_)
        removeFile(cachePath());
    return true;
}

void Analytics::SaveCache()
{
    // The batch stays in memory after saving, so a later save writes the older records again along
    // with the new ones.
    addPendingDataToCache();
    const DataBuffer envelope = MessageContainer().pack(ServerMessage(*batch_).pack());
    if (!writeFileSafely(cachePath(), envelope.getData())) {
        printLine("Unable to write analytics cache to '{}'", cachePath().string());
        return;
    }
    cacheHoldsUnsent_ = true;
    logLine("*** Analytics cache saved ***");
}

void Analytics::LoadCache()
{
    *batch_ = {};
    // The file is left in place: until the server answers, it is the copy that survives another
    // exit.
    auto file = readFile(cachePath());
    if (!file || file->empty())
        return;
    *batch_ = batchIn(std::move(*file));
    logLine("*** Analytics cache loaded ***");
}

} // namespace simmer
