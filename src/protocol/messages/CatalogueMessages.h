/*
 * Describes the rows of the catalogue, the requests for them and the lists that answer. A struct
 * with content names its members in fields(), whose order is the order in the packed body, so
 * moving a member or changing its type makes stored caches unreadable. The io parameter is a
 * template, so one list can serve packing and parsing. Members added later stand in since() with
 * their first version and keep their defaults when an older body is read. Kinds and types are held
 * as raw numbers, unchecked.
 */
#pragma once

#include "protocol/messages/ServerMessage.h"
#include "protocol/messages/ValuePair.h"

#include <array>
#include <map>

namespace simmer {

// A request with a `since` time is answered with the rows changed from then on, and with all of them for 0. The lists
// are also the bodies of the catalogue caches.

struct ObjectMessage {
    // The kID numbers tell messages apart when they are parsed, so each must stay unique and
    // unchanged.
    static constexpr std::uint8_t kID = 72;
    std::uint32_t entryID = 0;
    // The number of an ObjectClass, possibly none of the named ones. The appliances are not in one
    // run: applianceClassOf() maps 3 to 7 to the first five kinds and 16 to the sixth.
    std::uint8_t objectClass = 0;
    std::string name;
    // A PriceType, where 1 is coins and anything else counts as gems.
    std::uint8_t priceType = 0;
    std::uint32_t price = 0;
    std::uint8_t unlockLevel = 0;
    bool hidden = false;
    // A set of bits of which only kGoldenOption, 1, has a meaning: 3 is golden, 2 is not.
    std::uint32_t options = 0;
    std::uint16_t foodAnchorX = 0;
    std::uint16_t foodAnchorY = 0;
    std::vector<std::string> remoteSkinImages;
    std::vector<std::string> localSkinImages;
    /// x, y, width, height.
    std::array<std::uint16_t, 4> cropFrame{};
    std::uint32_t expirationDate = 0;

    void fields(auto& io)
    {
        io(entryID, objectClass, name, priceType, price, unlockLevel);
        // These two stand in the middle of the body, not at its end. A version 5 body goes
        // straight from unlockLevel to foodAnchorX, leaving hidden false and options 0. A version
        // 12 body has them and the cropFrame, but no expirationDate.
        io.since(6, hidden, options);
        io(foodAnchorX, foodAnchorY, remoteSkinImages, localSkinImages);
        io.since(11, cropFrame);
        io.since(15, expirationDate);
    }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint8_t getClass() const { return objectClass; }
    const std::string& getName() const { return name; }
    std::uint8_t getPriceType() const { return priceType; }
    std::uint32_t getPrice() const { return price; }
    std::uint8_t getUnlockLevel() const { return unlockLevel; }
    bool getHidden() const { return hidden; }
    std::uint32_t getOptions() const { return options; }
    std::uint16_t getFoodAnchorX() const { return foodAnchorX; }
    std::uint16_t getFoodAnchorY() const { return foodAnchorY; }
    const std::vector<std::string>& getRemoteSkinImages() const { return remoteSkinImages; }
    const std::vector<std::string>& getLocalSkinImages() const { return localSkinImages; }
    const std::array<std::uint16_t, 4>& getCropFrame() const { return cropFrame; }
    std::uint32_t getExpirationDate() const { return expirationDate; }
};

struct GetObjectsMessage {
    static constexpr std::uint8_t kID = 73;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct ObjectsMessage {
    static constexpr std::uint8_t kID = 74;
    std::vector<ObjectMessage> items;

    void fields(auto& io) { io(items); }
    // Refers into the message, which a reply function gets only for the length of its call. Rows
    // that are to be kept longer must be copied.
    const std::vector<ObjectMessage>& getItems() const { return items; }
};

struct DishMessage {
    static constexpr std::uint8_t kID = 75;
    std::uint32_t entryID = 0;
    std::uint8_t dishClass = 0;
    // An ApplianceClass, not an ObjectClass: a dish with 1 here is cooked on objects of class 3,
    // one with 6 on objects of class 16.
    std::uint8_t appliance = 0;
    std::string name;
    std::uint32_t cookingPrice = 0;
    std::uint32_t cookingTime = 0;
    std::uint32_t platePrice = 0;
    std::uint32_t plates = 0;
    std::uint32_t experience = 0;
    std::uint8_t unlockLevel = 0;
    bool hidden = false;
    std::vector<std::string> remoteImages;
    std::vector<std::string> localImages;
    std::vector<std::string> remoteIcons;
    std::vector<std::string> localIcons;

