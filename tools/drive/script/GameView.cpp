/*
 * Answers the driver's questions about the running game: a report of scene, dialogs, texts,
 * controls and player, and points in the world to tap. Whatever concerns the restaurant rests on
 * street(), which gives a node only while the world controller exists and its anchor is running.
 * shownPlayer() and tileLocation() ask it first, so without a restaurant on screen they give null
 * or nothing, and the lists built on them stay empty. Nothing is kept between calls, so an answer
 * holds only for the moment it was asked for.
 */
#include "drive/script/GameView.h"

#include "drive/hands/Finder.h"
#include "engine/Assets.h"
#include "model/Player.h"
#include "protocol/GlobalVariables.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "simulation/objects/Counter.h"
#include "ui/BaseView.h"

#include <nlohmann/json.hpp>

namespace simmer::drive {
namespace {

using Json = nlohmann::ordered_json;

/// How far up its wall a slot is tapped.
constexpr float kWallSlotHeight = 55;

const Node* street()
{
    const Node* node =
        WorldController::isInitialized() ? WorldController::sharedController().getNodesAnchor() : nullptr;
    return node && node->isRunning() ? node : nullptr;
}

const Player* shownPlayer()
{
    return street() ? WorldController::sharedController().getCurrentPlayer() : nullptr;
}

} // namespace

Json gameState()
{
    Json state;
    const Scene* scene = Stage::get().runningScene();
    state["scene"] = scene ? className(*scene) : "";
    state["dialogs"] = Json::array();
    for (const Node* dialog : openDialogs())
        state["dialogs"].push_back(className(*dialog));
    state["texts"] = visibleTexts();
    state["buttons"] = Json::array();
    for (const auto& [name, location] : liveControls())
        state["buttons"].push_back({{"name", name}, {"x", std::lround(location.x)}, {"y", std::lround(location.y)}});

    // This is the current player, not the one the world controller shows, so these keys can be
    // filled while no restaurant is on screen.
    const Player* player = Player::getCurrentPlayer();
    state["coins"] = player ? Json(player->getCoins()) : Json();
    state["gems"] = player ? Json(player->getGems()) : Json();
    state["level"] = player ? Json(player->getLevel()) : Json();
    state["experience"] = player ? Json(player->getExperience()) : Json();
    state["happiness"] = player ? Json(player->getHappiness()) : Json();
    state["offline"] = GlobalVariables::offlineMode;
    state["missing"] = assets::missing();
    return state;
}

std::vector<Node*> openDialogs()
{
    std::vector<Node*> dialogs;
    for (BaseView* dialog : shownNodes<BaseView>())
        if (!dialog->isLeaving())
            dialogs.push_back(dialog);
    return dialogs;
}

std::vector<Tile> roomTiles()
{
    std::vector<Tile> tiles;
    const Player* shown = shownPlayer();
    // Index -1 stands for the wall on either axis. The column x = -1 starts at y = 0, which leaves
    // out the corner {-1, -1}. A room of 2 by 2 gives 2 + 3 + 3 = 8 entries: four floor tiles and
    // four wall slots.
    for (int x = -1; shown && x < shown->getRestaurantWidth(); ++x)
        for (int y = x < 0 ? 0 : -1; y < shown->getRestaurantHeight(); ++y)
            tiles.push_back({x, y});
    return tiles;
}

std::vector<Vec2> workplaceLocations()
{
    std::vector<Vec2> locations;
    if (!shownPlayer())
        return locations;
    for (const auto& object : shownPlayer()->getObjects()) {
        const bool isWorkplace = dynamic_cast<Appliance*>(object.get()) || dynamic_cast<Counter*>(object.get());
        // Read without a check, since there is a shown player only while street() gives a node,
        // and that is all tileLocation() needs to return a value.
        const Vec2 location = *tileLocation(object->getLocation());
        if (isWorkplace && Rect::of({}, Stage::get().designSize()).contains(location))
            locations.push_back(location);
    }
    return locations;
}

std::optional<Vec2> tileLocation(Tile tile)
{
    if (!street())
        return std::nullopt;
    // A wall slot stands on the edge of the floor, halfway along its tile.
    const auto middle = [](int index) { return index < 0 ? 0 : static_cast<float>(index) + 0.5f; };
    // Added in the street's own coordinates, before toWorld() places the point. The slot {-1, 2}
    // becomes the grid point (0, 2.5) and is then raised.
    const Vec2 lift{0, grid::isFloor(tile) ? 0 : kWallSlotHeight};
    return street()->toWorld(grid::topOf(middle(tile.x), middle(tile.y)) + lift);
}

} // namespace simmer::drive
