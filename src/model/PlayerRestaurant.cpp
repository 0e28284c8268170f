// The part of Player that is the room: its walls and floor, what stands in it, and what arrives there.
#include "model/Player.h"

#include "base/Random.h"
#include "base/Saturate.h"
#include "model/catalogue/ObjectsDB.h"
#include "simulation/objects/Counter.h"
#include "simulation/objects/LocationObject.h"

#include <algorithm>
#include <map>

namespace simmer {
namespace {

constexpr std::uint32_t kStartingApplianceSlots = 2;
constexpr std::uint32_t kLevelsPerApplianceSlot = 5;

using CountersByDish = std::map<std::uint32_t, std::vector<Counter*>>;

// Empty counters are left out, so each group has at least one counter. hasAvailableCounter()
// relies on the first, mergeLargestGroup() on the second.
CountersByDish groupByDish(const std::vector<Counter*>& counters)
{
    CountersByDish groups;
    for (Counter* counter : counters)
        if (const DishHandle dish = counter->getStoredDish())
            groups[dish->getID()].push_back(counter);
    return groups;
}

void mergeLargestGroup(const CountersByDish& groups)
{
    // Among groups of equal size the lowest dish id wins, as the map is ordered by id and the
    // first maximum is returned. A largest group of one counter leaves everything as it is.
    const auto largest = std::ranges::max_element(groups, {}, [](const auto& group) { return group.second.size(); });
    if (largest == groups.end())
        return;
    Counter* first = largest->second.front();
    for (Counter* other : std::span(largest->second).subspan(1)) {
        // The dish and its amount must be handed over before clear() empties the counter they are
        // read from.
        first->store(other->getStoredDish(), other->getStoredAmount());
        other->clear();
    }
}

// A null dish finds the first empty counter, since an empty counter's stored dish is null too.
Counter* counterHolding(const std::vector<Counter*>& counters, const DishHandle& dish)
{
    const auto found = std::ranges::find(counters, dish, &Counter::getStoredDish);
    return found == counters.end() ? nullptr : *found;
}

bool isValid(const GiftHandle& gift)
{
    // A null gift is treated as class None and so refused by the default case.
    switch (gift ? gift->getGiftClass() : GiftClass::None) {
    case GiftClass::Dish:
        return DishesDB::sharedDB().findDescriptor(gift->getItemID()) != nullptr;
    case GiftClass::Object:
        // The amount is bounded because applyGift() adds one inventory entry for each copy.
        return ObjectsDB::sharedDB().findDescriptor(gift->getItemID()) && gift->getAmount() <= kMostCopiesInGift;
    default:
        return false;
    }
}

} // namespace

void Player::setRestaurantSize(int width, int height)
{
    // These bounds keep hasWallSlot() and hasFloorCell() from admitting an index outside the
    // arrays.
    width_ = std::clamp(width, 0, kGridWidth);
    height_ = std::clamp(height, 0, kGridHeight);
}

bool Player::hasWallSlot(int x, int y) const
{
    // One coordinate must be non-negative, as it becomes the index; both negative is no slot. With
    // a height of 9, (-1, 8) passes and (-1, 9) does not. Index 0 passes even at size 0, where the
    // arrays still have a place for it.
    return (x >= 0 || y >= 0) && (x <= 0 || x < width_) && (y <= 0 || y < height_);
}

bool Player::hasFloorCell(int x, int y) const
{
    return x >= 0 && x < width_ && y >= 0 && y < height_;
}

std::uint32_t Player::getWallpaper(int x, int y) const
{
    if (!hasWallSlot(x, y))
        return 0;
    // A negative x means the left wall, and hasWallSlot() has then made sure that y is not
    // negative.
    return x < 0 ? leftWall_[y] : rightWall_[x];
}

void Player::setWallpaper(int x, int y, std::uint32_t objectID)
{
    if (hasWallSlot(x, y))
        (x < 0 ? leftWall_[y] : rightWall_[x]) = objectID;
}

std::uint32_t Player::getFloorTile(int x, int y) const
{
    return hasFloorCell(x, y) ? floor_[x][y] : 0;
}

void Player::setFloorTile(int x, int y, std::uint32_t objectID)
{
    if (hasFloorCell(x, y))
        floor_[x][y] = objectID;
}

LocationObject* Player::getObjectAtIndex(std::size_t index) const
{
    return index < objects_.size() ? objects_[index].get() : nullptr;
}

void Player::addObject(LocationObject* object)
{
    // Null is kept out because the loops over the placed objects use each one without a test.
    if (object)
        objects_.emplace_back(object);
}

void Player::removeObject(LocationObject* object)
{
    const auto placed = std::ranges::find(objects_, object, &Ref<LocationObject>::get);
    if (placed == objects_.end())
        return;
    // Must come before the erase: the list may hold the last reference, and the object could
    // otherwise be destroyed while its own code is still running.
    keepForFrame(*placed);
    objects_.erase(placed);
}

std::vector<LocationObject*> Player::objectsOfKind(ObjectKind kind) const
{
    std::vector<LocationObject*> found;
    // The kind comes from the object's catalogue entry, so a changed entry changes what counts as
    // an appliance or a table.
    for (LocationObject* object : objects_)
        if (kindOf(object->getDescriptor()->getClass()) == kind)
            found.push_back(object);
    return found;
}

std::uint32_t Player::getAppliancesCount() const
{
    return static_cast<std::uint32_t>(objectsOfKind(ObjectKind::Appliances).size());
}

std::uint32_t Player::getMaxAppliances() const
{
    // Whole division gives one slot for every five levels: level 12 has 2 + 12 / 5 = 4, before the
    // extra ones are added.
    std::uint32_t slots = kStartingApplianceSlots + level_ / kLevelsPerApplianceSlot;
    addSaturating(slots, extraAppliances_);
    return slots;
}

void Player::addExtraAppliance()
{
    addSaturating(extraAppliances_, 1);
}

bool Player::takeStoredItem(std::uint32_t objectID)
{
    const auto copy = std::ranges::find(inventory_, objectID);
    if (copy == inventory_.end())
        return false;
    // Removes one copy, the earliest stored: taking 7 from 7, 4, 7 leaves 4, 7.
    inventory_.erase(copy);
    return true;
}

std::uint32_t Player::getStoredAmount(std::uint32_t objectID) const
{
    return static_cast<std::uint32_t>(std::ranges::count(inventory_, objectID));
}

void Player::consumeTips(PlayerTips tips)
{
    // Matched by tile, not by entry id. If several tips lie on one tile, a call removes only the
    // first.
    const auto lying =
        std::ranges::find_if(tips_, [&](const PlayerTips& each) { return each.liesAt(tips.getX(), tips.getY()); });
    if (lying != tips_.end())
        tips_.erase(lying);
}

const PlayerTips* Player::getTipsAtTable(const LocationObject* table) const
{
    // A null table matches no tips, so the result is null.
    const auto lying = std::ranges::find_if(
        tips_, [=](const PlayerTips& each) { return table && each.liesAt(table->getX(), table->getY()); });
    return lying == tips_.end() ? nullptr : &*lying;
}

const PlayerTips* Player::findTips(std::uint32_t entryID) const
{
    const auto found = std::ranges::find(tips_, entryID, &PlayerTips::getEntryID);
    return found == tips_.end() ? nullptr : &*found;
}

LocationObject* Player::getTableWithoutTips() const
{
    auto tables = objectsOfKind(ObjectKind::Tables);
    std::erase_if(tables,
                  [this](LocationObject* table) { return hasTipsAtTable(table) || table->isShortTimeProgress(); });
    // The empty case is settled first, so randomBelow() is not asked for a number below 0.
    return tables.empty() ? nullptr : tables[randomBelow(tables.size())];
}

std::vector<Counter*> Player::getAllCounters() const
{
    // By the kind of node, which stays what it is even if an update gives its catalogue entry another class.
    std::vector<Counter*> counters;
    for (LocationObject* object : objects_)
        if (auto* counter = dynamic_cast<Counter*>(object))
            counters.push_back(counter);
    return counters;
}

Counter* Player::getEmptyCounter() const
{
    return counterHolding(getAllCounters(), nullptr);
}

bool Player::hasAvailableCounter(const DishHandle& dish) const
{
    const auto counters = getAllCounters();
    // The numbers differ when a counter is empty or when two hold the same dish and could be
    // merged. Soup, soup and pie make 2 groups on 3 counters, so there is room; three different
    // dishes make 3 on 3, so there is none. Without counters both are 0, which also means no room.
    return counterHolding(counters, dish) || groupByDish(counters).size() != counters.size();
}

Counter* Player::getAvailableCounter(const DishHandle& dish)
{
    const auto counters = getAllCounters();
    if (Counter* holder = counterHolding(counters, dish))
        return holder;
    // Merging frees counters: with soup, soup and pie, the second soup counter is emptied and
    // returned. If all are full with different dishes nothing is freed, and the result is null.
    // This changes the counters, so hasAvailableCounter() is the one to use for a mere question.
    mergeLargestGroup(groupByDish(counters));
    return getEmptyCounter();
}

bool Player::canApplyGift(const GiftHandle& gift, std::string* error) const
{
    const auto refuse = [=](const char* reason) {
        // The reason is written only on refusal; on success the caller's string keeps its old
        // content.
        if (error)
            *error = reason;
        return false;
    };
    if (!isValid(gift))
        return refuse("Invalid gift.");
    // Only a dish needs a counter. Objects go to the inventory, which has no limit here.
    if (gift->getGiftClass() == GiftClass::Dish &&
        !hasAvailableCounter(DishesDB::sharedDB().findDescriptor(gift->getItemID())))
        return refuse("Your restaurant doesn't have an empty counter. Buy a counter to server your food now?");
    return true;
}

void Player::applyGift(const GiftHandle& gift)
{
    // Validity is tested again, so a bad gift changes nothing even if canApplyGift() was not
    // asked.
    if (!isValid(gift))
        return;
    if (gift->getGiftClass() == GiftClass::Object) {
        // An amount of 3 of object 40 appends 40, 40, 40, the form that takeStoredItem() and
        // getStoredAmount() expect.
        inventory_.insert(inventory_.end(), gift->getAmount(), gift->getItemID());
        return;
    }
    const DishHandle dish = DishesDB::sharedDB().findDescriptor(gift->getItemID());
    // Without a free counter the dish is not stored, so callers should ask canApplyGift() first.
    if (Counter* counter = getAvailableCounter(dish))
        counter->store(dish, gift->getAmount());
}

} // namespace simmer
