#pragma once

#include "base/Lifetime.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace simmer {

struct ConsolidatedAnalyticsMessage;
class ServerMessage;

/// The game's own statistics: gathered in one batch, sent every ten minutes of play, kept in "analytics.bin" between
/// runs.
class Analytics : public Tracked {
public:
    enum AnalyticsCategory : std::uint8_t { AnalyticsGameEvent = 0, AnalyticsErrorEvent = 2 };

    static Analytics& getInstance();

    /// Starts with what the last run left unsent.
    Analytics();
    ~Analytics();

    /// These two are dropped in offline mode; totals and counts are not.
    void LogEvent(AnalyticsCategory category, const std::string& text);
    void ActivateApp();

    void SpentCoins(int amount) { totals_.spentCoins += static_cast<std::uint32_t>(amount); }
    void SpentGems(int amount) { totals_.spentGems += static_cast<std::uint32_t>(amount); }
    void GotCoins(int amount) { totals_.gotCoins += static_cast<std::uint32_t>(amount); }
    void GotGems(int amount) { totals_.gotGems += static_cast<std::uint32_t>(amount); }
    void DishCooked(std::uint32_t dishId, std::uint32_t playerLevel);
    void ItemPurchased(std::uint32_t playerId, std::uint32_t objectId, std::uint32_t playerLevel,
                       std::uint32_t daysSinceInstall);

    void Update(float dt);
    void SaveCache();
    void LoadCache();

    /// Moves the totals and counts into the batch.
    void addPendingDataToCache();
    /// The server's answer to a batch.
    bool callback(const ServerMessage* reply);

private:
    static constexpr float kSendInterval = 600;

    struct Totals {
        std::uint32_t spentCoins = 0;
        std::uint32_t spentGems = 0;
        std::uint32_t gotCoins = 0;
        std::uint32_t gotGems = 0;
    };
    struct CookedDish {
        std::uint32_t dishId;
        std::uint32_t playerLevel;
        std::uint8_t count = 0;
    };
    struct BoughtItem {
        std::uint32_t playerId;
        std::uint32_t objectId;
        std::uint16_t playerLevel;
        std::uint16_t daysSinceInstall;
        std::uint8_t count = 0;
    };

    // Starts full, so that what the last run left goes out with the first frame.
    float sendTimer_ = kSendInterval;
    Totals totals_;
    std::map<std::uint32_t, CookedDish> cookedDishes_;
    std::map<std::uint32_t, BoughtItem> boughtItems_;
    std::unique_ptr<ConsolidatedAnalyticsMessage> batch_;
    bool cacheHoldsUnsent_ = false;
};

} // namespace simmer