    void fields(auto& io)
    {
        io(entryID, dishClass, appliance, name, cookingPrice, cookingTime, platePrice, plates, experience, unlockLevel);
        // As with objects, the later field comes before the image lists, so it cannot be moved to
        // the end without breaking files from version 6 on.
        io.since(6, hidden);
        io(remoteImages, localImages, remoteIcons, localIcons);
    }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint8_t getClass() const { return dishClass; }
    std::uint8_t getAppliance() const { return appliance; }
    const std::string& getName() const { return name; }
    std::uint32_t getCookingPrice() const { return cookingPrice; }
    std::uint32_t getCookingTime() const { return cookingTime; }
    std::uint32_t getPlatePrice() const { return platePrice; }
    std::uint32_t getPlates() const { return plates; }
    std::uint32_t getExperience() const { return experience; }
    std::uint8_t getUnlockLevel() const { return unlockLevel; }
    bool getHidden() const { return hidden; }
    // Despite the singular names, this getter and the three after it return whole lists.
    const std::vector<std::string>& getRemoteImageURL() const { return remoteImages; }
    const std::vector<std::string>& getLocalImageURL() const { return localImages; }
    const std::vector<std::string>& getRemoteIconURL() const { return remoteIcons; }
    const std::vector<std::string>& getLocalIconURL() const { return localIcons; }
};

struct GetDishesMessage {
    static constexpr std::uint8_t kID = 76;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct DishesMessage {
    static constexpr std::uint8_t kID = 77;
    std::vector<DishMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<DishMessage>& getDishes() const { return items; }
};

/// A badge.
struct AchievementMessage {
    static constexpr std::uint8_t kID = 50;
    std::uint32_t entryID = 0;
    std::string name;
    std::string remoteIconURL;
    std::string localIconURL;
    // A BadgeGoalType, which counts from 0. The default is thus a real counter, OtherPurchases,
    // and not a "none"; numbers from 16, kBadgeCounters, upwards have no counter.
    std::uint8_t goalType = 0;
    std::uint32_t bronzeGoal = 0;
    std::uint32_t silverGoal = 0;
    std::uint32_t goldGoal = 0;
    std::uint32_t bronzeExperience = 0;
    std::uint32_t bronzeGems = 0;
    std::uint32_t silverExperience = 0;
    std::uint32_t silverGems = 0;
    std::uint32_t goldExperience = 0;
    std::uint32_t goldGems = 0;
    bool hidden = false;

    void fields(auto& io)
    {
        io(entryID, name, remoteIconURL, localIconURL, goalType, bronzeGoal, silverGoal, goldGoal);
        // The goals above are grouped, but the rewards alternate: experience, then gems, for each
        // grade in turn.
        io(bronzeExperience, bronzeGems, silverExperience, silverGems, goldExperience, goldGems);
        // Badges, collections and daily bonuses have this flag only from version 19, while
        // objects, dishes and gifts have it from 6. In a version 10 body a badge therefore always
        // reads as not hidden.
        io.since(19, hidden);
    }
    std::uint32_t getEntryID() const { return entryID; }
    const std::string& getName() const { return name; }
    const std::string& getRemoteIconURL() const { return remoteIconURL; }
    const std::string& getLocalIconURL() const { return localIconURL; }
    std::uint8_t getGoalType() const { return goalType; }
    std::uint32_t getBronzeGoal() const { return bronzeGoal; }
    std::uint32_t getSilverGoal() const { return silverGoal; }
    std::uint32_t getGoldGoal() const { return goldGoal; }
    std::uint32_t getBronzeExperienceReward() const { return bronzeExperience; }
    std::uint32_t getBronzeGemsReward() const { return bronzeGems; }
    std::uint32_t getSilverExperienceReward() const { return silverExperience; }
    std::uint32_t getSilverGemsReward() const { return silverGems; }
    std::uint32_t getGoldExperienceReward() const { return goldExperience; }
    std::uint32_t getGoldGemsReward() const { return goldGems; }
    bool getHidden() const { return hidden; }
};

struct GetAchievementsMessage {
    static constexpr std::uint8_t kID = 51;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct AchievementsMessage {
    static constexpr std::uint8_t kID = 52;
    std::vector<AchievementMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<AchievementMessage>& getItems() const { return items; }
};

struct CollectibleItemMessage {
    static constexpr std::uint8_t kID = 63;
    std::uint32_t entryID = 0;
    std::string remoteIconURL;
    std::string localIconURL;
    // Sixteen bits wide, unlike the one-byte chance of a daily bonus.
    std::uint16_t dropChance = 0;

    void fields(auto& io) { io(entryID, remoteIconURL, localIconURL, dropChance); }
    std::uint32_t getEntryID() const { return entryID; }
    const std::string& getRemoteIconURL() const { return remoteIconURL; }
    const std::string& getLocalIconURL() const { return localIconURL; }
    std::uint16_t getDropChance() const { return dropChance; }
};

struct CollectibleMessage {
    static constexpr std::uint8_t kID = 64;
    std::uint32_t entryID = 0;
    std::string name;
    std::vector<CollectibleItemMessage> items;
    /// In coins.
    std::uint32_t reward = 0;
    std::uint32_t experienceAmount = 0;
    std::uint32_t rewardObject = 0;
    // A set of DropOccasion bits, to be tested one by one and not compared as a whole: 0x06 stands
    // for a table or a chair being bought, and 0 for no occasion.
    std::uint32_t dropAction = 0;
    bool hidden = false;

