#pragma once

#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/PlayerMessages.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The readable files of content/, checked and turned into what the game and the server speak. docs/content.md has
/// their format and their rules.
namespace simmer::content {

/// A furnished restaurant that belongs to nobody yet.
struct Restaurant {
    /// The file's name without its extension.
    std::string key;
    PlayerRecordHeader header;
    /// What follows the header, in the current layout.
    Bytes rest;

    /// The whole player record, for this owner.
    Bytes record(std::uint32_t playerID, const std::string& chefID) const;
};

struct CacheFile {
    std::string name;
    ServerMessage message;
};

/// Every list is in ascending order of id.
struct Content {
    ObjectsMessage objects;
    DishesMessage dishes;
    GoalsMessage goals;
    CollectiblesMessage collectibles;
    AchievementsMessage achievements;
    GiftsMessage gifts;
    DailyBonusesMessage bonuses;
    ExpandPricesMessage expandPrices;
    GameBalanceMessage balance;
    LevelExperienceMessage levels;

    /// Also one of `goals`.
    GoalMessage dailyGoal;

    Restaurant start;
    /// In the order of their file names.
    std::vector<Restaurant> houses;

    /// The ten tables, each with the name of its cache.
    std::vector<CacheFile> caches() const;
    /// Every picture that the tables name, once.
    std::vector<std::string> pictures() const;
};

struct LoadResult {
    /// Only when there are no problems.
    std::optional<Content> content;
    /// One line each: "file: row: rule".
    std::vector<std::string> problems;
};

LoadResult load(const std::filesystem::path& folder);

} // namespace simmer::content
