#pragma once

#include "simulation/Grid.h"

// The steps of a customer's visit: cash desk, table, meal, door.
namespace simmer {

class Cashbox;
class Character;

namespace visit {

struct DeskRoute {
    Cashbox* desk = nullptr;
    Path path;
};

/// The way to a front tile of a random staffed desk; no desk when none can be reached.
DeskRoute getPathToCashbox(Tile from);

/// Takes the step that the customer's goal calls for, if its time has come. False once the customer is out of the door.
bool advance(Character& customer);

/// Sets off for a random door, or gets stuck.
void leaveRestaurant(Character& customer);

/// For a customer who is sent away in the middle of a meal: pays for it and clears the table.
void payAtOnce(Character& customer);

} // namespace visit

} // namespace simmer
