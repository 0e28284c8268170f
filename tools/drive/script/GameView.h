#pragma once

#include "engine/Node.h"
#include "simulation/Grid.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <vector>

/// What the driver knows of the game beyond its nodes.
namespace simmer::drive {

/// What the `state` command prints. The player's keys are null until there is a player.
nlohmann::ordered_json gameState();

/// The dialogs on screen that have not begun to leave, topmost last.
std::vector<Node*> openDialogs();

/// The tiles and wall slots of the restaurant on screen; none before there is one.
std::vector<Tile> roomTiles();

/// Where the appliances and counters that are on the screen stand, in the world.
std::vector<Vec2> workplaceLocations();

/// The middle of a tile or wall slot of the street, in the world. Nothing when no restaurant is on screen.
std::optional<Vec2> tileLocation(Tile tile);

} // namespace simmer::drive
