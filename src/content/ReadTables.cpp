/*
 * Turns the JSON content files into the tables of a Draft, noting faults as problems instead of
 * stopping at each. The levels are read first, and a problem noted by then ends the run; the
 * expansions, the balance and the id tables follow. An id table takes two passes: one registers
 * ids and keys, the next fills in the fields through a reader such as readDish, which looks up ids
 * by key in the Draft. Names from fixed lists become numbers counted from 1, with 0 for none.
 */
#include "content/Draft.h"

#include <cmath>

namespace simmer::content {
namespace {

// The position of a name is what gets stored, so "oven" becomes 2. The numbers are turned straight
// into enumerations, so a name inserted in the middle shifts the meaning of those after it.
constexpr std::string_view kApplianceNames[] = {"stove", "oven", "grill", "drinks", "prep", "freezer"};
constexpr std::string_view kPriceNames[] = {"coins", "gems"};
constexpr std::string_view kRequirementNames[] = {
    "dishServed",   "itemPurchased",  "itemOwned",      "friendAdded",   "kindPurchased", "kindOwned",
    "appInstalled", "clientServed",   "userRegistered", "nameChanged",   "appRated",      "levelReached",
    "coinsEarned",  "restaurantSize", "tipsGiven",      "tipsCollected", "giftSent"};
constexpr std::string_view kKindNames[] = {"table",          "chair",   "appliance", "floorDecoration",
                                           "wallDecoration", "counter", "wallpaper", "floorTile"};
constexpr std::string_view kRewardNames[] = {"coins", "gems", "experience", "object"};
constexpr std::string_view kVisibilityNames[] = {"hidden", "notForChildren"};
constexpr std::string_view kOccasionNames[] = {"dishCooked",       "tableBought",   "chairBought", "applianceBought",
                                               "decorationBought", "counterBought", "tipGiven",    "tipCollected"};
constexpr std::string_view kGiftNames[] = {"dish", "object"};
constexpr std::string_view kBonusNames[] = {"coins", "experience", "dish", "gems"};

constexpr Bounds kPositive{.least = 1};
constexpr Bounds kShortID{1, UINT16_MAX};
constexpr Bounds kPixels{0, UINT16_MAX};
constexpr Bounds kPercent{1, 100};
// At most a year, so the 31,536,000 seconds that readDish makes of it fit in 32 bits.
constexpr Bounds kMinutes{1, 365 * 24 * 60};

constexpr std::size_t kMostRewards = 4;
constexpr std::size_t kItemsInCollection = 3;
constexpr std::size_t kBadgeTiers = 3;
/// Cooking pays its experience in this many equal parts.
constexpr std::uint32_t kCookingSteps = 5;
constexpr std::uint32_t kWidthPerExpansion = 2;

// A row without a level is open from level 1. The upper end is the number of levels, so readLevels
// must have run first; it allows at most 255, which lets the result fit in a byte. The inner max
// keeps the range valid for an empty table.
std::uint8_t levelOf(const Row& row, const Draft& draft)
{
    return static_cast<std::uint8_t>(
        row.numberOr("level", 1, {1, std::max<std::int64_t>(std::ssize(draft.levels), 1)}));
}

/// A key becomes part of file names.
std::string keyOf(const Row& row)
{
    const std::string key = row["key"].text();
    row.require(key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos,
                "a key has only small letters, digits and _");
    return key;
}

std::vector<std::string> numberedPictures(const std::string& stem, std::initializer_list<int> numbers)
{
    std::vector<std::string> names;
    for (const int number : numbers)
        names.push_back(fmt::format("{}_{}.png", stem, number));
    return names;
}

// The list has four entries whatever the class; classes with fewer pictures repeat them. A floor
// tile has one picture, wallpaper and wall decorations alternate between two, the rest have four.
std::vector<std::string> skinsOf(ObjectClass objectClass, const std::string& key)
{
    const std::string stem = "object_" + key;
    if (objectClass == ObjectClass::FloorTile)
        return numberedPictures(stem, {1, 1, 1, 1});
    if (objectClass == ObjectClass::Wallpaper || objectClass == ObjectClass::WallDecoration)
        return numberedPictures(stem, {1, 2, 1, 2});
    return numberedPictures(stem, {1, 2, 3, 4});
}

// An absent field gives zeros. A list of the wrong length cannot overrun the array, because
// rows(Count) still returns Count rows then, and these read as 0, the least of kPixels.
template <std::size_t Count>
std::array<std::uint16_t, Count> pixelsOf(const Row& row, const std::string& field)
{
    std::array<std::uint16_t, Count> values{};
    if (row.has(field))
        std::ranges::transform(row[field].rows(Count), values.begin(),
                               [](const Row& value) { return static_cast<std::uint16_t>(value.number(kPixels)); });
    return values;
}

std::array<std::uint32_t, kBadgeTiers> tiersOf(const Row& list)
{
    std::array<std::uint32_t, kBadgeTiers> values{};
    std::ranges::transform(list.rows(kBadgeTiers), values.begin(), [](const Row& value) { return value.number(); });
    return values;
}

void readObject(Entry<ObjectMessage>& object, const Row& row, Draft& draft)
{
    object.objectClass = row["class"].oneOf(kClassNames);
    object.name = row["name"].text();
    // Gives 1 for coins, 2 for gems and 0 when the row has neither or both. With 0 there is no
    // field to read a price from, and the index below would be -1.
    object.priceType = row.choice(kPriceNames);
    if (object.priceType != 0)
        object.price = row[std::string(kPriceNames[object.priceType - 1])].number();
    object.unlockLevel = levelOf(row, draft);
    object.hidden = row.flag("hidden");
    object.options = row.flag("golden") ? kGoldenOption : 0;
    const auto foodAnchor = pixelsOf<2>(row, "foodAnchor");
    object.foodAnchorX = foodAnchor[0];
    object.foodAnchorY = foodAnchor[1];
    object.remoteSkinImages = object.localSkinImages = skinsOf(classOf(object), object.key);
    object.cropFrame = pixelsOf<4>(row, "crop");
    object.expirationDate = row.date("expires");

    // The ids are unsigned, so one below kFirstExpansionID wraps round to a huge difference and
    // fails the comparison just as one past the last does. One test thus covers both ends.
    const bool isExpansion =
        classOf(object) == ObjectClass::Expansion || object.entryID - kFirstExpansionID < kExpansionCount;
    row.require(!isExpansion, "expansions, and the ids {} to {}, are the game's own", kFirstExpansionID,
                kFirstExpansionID + kExpansionCount - 1);
}

void readDish(Entry<DishMessage>& dish, const Row& row, Draft& draft)
{
    dish.appliance = row["appliance"].oneOf(kApplianceNames);
    dish.name = row["name"].text();
    dish.cookingPrice = row["cost"].number();
    dish.cookingTime = row["minutes"].number(kMinutes) * 60;
    dish.platePrice = row["platePrice"].number(kPositive);
    dish.plates = row["plates"].number(kPositive);
    dish.experience = row["experience"].number();
    dish.unlockLevel = levelOf(row, draft);
    dish.hidden = row.flag("hidden");
    dish.remoteImages = dish.localImages = numberedPictures("dish_" + dish.key, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    dish.remoteIcons = dish.localIcons = numberedPictures("dish_" + dish.key + "_icon", {1, 2, 2, 4, 4, 4, 4, 4, 4});

    row.require(dish.experience % kCookingSteps == 0, "experience must be a multiple of {}", kCookingSteps);
    // Both factors can reach INT32_MAX, so the product is taken in 64 bits; in 32 it could wrap
    // and make a profit look like a loss. Breaking even is refused too: 10 plates at 3 need a cost
    // below 30.
    row.require(std::uint64_t{dish.plates} * dish.platePrice > dish.cookingPrice,
                "its plates must earn more than it costs");
}

// Goals hold the growth over the starting width, not the width itself: from a start of 7, a width
// of 11 becomes 4. A faulty field reads as the least allowed and so gives 1.
std::uint32_t sizeStepOf(const Row& width)
{
    return width.number({kStartingWidth + 1, kStartingWidth + kWidthPerExpansion * kExpansionCount}) - kStartingWidth;
}

// The type decides what the number means: a dish id, an object id, a kind or a growth in width.
// Only the field belonging to the type is read, so one meant for another type stays unread and is
// reported by requirementOf.
std::uint32_t subjectOf(GoalRequirementType type, const Row& row, const Draft& draft)
{
    switch (type) {
    case GoalRequirementType::DishServed:
        return draft.dishes.idOf(row["dish"]);
    case GoalRequirementType::ItemPurchased:
    case GoalRequirementType::ItemOwned:
        return draft.objects.idOf(row["object"]);
    case GoalRequirementType::KindPurchased:
    case GoalRequirementType::KindOwned:
        return row["kind"].oneOf(kKindNames);
    case GoalRequirementType::RestaurantSize:
        return sizeStepOf(row["width"]);
    default:
        return 0;
    }
}

InstallLinks linksOf(const Row& platforms)
{
    InstallLinks links;
    for (const std::string& platform : platforms.fieldNames())
        links[platform] = {platforms[platform]["link"].text(), platforms[platform]["check"].text()};
    return links;
}

GoalRequirementMessage requirementOf(const Row& row, const Draft& draft)
{
    GoalRequirementMessage requirement{.type = row["type"].oneOf(kRequirementNames)};
    const GoalRequirementType type{requirement.type};
    requirement.requirement = subjectOf(type, row, draft);
    requirement.amount = row.numberOr("amount", 1, kPositive);
    requirement.skipPrice = row.numberOr("skipGems", 0);
    requirement.title = row["title"].text();
    requirement.description = row["description"].text();
    if (type == GoalRequirementType::AppInstalled)
        requirement.links = linksOf(row["links"]);
    // Must follow the last read of the row, since whatever has not been asked for by then is
    // reported.
    row.rejectUnreadFields();
    return requirement;
}

// The number is an object's id for the object type, and an amount for coins, gems and experience.
// When the row names none or several of these, the type is 0 and no number is read.
GoalRewardMessage rewardOf(const Row& row, const Draft& draft)
{
    GoalRewardMessage reward{.type = row.choice(kRewardNames)};
    if (GoalRewardType{reward.type} == GoalRewardType::Object)
        reward.reward = draft.objects.idOf(row["object"]);
    else if (reward.type != 0)
        reward.reward = row[std::string(kRewardNames[reward.type - 1])].number(kPositive);
    row.rejectUnreadFields();
    return reward;
}

void readGoal(Entry<GoalMessage>& goal, const Row& row, Draft& draft)
{
    goal.name = row["name"].text();
    goal.description = row["description"].text();
    goal.remoteIconURL = goal.localIconURL = "goal_" + goal.key + ".png";
    goal.unlockLevel = levelOf(row, draft);
    // A goal may name one further down, as all keys are registered before this runs. 0 stands for
    // no prerequisite; circles are caught later by checkPrerequisites.
    goal.unlockGoal = row.has("after") ? draft.goals.idOf(row["after"]) : 0;
    goal.expirationDate = row.date("expires");
    goal.hidden = row.has("visibility") ? row["visibility"].oneOf(kVisibilityNames) : 0;
    for (const Row& requirement : row["requirements"].rows())
        goal.requirements.push_back(requirementOf(requirement, draft));
    for (const Row& reward : row["rewards"].rows())
        goal.rewards.push_back(rewardOf(reward, draft));
    if (row.flag("daily"))
        draft.dailyGoals.push_back(goal.entryID);

    // A goal without requirements would count as met from the start, because a test of all
    // elements succeeds on an empty list.
    row.require(!goal.requirements.empty(), "needs at least one requirement");
    row.require(goal.rewards.size() <= kMostRewards, "has room for at most {} rewards", kMostRewards);
}

void readBadge(Entry<AchievementMessage>& badge, const Row& row, Draft&)
{
    badge.name = row["name"].text();
    badge.remoteIconURL = badge.localIconURL = "badge_" + badge.key + ".png";
    badge.goalType = row["counts"].oneOf(kCounterNames);
    // tuple_cat with a single argument serves to turn the array into a tuple, the form that can be
    // assigned to the tied fields.
    std::tie(badge.bronzeGoal, badge.silverGoal, badge.goldGoal) = std::tuple_cat(tiersOf(row["amounts"]));
    std::tie(badge.bronzeExperience, badge.silverExperience, badge.goldExperience) =
        std::tuple_cat(tiersOf(row["experience"]));
    std::tie(badge.bronzeGems, badge.silverGems, badge.goldGems) = std::tuple_cat(tiersOf(row["gems"]));
    badge.hidden = row.flag("hidden");

    row.require(badge.bronzeGoal < badge.silverGoal && badge.silverGoal < badge.goldGoal,
                "amounts must rise from bronze to silver to gold");
}

void readCollection(Entry<CollectibleMessage>& collection, const Row& row, Draft& draft)
{
    collection.name = row["name"].text();
    for (const Row& item : row["items"].rows(kItemsInCollection)) {
        const std::string icon = "collectible_" + keyOf(item) + ".png";
        collection.items.push_back(
            {item["id"].number(kPositive), icon, icon, static_cast<std::uint16_t>(item["chance"].number(kPercent))});
        item.rejectUnreadFields();
    }
    collection.reward = row["coins"].number();
    collection.experienceAmount = row["experience"].number();
    collection.rewardObject = draft.objects.idOf(row["object"]);
    // Occasions are stored as bits, the first name in bit 0: "dishCooked" with "tipGiven" gives 1
    // + 64 = 65. An unknown name reads as 0 and is passed over, as it would make the shift
    // negative. Naming an occasion twice changes nothing.
    for (const Row& name : row["dropsOn"].rows())
        if (const std::uint8_t occasion = name.oneOf(kOccasionNames))
            collection.dropAction |= 1u << (occasion - 1);
    collection.hidden = row.flag("hidden");
}

void readGift(Entry<GiftMessage>& gift, const Row& row, Draft& draft)
{
    gift.itemClass = row.choice(kGiftNames);
    if (GiftClass{gift.itemClass} == GiftClass::Dish) {
        gift.itemID = draft.dishes.idOf(row["dish"]);
        gift.amount = row.numberOr("amount", 1, kPositive);
    } else if (GiftClass{gift.itemClass} == GiftClass::Object) {
        gift.itemID = draft.objects.idOf(row["object"]);
        gift.amount = row.numberOr("amount", 1, {1, kMostCopiesInGift});
    }
    gift.hidden = row.flag("hidden");
}

void readBonus(Entry<DailyBonusMessage>& bonus, const Row& row, Draft& draft)
{
    // itemID does double duty: the id of a dish, or else the amount of coins, experience or gems.
    // The order differs from kRewardNames, so gems are 4 here and not 2.
    bonus.type = row.choice(kBonusNames);
    if (DailyBonusType{bonus.type} == DailyBonusType::Dish)
        bonus.itemID = draft.dishes.idOf(row["dish"]);
    else if (bonus.type != 0)
        bonus.itemID = row[std::string(kBonusNames[bonus.type - 1])].number(kPositive);
    bonus.chance = static_cast<std::uint8_t>(row["chance"].number(kPercent));
    bonus.hidden = row.flag("hidden");
}

// Gifts and bonuses have no keys; theirs stay empty and are left out of the duplicate check.
enum class Keyed { No, Yes };

/// Ids and keys come first, so that a row may name one further down.
template <class Message>
void readTable(Draft& draft, Table<Message>& table, const std::string& file, Keyed keyed, Bounds ids, auto readEntry)
{
    for (const Row& row : draft.open(file).rows()) {
        // The copy of the row shares its record of read fields with the original, so the id and
        // key read here still count as read when the second pass looks for unused fields.
        Entry<Message> entry{{.entryID = row["id"].number(ids)}, row, keyed == Keyed::Yes ? keyOf(row) : ""};
        const auto hasSameKey = [&](const Entry<Message>& other) { return other.key == entry.key; };
        row.require(!table.withID(entry.entryID), "id {} is used twice", entry.entryID);
        // An empty key belongs to an unkeyed table or has been reported already, and two of those
        // are no clash.
        row.require(entry.key.empty() || !table.find(hasSameKey), "its key is used twice");
        table.push_back(std::move(entry));
    }
    // Entries are filled in place while the loop runs over the table, so a reader may look up
    // other entries but must not add any to it.
    for (Entry<Message>& entry : table) {
        readEntry(entry, entry.row, draft);
        entry.row.rejectUnreadFields();
    }
}

void readLevels(Draft& draft)
{
    // The file is a plain list of the experience needed, with level n at index n - 1: in 0, 20, 50
    // level 2 begins at 20.
    for (const Row& row : draft.open("levels.json").rows()) {
        const std::uint32_t experience = row.number();
        if (draft.levels.empty())
            row.require(experience == 0, "level 1 must be reached at 0");
        else
            row.require(experience > draft.levels.back(), "must be more than the level before");
        draft.levels.push_back(experience);
    }
    draft.require(!draft.levels.empty() && draft.levels.size() <= UINT8_MAX, "levels.json", "needs 1 to 255 levels");
}

void readExpansions(Draft& draft)
{
    // The width counts up along with the rows, so each row must give exactly the next one: from a
    // start of 7, the first says 9 and the second 11. It is checked but not stored, as it follows
    // from the position.
    for (std::uint32_t width = kStartingWidth; const Row& row : draft.open("expansions.json").rows(kExpansionCount)) {
        width += kWidthPerExpansion;
        row["width"].number({width, width});
        draft.expansions.push_back(
            {row["coins"].number(kPositive), row["level"].number({1, std::ssize(draft.levels)})});
        row.rejectUnreadFields();
    }
}

void readBalance(Draft& draft)
{
    // Dividing first ensures that a decimal within this limit still fits in 32 bits once
    // multiplied by the scale.
    constexpr int kLargestDecimal = INT32_MAX / ValuePair::kDecimalScale;
    const Row file = draft.open("balance.json");
    for (const std::string& name : file.fieldNames()) {
        const Row value = file[name];
        // The notation decides the type: 2 is stored as 'I' with 2, but 2.0 as 'F' with twice
        // kDecimalScale. Adding a decimal point in the file therefore changes the kind of entry.
        const auto decimal = value.decimal();
        if (!decimal)
            draft.balance[name] = {'I', static_cast<std::int32_t>(value.integer({.least = INT32_MIN}))};
        else if (value.require(std::abs(*decimal) <= kLargestDecimal, "a decimal must lie within {} of 0",
                               kLargestDecimal))
            draft.balance[name] = {'F', static_cast<std::int32_t>(std::lround(*decimal * ValuePair::kDecimalScale))};
    }
}

} // namespace

void readTables(Draft& draft)
{
    // Every other table is measured against the levels, and would only repeat a mistake made there.
    readLevels(draft);
    if (!draft.problems.empty())
        return;
    readExpansions(draft);
    readBalance(draft);
    // Objects and dishes must come before the tables that name them by key: goals, collections,
    // gifts and bonuses look up their ids while being read.
    readTable(draft, draft.objects, "objects.json", Keyed::Yes, kPositive, readObject);
    readTable(draft, draft.dishes, "dishes.json", Keyed::Yes, kPositive, readDish);
    readTable(draft, draft.goals, "goals.json", Keyed::Yes, kPositive, readGoal);
    readTable(draft, draft.badges, "badges.json", Keyed::Yes, kShortID, readBadge);
    readTable(draft, draft.collections, "collections.json", Keyed::Yes, kShortID, readCollection);
    readTable(draft, draft.gifts, "gifts.json", Keyed::No, kPositive, readGift);
    readTable(draft, draft.bonuses, "bonuses.json", Keyed::No, kPositive, readBonus);
}

} // namespace simmer::content
