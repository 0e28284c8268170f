#pragma once

#include "model/catalogue/ObjectsDB.h"
#include "screens/GameSceneLink.h"

namespace simmer {
class Player;
}

/// What build mode has on offer.
namespace simmer::designCatalogue {

/// The player whose restaurant is being furnished.
const Player& builder();

/// The rows of a tab from the left. On the way, offers that have run out are hidden in the catalogue, and the
/// expansions beyond the next are blocked.
std::vector<ObjectDescriptor*> itemsOf(DesignTab tab);

} // namespace simmer::designCatalogue
