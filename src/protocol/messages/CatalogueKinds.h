#pragma once

#include <cstddef>
#include <cstdint>

// The numbers of these enumerations are stored in files and sent over the wire, and values from outside may be none of
// the named ones.
namespace simmer {

enum class ObjectClass : std::int32_t {
    None = 0,
    Table = 1,
    Chair = 2,
    Appliance1 = 3,
    Appliance2 = 4,
    Appliance3 = 5,
    Appliance4 = 6,
    Appliance5 = 7,
    Cashbox = 8,
    FloorDecoration = 9,
    WallDecoration = 10,
    Counter = 11,
    Wallpaper = 12,
    FloorTile = 13,
    Expansion = 14,
    Door = 15,
    Appliance6 = 16,
};

/// Which of the six kinds of appliance cooks a dish. What each kind looks like is up to the catalogue.
enum class ApplianceClass : std::uint32_t { None, Kind1, Kind2, Kind3, Kind4, Kind5, Kind6 };

/// The groups of classes that goals ask for. Cash boxes, doors and expansions belong to none.
enum class ObjectKind : std::uint32_t {
    None,
    Tables,
    Chairs,
    Appliances,
    FloorDecorations,
    WallDecorations,
    Counters,
    Wallpapers,
    FloorTiles,
};

/// Anything but Coins means gems.
enum class PriceType : std::uint32_t { None, Coins, Gems };

/// A facing: towards the next row, the next column, the previous row, the previous column.
enum class RotationAngle : std::uint32_t { PlusY = 1, PlusX, MinusY, MinusX };

enum class DishStage : std::uint32_t {
    Ingredients = 1,
    Prepared,
    Cooking,
    Cooked,
    Spoiled,
    OnCounter,
    Eating,
    Eaten,
    Icon,
};

enum class GoalRequirementType : std::uint32_t {
    None,
    DishServed,
    ItemPurchased,
    ItemOwned,
    FriendAdded,
    KindPurchased,
    KindOwned,
    AppInstalled,
    ClientServed,
    UserRegistered,
    NameChanged,
    AppRated,
    LevelReached,
    CoinsEarned,
    RestaurantSize,
    TipsGiven,
    TipsCollected,
    GiftSent,
};

enum class GoalRewardType : std::uint32_t { Coins = 1, Gems, Experience, Object };

enum class GoalHidden : std::uint8_t { No, Always, FromChildren };

enum class BadgeType : std::uint32_t { Bronze, Silver, Gold };

/// The activity counter that a badge follows.
enum class BadgeGoalType : std::uint32_t {
    OtherPurchases,
    CoinsSpent,
    GemsSpent,
    TablesAndChairsBought,
    WallDecorationsBought,
    FloorDecorationsBought,
    CountersBought,
    AppliancesBought,
    NeighborsInvited,
    TablesTipped,
    DishesCooked,
    GiftsCollected,
    GiftsSent,
    TipsCollected,
    WallpapersBought,
    FloorTilesBought,
};

inline constexpr std::size_t kBadgeCounters = static_cast<std::size_t>(BadgeGoalType::FloorTilesBought) + 1;

/// The bits of a collection's drop action.
enum class DropOccasion : std::uint32_t {
    Never = 0,
    DishCooked = 0x01,
    TableBought = 0x02,
    ChairBought = 0x04,
    ApplianceBought = 0x08,
    DecorationBought = 0x10,
    CounterBought = 0x20,
    TipsGiven = 0x40,
    TipsCollected = 0x80,
};

enum class GiftClass : std::uint32_t { None, Dish, Object };

enum class DailyBonusType : std::uint32_t { None, Coins, Experience, Dish, Gems };

/// The expansion steps are rows of the object catalogue that the game itself supplies.
inline constexpr std::uint32_t kFirstExpansionID = 1000000;
inline constexpr std::uint32_t kExpansionCount = 8;

/// The one bit of an object's options that has a meaning.
inline constexpr std::uint32_t kGoldenOption = 1;

/// A gift's amount comes from another player, and every copy of an object is an entry in the record.
inline constexpr std::uint32_t kMostCopiesInGift = 1000;

constexpr ApplianceClass applianceClassOf(ObjectClass objectClass)
{
    using enum ObjectClass;
    if (objectClass >= Appliance1 && objectClass <= Appliance5)
        return static_cast<ApplianceClass>(static_cast<int>(objectClass) - static_cast<int>(Appliance1) + 1);
    return objectClass == Appliance6 ? ApplianceClass::Kind6 : ApplianceClass::None;
}

constexpr bool isAppliance(ObjectClass objectClass)
{
    return applianceClassOf(objectClass) != ApplianceClass::None;
}

constexpr ObjectKind kindOf(ObjectClass objectClass)
{
    switch (objectClass) {
    case ObjectClass::Table:
        return ObjectKind::Tables;
    case ObjectClass::Chair:
        return ObjectKind::Chairs;
    case ObjectClass::FloorDecoration:
        return ObjectKind::FloorDecorations;
    case ObjectClass::WallDecoration:
        return ObjectKind::WallDecorations;
    case ObjectClass::Counter:
        return ObjectKind::Counters;
    case ObjectClass::Wallpaper:
        return ObjectKind::Wallpapers;
    case ObjectClass::FloorTile:
        return ObjectKind::FloorTiles;
    default:
        return isAppliance(objectClass) ? ObjectKind::Appliances : ObjectKind::None;
    }
}

} // namespace simmer
