/*
 * Carries usage figures to the server, along with the setting for ads. Single events are ordinary
 * messages that can be gathered in a ConsolidatedAnalyticsMessage, which keeps them in the order
 * they were added. The structs do no counting themselves; whoever fills them supplies the totals.
 */
#pragma once

#include "protocol/messages/ServerMessage.h"

namespace simmer {

/// A batch of the items below. Also the body of the analytics cache.
struct ConsolidatedAnalyticsMessage : MessageBundle {
    static constexpr std::uint8_t kID = 164;
};

struct StatisticsSendResult {
    static constexpr std::uint8_t kID = 153;
    RequestResult result{};

    void fields(auto& io) { io(result); }
    RequestResult getResult() const { return result; }
};

struct StatisticsEvent {
    static constexpr std::uint8_t kID = 151;
    std::uint8_t category = 0;
    std::string text;
    std::string platformCode;
    std::string versionText;

    void fields(auto& io) { io(category, text, platformCode, versionText); }
};

/// One start of the app.
struct StatisticsActivate {
    static constexpr std::uint8_t kID = 152;
    std::string versionText;
    std::string platformCode;

    // The version comes before the platform, the other way round from StatisticsEvent. Both are
    // strings, so a mix-up would still read without an error.
    void fields(auto& io) { io(versionText, platformCode); }
};

struct StatisticsGemsAndCoins {
    static constexpr std::uint8_t kID = 154;
    std::uint32_t coinsSpent = 0;
    std::uint32_t gemsSpent = 0;
    std::uint32_t coinsGot = 0;
    std::uint32_t gemsGot = 0;

    // What was got goes before what was spent, although the fields are declared the other way
    // round. With 50 coins got and 20 spent, 50 is written first.
    void fields(auto& io) { io(coinsGot, gemsGot, coinsSpent, gemsSpent); }
};

struct StatisticsGemsAndCoinsResult {
    static constexpr std::uint8_t kID = 155;
    RequestResult result{};
    std::uint32_t coinsGot = 0;
    std::uint32_t gemsGot = 0;
    std::uint32_t coinsSpent = 0;
    std::uint32_t gemsSpent = 0;

    void fields(auto& io)
    {
        io(result);
        // The result has to be read first, as it decides whether the four amounts follow. After
        // any other result they are absent from the wire and stay 0 in a fresh message, so those
        // zeros are not real totals.
        if (result == RequestResult::Done)
            io(coinsGot, gemsGot, coinsSpent, gemsSpent);
    }
};

struct FavoriteDishEvent {
    static constexpr std::uint8_t kID = 167;
    std::uint32_t dishID = 0;
    std::uint32_t playerLevel = 0;
    std::uint8_t count = 0;

    void fields(auto& io) { io(dishID, playerLevel, count); }
};

struct ItemPurchasedEvent {
    static constexpr std::uint8_t kID = 168;
    std::uint32_t playerID = 0;
    std::uint32_t objectID = 0;
    // Two bytes here but four in FavoriteDishEvent, so a larger level would be cut on assignment.
    std::uint16_t playerLevel = 0;
    std::uint16_t daysSinceInstallation = 0;
    std::uint8_t count = 0;

    void fields(auto& io) { io(playerID, objectID, playerLevel, daysSinceInstallation, count); }
};

struct GetAdsSettings {
    static constexpr std::uint8_t kID = 171;
};

enum class AdsSetting : std::uint8_t { On = 1, Off = 2 };

struct AdsSettingsMessage {
    static constexpr std::uint8_t kID = 172;
    AdsSetting setting{};

    void fields(auto& io) { io(setting); }
    // Ads count as enabled unless the byte is exactly Off. An unset or missing setting is 0 and so
    // means enabled.
    bool isAdsEnabled() const { return setting != AdsSetting::Off; }
};

} // namespace simmer
