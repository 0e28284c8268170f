/*
 * Decides which catalogue rows a build-mode tab shows, and in what order. itemsOf() gathers the
 * rows of the tab's classes and passes them through one of two filters: one for expansions, which
 * are bought in sequence, and one for everything else. Both filters also write flags into the
 * shared rows, so the effect outlasts the call. The world controller must have a current player.
 */
#include "screens/restaurant/design/DesignCatalogue.h"

#include "model/Expansions.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "simulation/WorldController.h"

#include <algorithm>

namespace simmer::designCatalogue {
namespace {

using Rows = std::vector<ObjectDescriptor*>;

std::vector<ObjectClass> classesOf(DesignTab tab)
{
    using enum ObjectClass;
    switch (tab) {
    case DesignTab::Tables:
        return {Table};
    case DesignTab::Chairs:
        return {Chair};
    case DesignTab::WallDecorations:
        return {WallDecoration, Door};
    case DesignTab::FloorDecorations:
        return {FloorDecoration};
    case DesignTab::Wallpapers:
        return {Wallpaper};
    case DesignTab::FloorTiles:
        return {FloorTile};
    case DesignTab::Appliances:
        return {Appliance1, Appliance2, Appliance3, Appliance4, Appliance5, Appliance6, Cashbox};
    case DesignTab::Counters:
        return {Counter};
    case DesignTab::Extend:
        return {Expansion};
    // Names no class, so itemsOf() returns no rows for it.
    case DesignTab::Unchanged:
        break;
    }
    return {};
}

Rows expansionsAhead(Rows rows)
{
    // Expansions below the next ID are dropped and only the first of the rest is left open, which
    // relies on the catalogue listing them by rising ID. With IDs 1 to 5 and 3 next, 3 is open
    // while 4 and 5 are blocked.
    const std::uint32_t next = expansions::nextID(builder());
    std::erase_if(rows, [next](const ObjectDescriptor* row) { return row->getID() < next; });
    for (ObjectDescriptor* row : rows)
        row->setBlocked(row != rows.front());
    return rows;
}

Rows offeredOrStored(Rows rows)
{
    std::ranges::sort(rows, {},
                      [](const ObjectDescriptor* row) { return std::pair(row->getUnlockLevel(), row->getID()); });
    // An expiration date of 0 means that the offer does not run out. Hiding comes before the
    // erasing below, which reads the flag.
    for (ObjectDescriptor* row : rows)
        if (row->getExpirationDate() != 0 && row->getExpirationDate() <= Platform::unixTime())
            row->setHidden(true);
    // A hidden row stays as long as the player has one in storage, so that it can still be placed.
    std::erase_if(rows, [](const ObjectDescriptor* row) {
        return row->isHidden() && builder().getStoredAmount(row->getID()) == 0;
    });
    return rows;
}

} // namespace

const Player& builder()
{
    return *WorldController::sharedController().getCurrentPlayer();
}

Rows itemsOf(DesignTab tab)
{
    Rows rows;
    for (const ObjectClass objectClass : classesOf(tab))
        std::ranges::copy(ObjectsDB::sharedDB().objectsForClass(objectClass), std::back_inserter(rows));
    return tab == DesignTab::Extend ? expansionsAhead(std::move(rows)) : offeredOrStored(std::move(rows));
}

} // namespace simmer::designCatalogue