    void fields(auto& io)
    {
        // The items are written in place, between the name and the reward, each through its own
        // fields().
        io(entryID, name, items, reward, experienceAmount, rewardObject, dropAction);
        io.since(19, hidden);
    }
    std::uint32_t getEntryID() const { return entryID; }
    const std::string& getName() const { return name; }
    const std::vector<CollectibleItemMessage>& getItems() const { return items; }
    std::uint32_t getReward() const { return reward; }
    std::uint32_t getExperienceAmount() const { return experienceAmount; }
    std::uint32_t getRewardObject() const { return rewardObject; }
    std::uint32_t getDropAction() const { return dropAction; }
    bool isHidden() const { return hidden; }
};

struct GetCollectiblesMessage {
    static constexpr std::uint8_t kID = 65;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct CollectiblesMessage {
    static constexpr std::uint8_t kID = 66;
    std::vector<CollectibleMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<CollectibleMessage>& getItems() const { return items; }
};

struct GiftMessage {
    static constexpr std::uint8_t kID = 115;
    std::uint32_t entryID = 0;
    // A GiftClass, which says what itemID refers to: 1 is a dish and 2 an object.
    std::uint8_t itemClass = 0;
    std::uint32_t itemID = 0;
    std::uint32_t amount = 0;
    bool hidden = false;

    void fields(auto& io)
    {
        // Before version 25 the id took less room in the body. Reading it at today's width there
        // would shift itemClass and everything after it.
        io.widenedIn(25, entryID);
        io(itemClass, itemID, amount);
        io.since(6, hidden);
    }
    std::uint32_t getID() const { return entryID; }
    std::uint8_t getItemClass() const { return itemClass; }
    std::uint32_t getItemID() const { return itemID; }
    std::uint32_t getAmount() const { return amount; }
    bool getHidden() const { return hidden; }
};

struct GetGiftsMessage {
    static constexpr std::uint8_t kID = 116;
    std::uint32_t since = 0;

    void fields(auto& io) { io(since); }
};

struct GiftsMessage {
    static constexpr std::uint8_t kID = 117;
    std::vector<GiftMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<GiftMessage>& getItems() const { return items; }
};

struct DailyBonusMessage {
    static constexpr std::uint8_t kID = 118;
    std::uint32_t entryID = 0;
    // A DailyBonusType, which decides how itemID is read. Type 1 with itemID 12 is 12 coins, while
    // type 3 with itemID 12 is one dish, the one whose id is 12. Gems are 4 here but 2 in
    // PriceType and GoalRewardType.
    std::uint8_t type = 0;
    /// The amount, or the dish of a dish prize.
    std::uint32_t itemID = 0;
    std::uint8_t chance = 0;
    bool hidden = false;

    void fields(auto& io)
    {
        io(entryID, type, itemID, chance);
        io.since(19, hidden);
    }
    std::uint32_t getID() const { return entryID; }
    std::uint8_t getType() const { return type; }
    std::uint32_t getItemID() const { return itemID; }
    std::uint8_t getChance() const { return chance; }
    bool isHidden() const { return hidden; }
};

struct GetDailyBonuses {
    // Has no since time, so this request cannot ask for changed rows alone.
    static constexpr std::uint8_t kID = 119;
};

struct DailyBonusesMessage {
    static constexpr std::uint8_t kID = 120;
    std::vector<DailyBonusMessage> items;

    void fields(auto& io) { io(items); }
    const std::vector<DailyBonusMessage>& getItems() const { return items; }
};

struct ExpandPrice {
    // A step has neither an id nor a kID. It exists only inside ExpandPricesMessage and is known
    // by its place in the list, so steps must not be reordered.
    std::uint32_t price = 0;
    std::uint32_t level = 0;

    void fields(auto& io) { io(price, level); }
};

struct GetExpandPrices {
    static constexpr std::uint8_t kID = 121;
};

struct ExpandPricesMessage {
    static constexpr std::uint8_t kID = 122;
    std::vector<ExpandPrice> steps;

    void fields(auto& io) { io(steps); }
    // This and getLevels() build a new list at every call, so a loop should fetch it once
    // beforehand.
    std::vector<std::uint32_t> getPrices() const;
    std::vector<std::uint32_t> getLevels() const;
};

struct GetGameBalance {
    static constexpr std::uint8_t kID = 148;
    std::string platformCode;

    void fields(auto& io) { io(platformCode); }
};

struct GameBalanceMessage {
    static constexpr std::uint8_t kID = 149;
    // Being an ordered map, it holds each name once and is walked in the order of the names,
    // whatever order they were added in.
    std::map<std::string, ValuePair> parameters;

    void fields(auto& io) { io(parameters); }
    const std::map<std::string, ValuePair>& getParameters() const { return parameters; }
};

struct GetLevelExperienceMessage {
    static constexpr std::uint8_t kID = 162;
};

struct LevelExperienceMessage {
    static constexpr std::uint8_t kID = 163;
    /// The experience at which each level is reached, level 1 first.
    std::vector<std::uint32_t> experiences;

    void fields(auto& io) { io(experiences); }
    // Level n is at index n - 1: the experience for level 5 is at index 4, and level 0 has no
    // entry.
    const std::vector<std::uint32_t>& getExperiences() const { return experiences; }
};

} // namespace simmer
