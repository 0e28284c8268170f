/*
 * Puts one player's restaurant at a time into the scene and finds what stands on a tile or hangs
 * on a wall. Both setPlayer overloads lead to show, which takes the old room down, switches
 * players and places the new one's objects. The list of objects belongs to the shown player, while
 * index_ looks them up by place and has to follow each move and removal. Placing needs the world
 * node, so a player shown before setNodesAnchor has given one is placed when it does.
 */
#include "simulation/WorldController.h"

#include "engine/Events.h"
#include "model/Player.h"
#include "platform/Crashlytics.h"
#include "protocol/messages/PlayerMessages.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/LocationObjectsFactory.h"

namespace simmer {

namespace {

// The index is sized by the grid's constants, so a player's grid of another size must not compile.
static_assert(grid::kColumns == Player::kGridWidth && grid::kRows == Player::kGridHeight);

// Null until sharedController is first called and again after shutdown. It is returned by
// reference so that both can change it.
std::unique_ptr<WorldController>& instance()
{
    return immortal<std::unique_ptr<WorldController>>();
}

} // namespace

WorldController& WorldController::sharedController()
{
    if (!instance())
        instance() = std::make_unique<WorldController>();
    return *instance();
}

// Asks without creating the controller, which sharedController would do.
bool WorldController::isInitialized()
{
    return instance() != nullptr;
}

void WorldController::shutdown()
{
    // Customers who are eating pay as they go, so they must go while there is still a player.
    CharactersController::sharedController().clear();
    Player::shutdown();
    instance().reset();
}

WorldController::WorldController() = default;
WorldController::~WorldController() = default;

void WorldController::setPlayer(Player* player)
{
    // A visited player who is shown again has to be handed over with their ownership, or show
    // would destroy them on replacing visited_. For any other player the null pointer lets the
    // visited one go.
    show(player, player == visited_.get() ? std::move(visited_) : nullptr);
}

void WorldController::setPlayer(std::unique_ptr<Player> visited)
{
    // Taken before the move, which leaves visited empty.
    Player* player = visited.get();
    show(player, std::move(visited));
}

void WorldController::setCurrentPlayer(const ServerMessage* message)
{
    const auto* playerMessage = messageAs<PlayerMessage>(message);
    if (!playerMessage) {
        Crashlytics::log("SetCurrentPlayer failed, invalid message");
        return;
    }
    DataBuffer record = playerMessage->getPlayerData();
    auto player = std::make_unique<Player>(record);
    Crashlytics::setUserID(player->getChefID());

    takeRoomDown();
    Player::setCurrentPlayer(std::move(player));
    setPlayer(Player::getCurrentPlayer());
}

bool WorldController::isOurRestaurant() const
{
    return shown_ && shown_->isCurrent();
}

void WorldController::show(Player* player, std::unique_ptr<Player> visited)
{
    // Must come first: the old objects are reached through shown_, and assigning visited_ destroys
    // a player it still owns.
    takeRoomDown();
    visited_ = std::move(visited);
    shown_ = player;
    Crashlytics::setBool("SetPlayer not NULL", player != nullptr);
    if (!player)
        return;
    Crashlytics::setUserID(player->getChefID());
    placeAllObjects();
    buildLocation();
    // Sent last, so that listeners find the room complete. Showing no player sends nothing.
    events::dispatch(kCurrentPlayerChangedEvent);
}

void WorldController::takeRoomDown()
{
    // Our own furniture comes back after a visit, and must not come back faint.
    setGhostMode(false);
    // The objects leave the scene but stay in their player's list, ready to be placed again.
    for (const auto& object : objects())
        object->removeFromParent();
    index_.clear();
    for (const Weak<Node>& surface : surfaces_)
        if (surface)
            surface->removeFromParent();
    surfaces_.clear();
}

void WorldController::setNodesAnchor(Node* node)
{
    worldNode_ = node;
    if (!shown_)
        return;
    placeAllObjects();
    buildLocation();
}

void WorldController::setTreesNode(Node* node)
{
    treesNode_ = node;
    updateTrees();
}

void WorldController::update(float dt)
{
    // By index, since an update may open a dialog or send an event that changes the list.
    for (std::size_t i = 0; i < objects().size(); ++i)
        objects()[i]->update(dt);
}

// Empty when no player is shown, so callers can loop without a check.
std::span<const Ref<LocationObject>> WorldController::objects() const
{
    return shown_ ? shown_->getObjects() : std::span<const Ref<LocationObject>>();
}

// Capped because a record may name any size: a width of 40 counts as 23. Without a player it is 0,
// which puts every place outside.
int WorldController::width() const
{
    return shown_ ? std::min(shown_->getRestaurantWidth(), grid::kColumns) : 0;
}

int WorldController::height() const
{
    return shown_ ? std::min(shown_->getRestaurantHeight(), grid::kRows) : 0;
}

// Wall slots count as inside, so in a room of 10 by 10 both (-1, 4) and (4, -1) pass, but (-1, -1)
// does not.
bool WorldController::isInside(Tile place) const
{
    return (place.x >= 0 || place.y >= 0) && place.x < width() && place.y < height();
}

LocationObject* WorldController::placeObject(const ObjectDescriptor* descriptor, int x, int y, bool keepAngle)
{
    const auto object = LocationObjectsFactory::sharedFactory().objectFromDescriptor(descriptor);
    placeObject(object, x, y, keepAngle);
    return object;
}

void WorldController::placeObject(LocationObject* object, int x, int y, bool keepAngle)
{
    if (!object || !shown_)
        return;
    shown_->addObject(object);
    placeObjectInternal(*object, {x, y}, keepAngle);
}

void WorldController::placeAllObjects()
{
    // Angles are kept, since a chair placed before its table would find nothing to turn to.
    for (const auto& object : objects())
        placeObjectInternal(*object, object->getLocation(), true);
}

void WorldController::placeObjectInternal(LocationObject& object, Tile place, bool keepAngle)
{
    if (!worldNode_)
        return;
    // The location is set before alignObject, which reads it to choose the wall or to look for a
    // table.
    object.setLocation(place.x, place.y);
    worldNode_->addChild(&object);
    alignObject(&object, keepAngle);
    object.setUpEffects();
    settle(object);
}

// Changes the index alone, not the object's location or node. Call it while the object still
// reports its old place, since unindex clears the slot found there; after setLocation the old slot
// would stay taken. A place outside the room changes nothing.
void WorldController::moveObject(LocationObject* object, int x, int y)
{
    if (!isInside({x, y}))
        return;
    unindex(*object);
    index_.set({x, y}, object);
}

void WorldController::removeObject(LocationObject* object)
{
    unindex(*object);
    if (shown_)
        shown_->removeObject(object);
    object->removeFromParent();
}

void WorldController::unindex(const LocationObject& object)
{
    // Another object may hold the slot by now, and its entry must survive.
    if (index_.get(object.getLocation()) == &object)
        index_.set(object.getLocation(), nullptr);
}

void WorldController::alignObject(LocationObject* object, bool keepAngle)
{
    using enum RotationAngle;
    if (object->hangsOnWall()) {
        // The wall decides the angle, whatever keepAngle says.
        object->setAngle(object->getX() < 0 ? MinusX : MinusY);
    } else if (object->getObjectClass() == ObjectClass::Chair && !keepAngle) {
        // The first table in this order wins. A chair at (4, 4) with a table at (5, 4) tries (4,
        // 5) for PlusY, then finds it for PlusX. With no table beside it the chair keeps its
        // angle.
        for (RotationAngle facing : {PlusY, PlusX, MinusY, MinusX}) {
            const Tile ahead = object->getLocation() + grid::stepToward(facing);
            const LocationObject* neighbour = getObjectAtTile(ahead.x, ahead.y);
            if (neighbour && neighbour->getObjectClass() == ObjectClass::Table)
                return object->setAngle(facing);
        }
    }
}

bool WorldController::isTileEmpty(int x, int y, bool ignoreObjects, bool checkCashiers, bool checkCustomers) const
{
    if (!grid::isFloor({x, y}) || !isInside({x, y}))
        return false;
    // Returns before the checks for people, so ignoreObjects overrides checkCashiers and
    // checkCustomers too.
    if (ignoreObjects)
        return true;
    if (checkCustomers && CharactersController::sharedController().hasCharactersAtPoint(x, y))
        return false;
    if (checkCashiers && CharactersController::sharedController().hasCashiersAtPoint(x, y))
        return false;
    return !index_.get({x, y});
}

bool WorldController::isWallEmpty(int x, int y, bool ignoreObjects) const
{
    return isInside({x, y}) && (ignoreObjects || !getObjectAtWall(x, y));
}

LocationObject* WorldController::getObjectAtTile(int x, int y) const
{
    return grid::isFloor({x, y}) && isInside({x, y}) ? index_.get({x, y}).get() : nullptr;
}

LocationObject* WorldController::getObjectAtWall(int x, int y) const
{
    // A pair with x of 0 or more means the right wall, so (3, 7) looks in slot (3, -1); its y
    // matters only for being inside.
    return isInside({x, y}) ? index_.get(grid::wallSlotAt({x, y})).get() : nullptr;
}

// Walks the list and returns the first match, so of several objects with one name the earliest in
// the list is found.
LocationObject* WorldController::getObjectByName(std::string_view name) const
{
    for (const auto& object : objects())
        if (object->getDescriptor()->getName() == name)
            return object;
    return nullptr;
}

} // namespace simmer
