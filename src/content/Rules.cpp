// What the game takes for granted about its catalogue, beyond each row being well formed.
#include "content/Draft.h"

namespace simmer::content {
namespace {

using Type = GoalRequirementType;

constexpr std::string_view kTutorialDish = "Bacon & Eggs";
constexpr std::string_view kTutorialAppliance = "Stove";
constexpr std::string_view kTutorialDecoration = "Radio";
constexpr std::uint32_t kLastLevelWithUnlock = 25;
constexpr std::ptrdiff_t kDishesPerPage = 8;
constexpr std::ptrdiff_t kGiftsPerPage = 3;

// An object with an expiry date does not count as on offer, whatever the date, so a rule that
// relies on this does not lapse with time.
bool isOffered(const ObjectMessage& object)
{
    return !object.hidden && object.expirationDate == 0;
}

// Null when there is none; checkObjects reports that, and the other callers skip what depends on
// it. A decoration with the same name is passed over, as the class must fit too.
const Entry<ObjectMessage>* tutorialAppliance(const Draft& draft)
{
    return draft.objects.find(
        [](const auto& object) { return object.name == kTutorialAppliance && isAppliance(classOf(object)); });
}

// Null when the dish is absent or hidden. checkTutorialDish reports it, and the other callers make
// do without it.
const Entry<DishMessage>* tutorialDish(const Draft& draft)
{
    return draft.dishes.find([](const auto& dish) { return dish.name == kTutorialDish && !dish.hidden; });
}

bool cooks(const ObjectMessage& object, const DishMessage& dish)
{
    return applianceClassOf(classOf(object)) == ApplianceClass{dish.appliance};
}

/// Saved games hold ids, so one that has been released must stay what it was.
void checkReleasedIDs(Draft& draft)
{
    // The file holds plain lists of ids, except under "objects", where they are grouped by class
    // name so that a change of class can be noticed too.
    const Row released = draft.open("released.json");
    const auto check = [&](const std::string& name, const auto& table) {
        for (const Row& row : released[name].rows())
            draft.require(table.withID(row.number()), name + ".json",
                          fmt::format("id {} has been released: hide its row instead of deleting it", row.number()));
    };
    check("dishes", draft.dishes);
    check("goals", draft.goals);
    check("badges", draft.badges);
    check("collections", draft.collections);
    check("gifts", draft.gifts);
    check("bonuses", draft.bonuses);

    const Row classes = released["objects"];
    for (const std::string& name : classes.fieldNames()) {
        for (const Row& row : classes[name].rows()) {
            const auto* object = draft.objects.withID(row.number());
            draft.require(object, "objects.json",
                          fmt::format("id {} has been released: hide its row instead of deleting it", row.number()));
            if (object)
                object->row.require(nameOf(classOf(*object)) == name,
                                    "has been released as a {} and cannot change class", name);
        }
    }
}

void checkObjects(Draft& draft)
{
    const auto need = [&](const std::string& what, auto matches) {
        draft.require(draft.objects.find(matches), "objects.json", "needs " + what);
    };
    // The appliances share a tab of build mode; every other class fills at least a part of one.
    for (int number = 1; const std::string_view name : kClassNames) {
        // number keeps step with kClassNames from 1, so it must advance for the skipped classes
        // too; that is why it is raised here and not inside the condition.
        const ObjectClass wanted{number++};
        if (wanted != ObjectClass::Expansion && !isAppliance(wanted))
            need(fmt::format("a {} on offer at level 1", name), [=](const auto& object) {
                return classOf(object) == wanted && object.unlockLevel == 1 && isOffered(object);
            });
    }
    need("an object priced in gems", [](const auto& object) { return PriceType{object.priceType} == PriceType::Gems; });
    need("a golden object", [](const auto& object) { return object.options & kGoldenOption; });
    need("a hidden object, given only as a reward", [](const auto& object) { return object.hidden; });
    need("an object that expires", [](const auto& object) { return object.expirationDate != 0; });
    need(fmt::format("a floor decoration named \"{}\"", kTutorialDecoration), [](const auto& object) {
        return object.name == kTutorialDecoration && classOf(object) == ObjectClass::FloorDecoration;
    });
    // With these two and the free dish, whoever has sold and spent everything can start again.
    for (const ObjectClass wanted : {ObjectClass::Appliance1, ObjectClass::Counter})
        need(fmt::format("a free level-1 {}, for a player without coins", nameOf(wanted)), [=](const auto& object) {
            return classOf(object) == wanted && object.unlockLevel == 1 && isOffered(object) && object.price == 0;
        });
    draft.require(tutorialAppliance(draft), "objects.json",
                  fmt::format("needs an appliance named \"{}\"", kTutorialAppliance));
}

void checkTutorialDish(Draft& draft)
{
    const auto* dish = tutorialDish(draft);
    const auto* stove = tutorialAppliance(draft);
    draft.require(dish, "dishes.json", fmt::format("needs \"{}\" for the tutorial", kTutorialDish));
    if (!dish || !stove)
        return;
    // Counts visible level-1 dishes of the same appliance that cook as fast or faster, the price
    // deciding between equal times. Against 300 seconds and 20 coins, 300 and 10 counts but 300
    // and 30 does not. The dish itself and exact ties are counted, so the limit holds in whichever
    // order ties are shown.
    const auto mayComeFirst = [&](const DishMessage& other) {
        return !other.hidden && other.unlockLevel == 1 && other.appliance == dish->appliance &&
               std::tie(other.cookingTime, other.cookingPrice) <= std::tie(dish->cookingTime, dish->cookingPrice);
    };
    dish->row.require(dish->unlockLevel == 1 && cooks(*stove, *dish), "must be a level-1 dish of the {}",
                      kTutorialAppliance);
    dish->row.require(std::ranges::count_if(draft.dishes, mayComeFirst) <= kDishesPerPage,
                      "must be on the cookbook's first page");
    // levels[1] is where level 2 begins, and reaching it exactly is already too much. With a
    // single level there is nothing to reach.
    dish->row.require(draft.levels.size() < 2 || dish->experience < draft.levels[1],
                      "its experience must stay below level 2");
}

void checkDishes(Draft& draft)
{
    for (const auto& dish : draft.dishes) {
        // The appliance must be on offer no later than the dish: a level-5 dish fails if its only
        // appliance unlocks at level 6. Hidden dishes are exempt.
        const auto isInTime = [&](const auto& object) {
            return cooks(object, dish) && isOffered(object) && object.unlockLevel <= dish.unlockLevel;
        };
        dish.row.require(dish.hidden || draft.objects.find(isInTime), "its appliance must be on offer by level {}",
                         dish.unlockLevel);
    }
    const auto* stove = tutorialAppliance(draft);
    // Dereferences stove, so it may run only behind the null test in the next statement, whose ||
    // skips the search when there is no stove.
    const auto isFree = [&](const auto& dish) {
        return !dish.hidden && dish.unlockLevel == 1 && dish.cookingPrice == 0 && cooks(*stove, dish);
    };
    draft.require(!stove || draft.dishes.find(isFree), "dishes.json",
                  "needs a free level-1 dish on the stove, for a player without coins");
    checkTutorialDish(draft);
}

void checkLevels(Draft& draft)
{
    for (std::uint32_t level = 2; level <= kLastLevelWithUnlock; ++level) {
        const auto unlocks = [=](const auto& entry) { return !entry.hidden && entry.unlockLevel == level; };
        draft.require(draft.objects.find(unlocks) || draft.dishes.find(unlocks), "levels.json",
                      fmt::format("no object or dish unlocks at level {}", level));
    }
}

/// These need other players, an account or an app store.
bool isNotForChildren(const GoalRequirementMessage& requirement)
{
    constexpr std::array kTypes{Type::FriendAdded, Type::AppInstalled,  Type::UserRegistered, Type::AppRated,
                                Type::TipsGiven,   Type::TipsCollected, Type::GiftSent};
    return std::ranges::count(kTypes, Type{requirement.type}) > 0;
}

/// Whether `requirement` asks to own objects such as this one.
bool asksToOwn(const GoalRequirementMessage& requirement, const ObjectMessage& object)
{
    // For a kind, the requirement holds an ObjectKind and any object of that kind counts; for an
    // item it holds one object's id. Other types give false, purchases included.
    if (Type{requirement.type} == Type::KindOwned)
        return kindOf(classOf(object)) == ObjectKind{requirement.requirement};
    return Type{requirement.type} == Type::ItemOwned && object.entryID == requirement.requirement;
}

// Ownership is judged by counting the objects placed at the start. The remaining types match no
// object, and as an amount is at least 1, a count of 0 does not meet them. Each placement must
// name an object in the table, because the lookup is dereferenced untested.
bool isMetAtStart(const GoalRequirementMessage& requirement, const Draft& draft)
{
    if (Type{requirement.type} == Type::LevelReached)
        return requirement.amount <= draft.start.restaurant.header.level;
    const auto counts = [&](const Placement& placed) {
        return asksToOwn(requirement, *draft.objects.withID(placed.objectID));
    };
    return std::ranges::count_if(draft.start.objects, counts) >= requirement.amount;
}

bool asksToOwnCoverings(const GoalRequirementMessage& requirement, const Draft& draft)
{
    // Tried on the wallpapers and floor tiles in the table, so it catches a requirement that names
    // one by id as well as one that names their kind.
    return draft.objects.find([&](const auto& object) {
        return (classOf(object) == ObjectClass::Wallpaper || classOf(object) == ObjectClass::FloorTile) &&
               asksToOwn(requirement, object);
    });
}

void checkPrerequisites(const Entry<GoalMessage>& goal, const Draft& draft)
{
    // Ids start at 1, so an unlockGoal of 0 finds nothing and a goal without a prerequisite leaves
    // here.
    const auto* before = draft.goals.withID(goal.unlockGoal);
    if (!before)
        return;
    // A goal offered to everyone would stay shut for a player who is not offered the one before
    // it. Goals that are themselves hidden or kept from children are not held to this.
    const bool isOrdinary = GoalHidden{goal.hidden} == GoalHidden::No;
    goal.row.require(!isOrdinary || GoalHidden{before->hidden} == GoalHidden::No,
                     "comes after a goal that not every player is offered");
    goal.row.require(std::ranges::count(draft.dailyGoals, before->entryID) == 0, "cannot come after the daily goal");
    // Follows the chain back for as many steps as there are goals. Without a circle it runs out in
    // time: with three goals, A after B after C starts at B, moves to C, then to null. A goal
    // still in hand at the end means a circle, even if this goal merely leads into it.
    for (std::size_t steps = 0; before && steps < draft.goals.size(); ++steps)
        before = draft.goals.withID(before->unlockGoal);
    goal.row.require(!before, "its prerequisites go round in a circle");
}

void checkGoal(const Entry<GoalMessage>& goal, const Draft& draft)
{
    const auto& requirements = goal.requirements;
    goal.row.require(GoalHidden{goal.hidden} != GoalHidden::No || std::ranges::none_of(requirements, isNotForChildren),
                     "asks for what a child cannot do, so it must be \"notForChildren\"");
    goal.row.require(
        std::ranges::none_of(requirements, [&](const auto& each) { return asksToOwnCoverings(each, draft); }),
        "cannot ask to own wallpaper or floor tiles, which do not count once laid");
    // One requirement that is still unmet is enough to pass; only a goal whose requirements are
    // all met is refused.
    goal.row.require(!std::ranges::all_of(requirements, [&](const auto& each) { return isMetAtStart(each, draft); }),
                     "is already met by the starting restaurant");
    checkPrerequisites(goal, draft);
}

void checkGoals(Draft& draft)
{
    for (const auto& goal : draft.goals)
        checkGoal(goal, draft);
    const auto isOpenAtStart = [](const auto& goal) {
        return goal.unlockLevel == 1 && goal.unlockGoal == 0 && goal.expirationDate == 0 &&
               GoalHidden{goal.hidden} == GoalHidden::No;
    };
    draft.require(draft.goals.find(isOpenAtStart), "goals.json", "needs a goal that is open at level 1");
    draft.require(draft.dailyGoals.size() == 1, "goals.json", "needs exactly one daily goal");
    // Runs for however many daily goals there are, so a wrong count does not hide a wrong
    // requirement. The ids were collected from this same table.
    for (const std::uint32_t id : draft.dailyGoals) {
        const auto& goal = *draft.goals.withID(id);
        const auto isDish = [](const auto& requirement) { return Type{requirement.type} == Type::DishServed; };
        goal.row.require(std::ranges::all_of(goal.requirements, isDish), "the daily goal asks only for dishes");
    }
}

/// The tutorial pays for one dish, may finish it with a gem, and serves it.
std::uint32_t reachedInTutorial(BadgeGoalType counter, const Draft& draft)
{
    // Gives the count that the tutorial alone can bring about: the dish's price for coins spent, 1
    // for gems spent and dishes cooked, 0 for the rest.
    if (counter == BadgeGoalType::CoinsSpent)
        return tutorialDish(draft) ? tutorialDish(draft)->cookingPrice : 0;
    return counter == BadgeGoalType::GemsSpent || counter == BadgeGoalType::DishesCooked ? 1 : 0;
}

void checkBadges(Draft& draft)
{
    // The amount must exceed what the tutorial yields: with a dish of 20 coins, bronze for coins
    // spent starts at 21, and for dishes cooked at 2. Hidden badges are checked too.
    for (const auto& badge : draft.badges)
        badge.row.require(badge.bronzeGoal > reachedInTutorial(BadgeGoalType{badge.goalType}, draft),
                          "bronze must be out of the tutorial's reach");
    // counter follows kCounterNames from 1, matching the goalType that oneOf stored. Hidden badges
    // are not counted, so one may share a counter with the visible badge.
    for (std::uint8_t counter = 1; const std::string_view name : kCounterNames) {
        const auto follows = [&](const auto& badge) { return !badge.hidden && badge.goalType == counter; };
        draft.require(std::ranges::count_if(draft.badges, follows) == 1, "badges.json",
                      fmt::format("needs exactly one badge that counts {}", name));
        ++counter;
    }
}

void checkCollections(const Draft& draft)
{
    // One set for all collections, as an item id must be unique among them and not just within its
    // own.
    std::set<std::uint32_t> itemIDs;
    for (const auto& collection : draft.collections) {
        collection.row.require(collection.dropAction != 0, "needs an occasion to drop on");
        for (const CollectibleItemMessage& item : collection.items)
            collection.row.require(itemIDs.insert(item.entryID).second, "item id {} is used twice", item.entryID);
    }
}

void checkGiftsAndPrizes(Draft& draft)
{
    const auto giftsOf = [&](GiftClass wanted) {
        return std::ranges::count_if(
            draft.gifts, [=](const auto& gift) { return !gift.hidden && GiftClass{gift.itemClass} == wanted; });
    };
    const auto dishes = giftsOf(GiftClass::Dish);
    const auto objects = giftsOf(GiftClass::Object);
    // A second page takes four gifts or more: one dish and two objects are too few, two of each
    // are enough. Hidden gifts do not count.
    draft.require(dishes > 0 && objects > 0 && dishes + objects > kGiftsPerPage, "gifts.json",
                  "needs dishes and objects, enough for two pages");

    const auto isCoins = [](const auto& bonus) {
        return !bonus.hidden && DailyBonusType{bonus.type} == DailyBonusType::Coins;
    };
    draft.require(draft.bonuses.find(isCoins), "bonuses.json", "needs a coin prize");

    const auto gems = draft.balance.find("GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK");
    // The entry must be a whole number: written as 3.0 it would be stored as type 'F' and fail the
    // comparison.
    draft.require(gems != draft.balance.end() && gems->second == ValuePair('I', 3), "balance.json",
                  "GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK: must be 3, as the login dialog promises");
}

void checkStart(Draft& draft)
{
    const PlayerRecordHeader& start = draft.start.restaurant.header;
    draft.require(start.level == 1 && start.restaurantWidth == kStartingWidth &&
                      start.restaurantHeight == kStartingHeight,
                  kStartFile, "must be 7 x 9 and of level 1, where expansions and goals count from");
    const auto* dish = tutorialDish(draft);
    // A missing dish is passed over here, since checkTutorialDish reports it.
    draft.require(!dish || (start.coins >= dish->cookingPrice && start.gems > 0), kStartFile,
                  "needs the coins and the gem that the tutorial spends");

    // Looks at what stands in the starting restaurant, not at the whole catalogue. As in
    // isMetAtStart, each placement must name a known object.
    const auto need = [&](std::string_view what, auto matches) {
        const auto isPlaced = [&](const Placement& placed) { return matches(*draft.objects.withID(placed.objectID)); };
        draft.require(std::ranges::any_of(draft.start.objects, isPlaced), kStartFile,
                      fmt::format("needs a {} for the tutorial", what));
    };
    for (const std::string_view name : {kTutorialAppliance, kTutorialDecoration})
        need(name, [=](const auto& object) { return object.name == name; });
    for (const ObjectClass wanted : {ObjectClass::Counter, ObjectClass::Table, ObjectClass::Chair})
        need(nameOf(wanted), [=](const auto& object) { return classOf(object) == wanted; });
}

} // namespace

// Expects the tables to be filled, since the checks look entries up across them. No check stops
// the next, so one run gathers the problems of them all; a check must therefore guard against
// entries that an earlier one found missing.
void checkRules(Draft& draft)
{
    checkReleasedIDs(draft);
    checkObjects(draft);
    checkDishes(draft);
    checkLevels(draft);
    checkGoals(draft);
    checkBadges(draft);
    checkCollections(draft);
    checkGiftsAndPrizes(draft);
    checkStart(draft);
}

} // namespace simmer::content
