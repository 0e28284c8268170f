/*
 * Runs the crowd frame by frame: a timer brings a customer in through a random door, then each
 * customer takes one step of its visit through visit::advance and is either placed on screen or,
 * when that returns false, dropped from the list and the scene. Cashiers are made on demand, one
 * for each desk, and kept as pairs of desk and avatar. A layout change sends walking customers on
 * new routes and discards the cashiers. The visit steps use the current player without a check, so
 * update() must not reach them while there is none.
 */
#include "simulation/customers/CharactersController.h"

#include "base/Log.h"
#include "base/TimeUnits.h"
#include "model/Player.h"
#include "platform/Analytics.h"
#include "simulation/Lottery.h"
#include "simulation/WorldController.h"
#include "simulation/customers/Visit.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/Door.h"

namespace simmer {

namespace {

// Seconds. The spawn delay is a minute divided by the visitor limit, so with a limit of at least 1
// it is 60 at most and a timer set to this value is past it.
constexpr float kLongerThanAnySpawnDelay = 3600;

WorldController& world()
{
    return WorldController::sharedController();
}

void place(Character& customer)
{
    customer.setPosition(grid::footOf(customer.getLocation()) + customer.getOffset());
    // In front of whatever stands on either tile of its step, such as its chair.
    customer.setZ(std::max(grid::standingZ(customer.getPreviousLocation()), grid::standingZ(customer.getLocation())) +
                  1);
}

void removeCharacter(Character& customer)
{
    customer.ReleaseAll();
    customer.removeFromParent();
}

// A stuck customer does not count as walking; visit::advance lets it look for a door again by
// itself.
bool isWalkingTo(const Character& customer, CharacterGoal goal)
{
    return customer.getState() == CharacterState::Walking && customer.getGoal() == goal;
}

} // namespace

CharactersController& CharactersController::sharedController()
{
    return immortal<CharactersController>();
}

CharactersController::CharactersController()
{
    init();
}

void CharactersController::init()
{
    // Clearing first lets a later call replace the result. Looks are numbered from 1 and probed
    // until one has no eating frames, so a gap ends the count: with looks 1, 2 and 4, only the
    // first two are used.
    looks_.clear();
    for (auto frames = Character::countFrames(1); frames.eat > 0; frames = Character::countFrames(looks_.size() + 1))
        looks_.push_back(frames);
    if (looks_.empty())
        Analytics::getInstance().LogEvent(Analytics::AnalyticsErrorEvent, "Empty list of characters!");
}

void CharactersController::update(float dt)
{
    if (designMode_ || !world().getCurrentPlayer())
        return;
    // Spawning goes first, so that a newcomer is advanced and placed within the same frame.
    updateSpawning(dt);
    for (std::size_t i = 0; i < customers_.size();) {
        // This reference keeps the customer alive past the erase below, until it has released its
        // table and left the scene.
        const Ref<Character> customer = customers_[i];
        if (visit::advance(*customer)) {
            place(*customer);
            ++i;
        } else {
            customers_.erase(customers_.begin() + i);
            removeCharacter(*customer);
        }
    }
}

void CharactersController::resetSpawnDelay()
{
    spawnTimer_ = kLongerThanAnySpawnDelay;
}

void CharactersController::updateSpawning(float dt)
{
    spawnTimer_ += dt;
    if (looks_.empty() || spawnTimer_ < kSecondsPerMinute / world().getMaxVisitorsForRestaurant())
        return;
    // Restarted before a door is tried, so a failed attempt also waits a full delay. With a limit
    // of 12 visitors that is 60 / 12 = 5 seconds.
    spawnTimer_ = 0;
    for (auto doors = world().getAllDoors(); !doors.empty();) {
        const Tile tile = drawFrom(doors)->getFloorTile();
        if (!world().isTileEmpty(tile.x, tile.y))
            continue;
        if (auto [desk, path] = visit::getPathToCashbox(tile); desk)
            return spawn(std::move(path), desk);
        logLine("[CharacterController] No path!");
    }
}

void CharactersController::spawn(Path path, Cashbox* desk)
{
    const std::size_t look = randomBelow(looks_.size());
    const auto customer = Character::create(unsigned(look + 1), looks_[look]);
    // Has to precede walkTo, which takes the path over.
    customer->setLocation(path.front());
    customer->walkTo(std::move(path));
    customer->setSelectedCashbox(desk);
    if (fastEatersLeft_ > 0) {
        --fastEatersLeft_;
        customer->setFastEating(true);
    }
    if (Node* room = world().getNodesAnchor())
        room->addChild(customer);
    customers_.push_back(customer);
}

void CharactersController::clear()
{
    for (const auto& customer : std::exchange(customers_, {})) {
        // Payment needs the table and its dish, so it comes before the removal releases them.
        visit::payAtOnce(*customer);
        removeCharacter(*customer);
    }
    removeAllCashiers();
    spawnTimer_ = 0;
}

void CharactersController::updatePaths()
{
    // This comes before the cashiers go, since a desk without one attracts nobody.
    for (const auto& customer : customers_) {
        if (!isWalkingTo(*customer, CharacterGoal::GoToCashbox))
            continue;
        // When no desk can be reached, the customer keeps its old desk and path.
        if (auto [desk, path] = visit::getPathToCashbox(customer->getLocation()); desk) {
            customer->setSelectedCashbox(desk);
            customer->walkTo(std::move(path));
        }
    }
    removeAllCashiers();
    for (const auto& customer : customers_)
        if (isWalkingTo(*customer, CharacterGoal::Leave))
            visit::leaveRestaurant(*customer);
}

bool CharactersController::hasCharactersAtPoint(int x, int y) const
{
    return std::ranges::any_of(customers_, [tile = Tile{x, y}](const auto& customer) {
        return customer->getLocation() == tile || customer->getPreviousLocation() == tile;
    });
}

bool CharactersController::hasCashiersAtPoint(int x, int y) const
{
    return std::ranges::count(getCashierTiles(), Tile{x, y}) > 0;
}

std::vector<Tile> CharactersController::getCashierTiles() const
{
    std::vector<Tile> tiles;
    for (const Cashier& cashier : cashiers_)
        if (cashier.avatar->isVisible())
            tiles.push_back(cashier.avatar->getLocation());
    return tiles;
}

Avatar* CharactersController::avatarForCashbox(Cashbox* desk)
{
    const Player* player = world().getCurrentPlayer();
    Node* room = world().getNodesAnchor();
    if (designMode_ || !player || !room)
        return nullptr;
    const auto known = std::ranges::find(cashiers_, desk, [](const Cashier& cashier) { return cashier.desk.get(); });
    if (known != cashiers_.end()) {
        if (known->avatar->getAvatarID() == player->getAvatarID())
            return known->avatar;
        // The old entry goes before a new one is added, so that a desk has one cashier at a time.
        removeAvatar(known->avatar);
    }
    const auto avatar = Avatar::create(player->getAvatarID());
    cashiers_.push_back({desk, avatar});
    desk->setAvatar(avatar);
    room->addChild(avatar);
    return avatar;
}

void CharactersController::removeAvatar(Avatar* avatar)
{
    const auto found =
        std::ranges::find(cashiers_, avatar, [](const Cashier& cashier) { return cashier.avatar.get(); });
    if (found == cashiers_.end())
        return;
    if (found->desk)
        found->desk->setAvatar(nullptr);
    // The list may hold the last reference, so the avatar leaves the scene before its entry is
    // erased.
    avatar->removeFromParent();
    cashiers_.erase(found);
}

void CharactersController::removeAllCashiers()
{
    while (!cashiers_.empty())
        removeAvatar(cashiers_.back().avatar);
}

} // namespace simmer
