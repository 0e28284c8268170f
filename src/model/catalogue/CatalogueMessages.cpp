/*
 * Turns the catalogue tables back into messages, the reverse of merge(). Each public function
 * fetches one table and passes it to listOf(), which converts it entry by entry through the
 * messageOf() overload for the descriptor's type. The fields written have to keep pace with those
 * mergeEntry() reads, since a field left out here is lost when the message is merged again. The
 * marks for new objects and dishes are not carried.
 */
#include "model/catalogue/CatalogueMessages.h"

#include "model/catalogue/BadgesDB.h"
#include "model/catalogue/CollectiblesDB.h"
#include "model/catalogue/DailyBonusDB.h"
#include "model/catalogue/DishesDB.h"
#include "model/catalogue/GiftsDB.h"
#include "model/catalogue/GoalsDB.h"
#include "model/catalogue/ObjectsDB.h"

namespace simmer::catalogue {
namespace {

// Takes numbers and enums alike and keeps the low 8 bits, so 300 would become 44. The cast is
// explicit because the braced initialisers below refuse narrowing.
std::uint8_t byte(auto value)
{
    return static_cast<std::uint8_t>(value);
}

// Keeps the low 16 bits: -1 comes out as 65535.
std::uint16_t word(auto value)
{
    return static_cast<std::uint16_t>(value);
}

ObjectMessage messageOf(const ObjectDescriptor& object)
{
    const auto& crop = object.getCropFrame();
    // Designated initialisers have to follow the order in which the message declares its members.
    // A member that is left out silently gets its default.
    return {.entryID = object.getID(),
            .objectClass = byte(object.getClass()),
            .name = object.getName(),
            .priceType = byte(object.getPriceType()),
            .price = object.getPriceValue(),
            .unlockLevel = byte(object.getUnlockLevel()),
            .hidden = object.isHidden(),
            .options = object.getOptions(),
            .foodAnchorX = word(object.getFoodAnchorX()),
            .foodAnchorY = word(object.getFoodAnchorY()),
            .remoteSkinImages = object.getRemoteSkinImages(),
            .localSkinImages = object.getLocalSkinImages(),
            .cropFrame = {word(crop[0]), word(crop[1]), word(crop[2]), word(crop[3])},
            .expirationDate = object.getExpirationDate()};
}

DishMessage messageOf(const DishDescriptor& dish)
{
    // Remote and local picture names are both written, because merge() takes each list as it
    // stands and derives neither from the other.
    return {.entryID = dish.getID(),
            .dishClass = byte(dish.getClass()),
            .appliance = byte(dish.getApplianceClass()),
            .name = dish.getName(),
            .cookingPrice = dish.getCookingPrice(),
            .cookingTime = dish.getCookingTime(),
            .platePrice = dish.getPlatePrice(),
            .plates = dish.getPlatesNumber(),
            .experience = dish.getExperience(),
            .unlockLevel = byte(dish.getUnlockLevel()),
            .hidden = dish.isHidden(),
            .remoteImages = dish.getRemoteDishImages(),
            .localImages = dish.getLocalDishImages(),
            .remoteIcons = dish.getRemoteDishIcons(),
            .localIcons = dish.getLocalDishIcons()};
}

GoalMessage messageOf(const GoalDescriptor& goal)
{
    // The two lists are filled below. A goal merged without requirements carries
    // GoalHidden::Always, and that is what gets written, not the value first received.
    GoalMessage message{.entryID = goal.getGoalID(),
                        .name = goal.getName(),
                        .description = goal.getDescription(),
                        .remoteIconURL = goal.getRemoteIcon(),
                        .localIconURL = goal.getLocalIcon(),
                        .unlockLevel = byte(goal.getUnlockLevel()),
                        .unlockGoal = goal.getUnlockGoal(),
                        .expirationDate = goal.getExpirationDate(),
                        .hidden = byte(goal.getHidden())};
    // These values go by position, in the member order of GoalRequirementMessage. Swapping
    // neighbours of the same type, such as title and description, would still compile.
    for (const GoalRequirement& item : goal.getRequirements())
        message.requirements.push_back({byte(item.getGoalType()), item.getRequiredID(), item.getRequiredAmount(),
                                        item.getSkipPrice(), item.getTitle(), item.getDescription(), item.getLinks()});
    for (const GoalReward& item : goal.getRewards())
        message.rewards.push_back({byte(item.getRewardType()), item.getReward()});
    return message;
}

CollectibleMessage messageOf(const CollectibleDescriptor& collection)
{
    CollectibleMessage message{.entryID = collection.getID(),
                               .name = collection.getName(),
                               .reward = collection.getCoinsReward(),
                               .experienceAmount = collection.getExperienceReward(),
                               .rewardObject = collection.getObjectReward(),
                               .dropAction = collection.getDropAction(),
                               .hidden = collection.isHidden()};
    // Positional again: the remote icon comes before the local one, as in the mergeEntry() for
    // collectibles.
    for (const CollectibleItem& item : collection.getItems())
        message.items.push_back({item.getID(), item.getRemoteIcon(), item.getLocalIcon(), item.getDropChance()});
    return message;
}

AchievementMessage messageOf(const BadgeDescriptor& badge)
{
    using enum BadgeType;
    // The message names each tier's goal and rewards separately, while the badge keeps one array
    // for each kind. getGemsReward() returns the plain number, so the message holds the gems
    // unscrambled.
    return {.entryID = badge.getBadgeID(),
            .name = badge.getName(),
            .remoteIconURL = badge.getRemoteIcon(),
            .localIconURL = badge.getLocalIcon(),
            .goalType = byte(badge.getGoalType()),
            .bronzeGoal = badge.getGoalAmount(Bronze),
            .silverGoal = badge.getGoalAmount(Silver),
            .goldGoal = badge.getGoalAmount(Gold),
            .bronzeExperience = badge.getExperienceReward(Bronze),
            .bronzeGems = badge.getGemsReward(Bronze),
            .silverExperience = badge.getExperienceReward(Silver),
            .silverGems = badge.getGemsReward(Silver),
            .goldExperience = badge.getExperienceReward(Gold),
            .goldGems = badge.getGemsReward(Gold),
            .hidden = badge.isHidden()};
}

GiftMessage messageOf(const GiftDescriptor& gift)
{
    // The last constructor argument of GiftDescriptor has no counterpart in the message, so a gift
    // read back starts with false there.
    return {gift.getGiftID(), byte(gift.getGiftClass()), gift.getItemID(), gift.getAmount(), gift.isHidden()};
}

DailyBonusMessage messageOf(const DailyBonusDescriptor& bonus)
{
    return {bonus.getBonusID(), byte(bonus.getBonusType()), bonus.getItemID(), bonus.getChance(), bonus.isHidden()};
}

template <class List>
List listOf(const auto& descriptors)
{
    // Keeps the order of the table, and an empty table gives an empty list. Each descriptor is
    // dereferenced unchecked, so the tables must not hold null entries.
    List list;
    for (const auto& descriptor : descriptors)
        list.items.push_back(messageOf(*descriptor));
    return list;
}

} // namespace

ObjectsMessage allObjects()
{
    return listOf<ObjectsMessage>(ObjectsDB::sharedDB().getAllObjects());
}

DishesMessage allDishes()
{
    // False asks for hidden dishes too. Were they left out, a later server message that reveals
    // one would find no hidden entry to compare with when it decides whether the dish is new.
    return listOf<DishesMessage>(DishesDB::sharedDB().getDishes(false));
}

GoalsMessage allGoals()
{
    return listOf<GoalsMessage>(GoalsDB::sharedDB().getGoals());
}

CollectiblesMessage allCollectibles()
{
    return listOf<CollectiblesMessage>(CollectiblesDB::sharedDB().getAllCollectibles(false));
}

AchievementsMessage allBadges()
{
    // False is visibleOnly, so Catalogue::all() keeps each badge, in ascending order of key.
    return listOf<AchievementsMessage>(BadgesDB::sharedDB().getAllBadges(false));
}

GiftsMessage allGifts()
{
    return listOf<GiftsMessage>(GiftsDB::sharedDB().getAllGifts(false));
}

DailyBonusesMessage allBonuses()
{
    return listOf<DailyBonusesMessage>(DailyBonusDB::sharedDB().getAllBonuses(false));
}

} // namespace simmer::catalogue
