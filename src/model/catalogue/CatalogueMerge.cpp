/*
 * Puts catalogue messages, from the server or from a cache, into the shared tables. merge() tries
 * the message as each known type; the one that fits goes to a mergeTable() overload, which for
 * lists hands every row to the mergeEntry() of its type. A row finds its entry by id, or creates
 * it, and overwrites the fields in place, so whoever already holds the entry sees the new values.
 * Expansion prices are the exception: they change only objects that exist, so the rows of
 * addBuiltInRows() have to be there first.
 */
#include "model/Expansions.h"
#include "model/catalogue/BadgesDB.h"
#include "model/catalogue/CatalogueMessages.h"
#include "model/catalogue/CollectiblesDB.h"
#include "model/catalogue/DailyBonusDB.h"
#include "model/catalogue/DishesDB.h"
#include "model/catalogue/GameParametersDB.h"
#include "model/catalogue/GiftsDB.h"
#include "model/catalogue/GoalsDB.h"
#include "model/catalogue/LevelsManager.h"
#include "model/catalogue/ObjectsDB.h"

#include <fmt/format.h>

namespace simmer::catalogue {
namespace {

/// The table's entry, made empty first when it is missing.
template <class Table, class Descriptor>
Descriptor& entryOf(std::uint32_t id, void (Table::*insert)(const std::shared_ptr<Descriptor>&),
                    void (Descriptor::*setID)(std::uint32_t))
{
    // Table and Descriptor are deduced from the two member functions the caller passes, so a call
    // names only those and the id.
    Table& table = Table::sharedDB();
    auto entry = table.findDescriptor(id);
    if (!entry) {
        entry = std::make_shared<Descriptor>();
        // The id goes in before the insertion, because an insert such as BadgesDB::insertBadge()
        // takes its key from the descriptor. An entry that was found keeps the id it has.
        std::invoke(setID, entry, id);
        std::invoke(insert, table, entry);
    }
    // The local handle ends with this call; the reference stays good because the table holds the
    // descriptor too.
    return *entry;
}

void mergeEntry(const ObjectMessage& entry, Source source)
{
    // ObjectsDB gives out plain pointers and takes the descriptor by itself rather than in a
    // shared handle, so entryOf() does not fit and its steps are repeated here.
    ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(entry.entryID);
    if (!object) {
        ObjectDescriptor empty;
        empty.setID(entry.entryID);
        empty.setClass(ObjectClass{entry.objectClass});
        object = ObjectsDB::sharedDB().insertObject(empty);
    }
    // Compares the old state with the new one, so it has to stay above setHidden(). The flag is
    // only ever raised here: a row from the cache, or one that was visible already, leaves it as
    // it was.
    if (source == Source::Server && object->isHidden() && !entry.hidden)
        object->setNewFlag(true);
    object->setClass(ObjectClass{entry.objectClass});
    object->setName(entry.name);
    object->setPrice(entry.price, PriceType{entry.priceType});
    object->setUnlockLevel(entry.unlockLevel);
    object->setHidden(entry.hidden);
    object->setOptions(entry.options);
    object->setCropFrame({entry.cropFrame.begin(), entry.cropFrame.end()});
    object->setFoodAnchor(entry.foodAnchorX, entry.foodAnchorY);
    object->setExpirationDate(entry.expirationDate);
    object->setRemoteSkinImages(entry.remoteSkinImages);
    object->setLocalSkinImages(entry.localSkinImages);
}

void mergeEntry(const DishMessage& entry, Source source)
{
    DishDescriptor& dish = entryOf(entry.entryID, &DishesDB::insertDish, &DishDescriptor::setID);
    // As for objects, this has to run before setHidden() overwrites the state it compares with.
    if (source == Source::Server && dish.isHidden() && !entry.hidden)
        dish.setNewlyAdded(true);
    dish.setClass(entry.dishClass);
    dish.setName(entry.name);
    dish.setApplianceClass(ApplianceClass{entry.appliance});
    dish.setCookingPrice(entry.cookingPrice);
    dish.setCookingTime(entry.cookingTime);
    dish.setExperience(entry.experience);
    dish.setPlatePrice(entry.platePrice);
    dish.setPlatesNumber(entry.plates);
    dish.setUnlockLevel(entry.unlockLevel);
    dish.setHidden(entry.hidden);
    dish.setRemoteDishImages(entry.remoteImages);
    dish.setLocalDishImages(entry.localImages);
    dish.setRemoteDishIcons(entry.remoteIcons);
    dish.setLocalDishIcons(entry.localIcons);
}

void mergeEntry(const GoalMessage& entry, Source)
{
    // Both lists are built anew and later replace the old ones whole, so a requirement or reward
    // that is absent from the message disappears from the goal.
    std::vector<GoalRequirement> requirements;
    for (const GoalRequirementMessage& item : entry.getRequirements())
        requirements.emplace_back(GoalRequirement::FromInt(item.type), item.requirement, item.amount, item.skipPrice,
                                  item.title, item.description, item.links);
    std::vector<GoalReward> rewards;
    for (const GoalRewardMessage& item : entry.rewards)
        rewards.emplace_back(GoalRewardType{item.type}, item.reward);

    GoalDescriptor& goal = entryOf(entry.entryID, &GoalsDB::insertGoal, &GoalDescriptor::setGoalID);
    goal.setName(entry.name);
    goal.setDescription(entry.description);
    goal.setExpirationDate(entry.expirationDate);
    goal.setUnlockGoal(entry.unlockGoal);
    goal.setUnlockLevel(entry.unlockLevel);
    // A goal that asks for nothing would finish, and pay, at once.
    goal.setHidden(requirements.empty() ? GoalHidden::Always : GoalHidden{entry.hidden});
    // Moved only now, since the test for an empty list above needs the requirements still in
    // place.
    goal.setRequirements(std::move(requirements));
    goal.setRewards(std::move(rewards));
    goal.setRemoteIcon(entry.remoteIconURL);
    goal.setLocalIcon(entry.localIconURL);
}

void mergeEntry(const CollectibleMessage& entry, Source)
{
    std::vector<CollectibleItem> items;
    for (const CollectibleItemMessage& item : entry.items)
        items.emplace_back(item.entryID, item.remoteIconURL, item.localIconURL, item.dropChance);

    CollectibleDescriptor& collection =
        entryOf(entry.entryID, &CollectiblesDB::insertCollectible, &CollectibleDescriptor::setID);
    collection.setName(entry.name);
    collection.setExperienceReward(entry.experienceAmount);
    collection.setCoinsReward(entry.reward);
    collection.setObjectReward(entry.rewardObject);
    collection.setDropAction(entry.dropAction);
    collection.setHidden(entry.hidden);
    collection.setItems(std::move(items));
}

void mergeEntry(const AchievementMessage& entry, Source)
{
    // Type, goals and rewards are all overwritten, so a player's level can change with the same
    // progress when the thresholds do.
    BadgeDescriptor& badge = entryOf(entry.entryID, &BadgesDB::insertBadge, &BadgeDescriptor::setBadgeID);
    badge.setName(entry.name);
    badge.setGoalType(BadgeGoalType{entry.goalType});
    badge.setGoalAmounts(entry.bronzeGoal, entry.silverGoal, entry.goldGoal);
    badge.setExperienceRewards(entry.bronzeExperience, entry.silverExperience, entry.goldExperience);
    badge.setGemsRewards(entry.bronzeGems, entry.silverGems, entry.goldGems);
    badge.setHidden(entry.hidden);
    badge.setRemoteIcon(entry.remoteIconURL);
    badge.setLocalIcon(entry.localIconURL);
}

void mergeEntry(const GiftMessage& entry, Source)
{
    // Assigns a whole new descriptor instead of single fields, so nothing of an earlier gift with
    // this id survives, and what the last argument sets goes back to false.
    entryOf(entry.entryID, &GiftsDB::insertGift, &GiftDescriptor::setGiftID) =
        GiftDescriptor(entry.entryID, GiftClass{entry.itemClass}, entry.itemID, entry.amount, entry.hidden, false);
}

void mergeEntry(const DailyBonusMessage& entry, Source)
{
    DailyBonusDescriptor& bonus = entryOf(entry.entryID, &DailyBonusDB::insertBonus, &DailyBonusDescriptor::setBonusID);
    bonus.setBonusType(DailyBonusType{entry.type});
    bonus.setItemID(entry.itemID);
    bonus.setChance(entry.chance);
    bonus.setHidden(entry.hidden);
}

void mergeTable(const auto& list, Source source)
{
    // Serves the messages that have an `items` list; the item's type picks the mergeEntry(). The
    // overloads below take the three messages without such a list, and as plain functions they are
    // preferred to this template.
    for (const auto& entry : list.items)
        mergeEntry(entry, source);
}

void mergeTable(const ExpandPricesMessage& prices, Source)
{
    // The steps carry no id: the first belongs to kFirstExpansionID, the second to the id after
    // it, and so on. The id advances even when an object is missing, so a gap does not shift the
    // prices of later steps.
    for (std::uint32_t id = kFirstExpansionID; const ExpandPrice& step : prices.steps) {
        if (ObjectDescriptor* expansion = ObjectsDB::sharedDB().findDescriptor(id++)) {
            expansion->setPrice(step.price, PriceType::Coins);
            expansion->setUnlockLevel(step.level);
        }
    }
}

void mergeTable(const GameBalanceMessage& balance, Source)
{
    GameParametersDB::sharedDB().setParameters(balance.parameters);
}

void mergeTable(const LevelExperienceMessage& levels, Source)
{
    LevelsManager::sharedManager().setExperienceLevels(levels.experiences);
}

template <class... Tables>
bool mergeOneOf(const ServerMessage& message, Source source)
{
    // Null means that the message is of another type, and the result tells the fold below whether
    // to go on.
    const auto mergeIf = [=](const auto* table) {
        if (table)
            mergeTable(*table, source);
        return table != nullptr;
    };
    // The || stops at the first type that fits. For an AchievementsMessage four types are tried in
    // vain, the fifth is merged and the rest are not asked.
    return (mergeIf(message.as<Tables>()) || ...);
}

} // namespace

void addBuiltInRows()
{
    for (int step = 0; step < int{kExpansionCount}; ++step) {
        ObjectDescriptor expansion;
        // Consecutive ids in step order, which mergeTable() for ExpandPricesMessage relies on to
        // match prices with steps.
        expansion.setID(kFirstExpansionID + step);
        expansion.setClass(ObjectClass::Expansion);
        expansion.setName(fmt::format("Expand to {}x{}", expansions::widthAfter(step), expansions::heightAfter(step)));
        // A placeholder; the price and the unlock level come with an ExpandPricesMessage.
        expansion.setPrice(0, PriceType::Coins);
        expansion.setLocalSkinImage("Interface/Design/Extension.png", RotationAngle::PlusY);
        ObjectsDB::sharedDB().insertObject(expansion);
    }

    // Level, cookings, coins, stars.
    DishExpLevelsDB::sharedDB().addExperienceLevel(1, 5, 500, 3);
    DishExpLevelsDB::sharedDB().addExperienceLevel(2, 15, 1000, 5);
    DishExpLevelsDB::sharedDB().addExperienceLevel(3, 45, 2000, 10);
}

bool merge(const ServerMessage& message, Source source)
{
    // Each type listed needs a mergeTable() that accepts it. A type that is not listed is not
    // merged, even if an overload for it exists.
    return mergeOneOf<ObjectsMessage, DishesMessage, GoalsMessage, CollectiblesMessage, AchievementsMessage,
                      GiftsMessage, DailyBonusesMessage, ExpandPricesMessage, GameBalanceMessage,
                      LevelExperienceMessage>(message, source);
}

} // namespace simmer::catalogue
