/*
 * Helps a loader choose between the server's profile and the local one, and completes profiles of
 * old formats. headerOf() reads just the header that supersedes() compares; once the chosen record
 * has been parsed, applyProgressLists() hands over the progress messages, because it depends on
 * the version that parsing sets.
 */
#include "model/PlayerBundle.h"

#include "model/Player.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/ProgressMessages.h"

namespace simmer::playerBundle {
namespace {

// From these versions on the record itself carries that progress.
constexpr std::uint8_t kVersionWithCollections = 1;
constexpr std::uint8_t kVersionWithGoals = 2;

// Version 0 takes both groups, version 1 only the goals, version 2 neither, so older lists cannot
// overwrite what the record brought. Dish levels go to the shared DishesDB, not to this player.
void applyProgress(Player& player, const ServerMessage& message)
{
    if (player.getVersion() < kVersionWithCollections) {
        if (message.as<AchievementsProgressMessage>())
            player.badges.updateAchievementsProgressCallback(&message);
        else if (message.as<CookingLevelsMessage>())
            DishesDB::sharedDB().updateDishLevelsCallback(&message);
        else if (message.as<CollectiblesProgressMessage>())
            player.collectibles.updateCollectiblesProgressCallback(&message);
    }
    if (player.getVersion() < kVersionWithGoals) {
        if (message.as<FinishedGoalsMessage>())
            player.goals.updateFinishedGoalsCallback(&message);
        else if (message.as<GoalsProgressMessage>())
            player.goals.updateGoalsProgressCallback(&message);
    }
}

} // namespace

PlayerRecordHeader headerOf(const PlayerMessage& player)
{
    DataBuffer record = player.getPlayerData();
    return PlayerRecordHeader::read(record);
}

bool supersedes(const PlayerRecordHeader& server, std::uint32_t localPlayerID, std::uint32_t localLastUpdate)
{
    // For the same player a tie keeps the local copy: 500 against 500 is false.
    return server.playerID != localPlayerID || server.lastUpdate > localLastUpdate;
}

void applyProgressLists(Player& player, const ConsolidatedPlayerData& bundle)
{
    for (const ServerMessage& message : bundle.messages)
        applyProgress(player, message);
}

} // namespace simmer::playerBundle
