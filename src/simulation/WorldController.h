#pragma once

#include "engine/Node.h"
#include "model/catalogue/DishesDB.h"
#include "simulation/Grid.h"
#include "simulation/objects/LocationObject.h"
#include "simulation/paths/PathFinder.h"

#include <memory>
#include <string_view>
#include <vector>

namespace simmer {

class Appliance;
class Cashbox;
class Counter;
class Door;
class Player;
class ServerMessage;
class Table;

/// Dispatched, without a subject, once another restaurant has been built on screen.
inline constexpr std::string_view kCurrentPlayerChangedEvent = "CURRENT_PLAYER_CHANGED";

/// The restaurant on screen, our own or a neighbour's: its floor and walls, and what stands where.
class WorldController {
public:
    static WorldController& sharedController();
    static bool isInitialized();
    /// Sends the customers away and deletes the signed-in player and the controller.
    static void shutdown();

    WorldController();
    ~WorldController();

    // Who is shown.

    /// Shows the signed-in player.
    void setPlayer(Player* player);
    /// Shows a neighbour, who is kept until another player is shown.
    void setPlayer(std::unique_ptr<Player> visited);
    /// Signs in the player of a PlayerMessage and shows them.
    void setCurrentPlayer(const ServerMessage* message);
    /// The shown player; null before the first.
    Player* getCurrentPlayer() const { return shown_; }
    bool isOurRestaurant() const;

    /// The node that carries the room and everyone in it. Nothing is placed or drawn without one.
    void setNodesAnchor(Node* node);
    Node* getNodesAnchor() const { return worldNode_; }
    void setTreesNode(Node* node);

    /// Updates every object of the shown restaurant.
    void update(float dt);

    // Drawing.

    void buildLocation();
    void updateRestaurantExpand();
    void updateFloor();
    void updateLeftWall();
    void updateRightWall();
    void updateObjects();
    void setFloorTile(int x, int y, std::uint32_t id);
    void setWallpaper(int x, int y, std::uint32_t id);
    std::uint32_t getFloorTile(int x, int y) const;
    std::uint32_t getWallpaper(int x, int y) const;
    /// Like setAllObjectsVisible(), this leaves alone what hangs on the walls.
    void setGhostMode(bool on);
    bool isGhostMode() const { return ghostMode_; }
    void setAllObjectsVisible(bool visible);
    void setObjectVisibleByName(std::string_view name);

    // Placement.

    /// Null when the descriptor makes no object.
    LocationObject* placeObject(const ObjectDescriptor* descriptor, int x, int y, bool keepAngle);
    void placeObject(LocationObject* object, int x, int y, bool keepAngle);
    /// Moves only the index entry; afterwards the caller moves the node and sets the object's location.
    void moveObject(LocationObject* object, int x, int y);
    void removeObject(LocationObject* object);
    /// Turns a wall object to its wall and, unless the angle is kept, a chair to a neighbouring table.
    void alignObject(LocationObject* object, bool keepAngle);

    bool isTileEmpty(int x, int y, bool ignoreObjects = false, bool checkCashiers = false,
                     bool checkCustomers = false) const;
    bool isWallEmpty(int x, int y, bool ignoreObjects = false) const;
    LocationObject* getObjectAtTile(int x, int y) const;
    LocationObject* getObjectAtWall(int x, int y) const;
    LocationObject* getObjectByName(std::string_view name) const;

    // Between the screen and the grid. A miss is grid::kNowhere.

    static Vec2 cartesianToIsometric(float x, float y) { return grid::topOf(x, y); }
    Tile screenToCartesian(Vec2 worldPoint) const;
    Tile pickIsometricTile(const Touch* touch) const;
    Tile pickIsometricWall(const Touch* touch) const;

    // What customers and serving ask. Lists come in the player's object order.

    std::vector<Counter*> getAllCounters() const;
    std::vector<Door*> getAllDoors() const;
    std::vector<Appliance*> getAllAppliances() const;
    std::vector<Cashbox*> getAllCashboxes(bool onlyEnabled) const;
    std::vector<Counter*> getCountersWithFood() const;
    Counter* getEmptyCounter() const;
    bool hasAvailableCounter(const DishHandle& dish) const;
    /// May merge the plates of several counters to free one.
    Counter* getAvailableCounter(const DishHandle& dish);
    /// Customers per minute: a whole number, at least 1.
    float getMaxVisitorsForRestaurant() const;
    /// The free tables that can be reached from a door by way of a cash desk.
    int getNumberOfAvailableTables() const;

    static RotationAngle getAngleForNodes(PathNode from, PathNode to);
    /// Objects and cashiers are in the way, except on the two ends; customers are not.
    Path buildPath(Tile from, Tile to) const;

    struct TableRoute {
        Table* table;
        /// Ends on a chair that faces the table.
        Path path;
    };
    std::vector<TableRoute> searchForEmptyTable(Tile from, bool onlyUnreserved) const;

private:
    std::span<const Ref<LocationObject>> objects() const;
    int width() const;
    int height() const;
    /// A tile or wall slot of the shown restaurant.
    bool isInside(Tile place) const;

    void takeRoomDown();
    void show(Player* player, std::unique_ptr<Player> visited);
    void placeAllObjects();
    void placeObjectInternal(LocationObject& object, Tile place, bool keepAngle);
    void settle(LocationObject& object);
    void unindex(const LocationObject& object);
    void redraw(Tile place);
    void updateTrees();
    ObstaclesMap buildObstaclesMap() const;

    Weak<Player> shown_;
    std::unique_ptr<Player> visited_;
    Weak<Node> worldNode_;
    Weak<Node> treesNode_;
    /// Floor tiles and wall segments.
    grid::Slots<Weak<Node>> surfaces_;
    grid::Slots<Weak<LocationObject>> index_;
    bool ghostMode_ = false;
};

} // namespace simmer
