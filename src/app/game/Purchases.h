#pragma once

#include "simulation/objects/LocationObject.h"

/// What furniture and expansions cost the own player, and what buying them brings.
namespace simmer::purchases {

enum class Payment { Refused, FromInventory, Bought };

/// Takes a stored copy of `piece`, or else its price. When it refuses, a dialog says what is missing.
Payment payFor(LocationObject& piece);

/// After a piece has been bought and placed: the floating labels, the statistics and the experience.
void reward(LocationObject& piece);

/// Whether the player has another copy stored, or may buy one.
bool isAvailable(const ObjectDescriptor& descriptor);

/// Pays for the next expansion and builds it. False for any other step, and when the price cannot be paid.
bool expand(const ObjectDescriptor& expansion, Node& labelSource);

} // namespace simmer::purchases
