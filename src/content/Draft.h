#pragma once

#include "content/Content.h"
#include "content/Row.h"
#include "protocol/messages/CatalogueKinds.h"

#include <algorithm>

namespace simmer::content {

/// An entry of a table, with the row it came from.
template <class Message>
struct Entry : Message {
    Row row;
    std::string key;
};

template <class Message>
struct Table : std::vector<Entry<Message>> {
    const Entry<Message>* find(auto matches) const
    {
        const auto entry = std::ranges::find_if(*this, matches);
        return entry == this->end() ? nullptr : &*entry;
    }

    const Entry<Message>* withID(std::uint32_t id) const
    {
        return find([=](const Message& entry) { return entry.entryID == id; });
    }

    /// The entry whose key `reference` gives; null, with the problem noted, when there is none.
    const Entry<Message>* named(const Row& reference) const
    {
        const std::string key = reference.text();
        const auto* entry = find([&](const Entry<Message>& each) { return each.key == key; });
        reference.require(entry || key.empty(), "there is no \"{}\"", key);
        return entry;
    }

    std::uint32_t idOf(const Row& reference) const
    {
        const auto* entry = named(reference);
        return entry ? entry->entryID : 0;
    }
};

/// An object that stands in a described restaurant.
struct Placement {
    std::uint32_t objectID = 0;
    ObjectClass objectClass{};
    int x = 0;
    int y = 0;
    RotationAngle facing{};
    std::uint32_t dishID = 0;
    std::uint32_t plates = 0;
};

struct RestaurantDraft {
    Restaurant restaurant;
    std::vector<Placement> objects;
};

/// The content while it is being read and checked.
struct Draft {
    std::filesystem::path folder;
    Problems problems;

    Table<ObjectMessage> objects;
    Table<DishMessage> dishes;
    Table<GoalMessage> goals;
    Table<CollectibleMessage> collections;
    Table<AchievementMessage> badges;
    Table<GiftMessage> gifts;
    Table<DailyBonusMessage> bonuses;
    std::vector<ExpandPrice> expansions;
    std::map<std::string, ValuePair> balance;
    std::vector<std::uint32_t> levels;
    std::vector<std::uint32_t> dailyGoals;
    RestaurantDraft start;
    std::vector<Restaurant> houses;

    Row open(const std::string& file) { return Row::open(folder, file, problems); }

    /// A rule about a file as a whole.
    void require(bool holds, std::string_view file, std::string_view rule)
    {
        if (!holds)
            problems.push_back(fmt::format("{}: {}", file, rule));
    }
};

inline constexpr int kStartingWidth = 7;
inline constexpr int kStartingHeight = 9;
inline constexpr char kStartFile[] = "restaurants/start.json";

inline constexpr std::string_view kClassNames[] = {
    "table",           "chair",          "stove",   "oven",      "grill",     "drinks",    "prep", "cashDesk",
    "floorDecoration", "wallDecoration", "counter", "wallpaper", "floorTile", "expansion", "door", "freezer"};
inline constexpr std::string_view kCounterNames[] = {
    "coinsSpent",     "gemsSpent",        "tablesAndChairsBought", "wallDecorationsBought", "floorDecorationsBought",
    "countersBought", "appliancesBought", "neighborsInvited",      "tablesTipped",          "dishesCooked",
    "giftsCollected", "giftsSent",        "tipsCollected",         "wallpapersBought",      "floorTilesBought"};

inline std::string_view nameOf(ObjectClass objectClass)
{
    return kClassNames[static_cast<int>(objectClass) - 1];
}

inline ObjectClass classOf(const ObjectMessage& object)
{
    return ObjectClass{object.objectClass};
}

// The steps of loading, in their order. Reading checks each row by itself; the rules then look at how rows fit
// together.
void readTables(Draft& draft);
void readRestaurants(Draft& draft);
void checkRules(Draft& draft);
void checkTexts(Draft& draft);

} // namespace simmer::content
