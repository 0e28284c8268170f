/*
 * Asks the player for a table without tips afresh for each notice, and leaves the remaining
 * notices unplaced once none is found.
 */
#include "app/Tips.h"

#include "model/Player.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/objects/LocationObject.h"

namespace simmer {

void layTips(Player& player, std::span<const TipsNotificationMessage> tips)
{
    for (const TipsNotificationMessage& notice : tips) {
        const LocationObject* table = player.getTableWithoutTips();
        if (!table)
            return;
        player.addTips({notice.getEntryID(), table->getX(), table->getY()});
    }
}

} // namespace simmer
