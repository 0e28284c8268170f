/*
 * Brings the player in from the server or the disk and makes it current. Online,
 * updatePlayerAdvCallback() weighs the server's profile against the local one and hands the winner
 * to updatePlayerCallback(); loadOffline() hands over the local one directly.
 * updatePlayerCallback() starts the atlases and, when online, asks for tips, stars and the daily
 * dish, and the scene waits for all of these before the game begins. The handlers of those replies
 * rely on the current player being set.
 */
#include "app/Tips.h"
#include "app/loading/UpdateScene.h"
#include "base/BuildSettings.h"
#include "model/Player.h"
#include "model/PlayerBundle.h"
#include "model/ProfileFile.h"
#include "platform/GameCenterHelper.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/WorldController.h"

namespace simmer {
namespace {

// Null for no bundle, an empty one, or one that does not begin with a PlayerMessage. Both ways
// into updatePlayerCallback() pass this check, and it relies on that when it takes the front
// message.
const PlayerMessage* leadingPlayer(const ConsolidatedPlayerData* bundle)
{
    return bundle && !bundle->messages.empty() ? bundle->messages.front().as<PlayerMessage>() : nullptr;
}

PlayerMessage withChefID(const PlayerMessage& player, const std::string& chefID)
{
    // Reading the header moves the buffer on, so unread() is what follows it. The header is
    // written anew and the rest appended, because a chef id of another length would shift
    // everything behind it.
    DataBuffer original = player.getPlayerData();
    PlayerRecordHeader header = PlayerRecordHeader::read(original);
    header.chefID = chefID;
    DataBuffer start;
    header.write(start);
    Bytes record = std::move(start).takeData();
    record.insert(record.end(), original.unread().begin(), original.unread().end());
    return {std::move(record)};
}

} // namespace

std::optional<ConsolidatedPlayerData> UpdateScene::loadPlayerFromDisk()
{
    const auto message = profileFile::load();
    const auto* bundle = messageAs<ConsolidatedPlayerData>(message);
    return leadingPlayer(bundle) ? std::optional(*bundle) : std::nullopt;
}

void UpdateScene::updatePlayer()
{
    playerLoadStarted_ = true;
    request(GetConsolidatedPlayerData{}, &UpdateScene::updatePlayerAdvCallback);
}

bool UpdateScene::updatePlayerAdvCallback(const ServerMessage* reply)
{
    const auto* bundle = messageAs<ConsolidatedPlayerData>(reply);
    if (!leadingPlayer(bundle))
        return false;
    const PlayerRecordHeader server = playerBundle::headerOf(*leadingPlayer(bundle));

    // Has to live until updatePlayerCallback() returns, since `bundle` may come to point into it.
    auto localBundle = loadPlayerFromDisk();
    if (localBundle) {
        const PlayerMessage& localPlayer = *leadingPlayer(&*localBundle);
        const PlayerRecordHeader local = playerBundle::headerOf(localPlayer);
        // The local profile is kept unless the server's supersedes it, but it goes on under the
        // server's chef id.
        if (!playerBundle::supersedes(server, local.playerID, local.lastUpdate)) {
            localBundle->messages.front() = withChefID(localPlayer, server.chefID);
            bundle = &*localBundle;
        } else if (local.playerID != server.playerID || (!local.chefID.empty() && local.chefID != server.chefID)) {
            // Another restaurant, which may live nowhere else: every fresh server gives the same first player ids, but
            // not the same chef ids.
            profileFile::setAside(local);
        }
    }
    updatePlayerCallback(*bundle);
    return true;
}

void UpdateScene::updatePlayerCallback(const ConsolidatedPlayerData& bundle)
{
    // Comes first, because the next line takes the current player without a null check.
    WorldController::sharedController().setCurrentPlayer(&bundle.messages.front());
    Player& player = *Player::getCurrentPlayer();
    playerBundle::applyProgressLists(player, bundle);

    if (!GlobalVariables::offlineMode) {
        request(GetTipsMessage{player.getID()}, &UpdateScene::getTipsCallback);
        request(GetUserStars{}, &UpdateScene::updateUserStarsCallback);
        request(GetDailyDish{}, &UpdateScene::updateDailyDishCallback);
    }
    PreloadGraphics();
}

bool UpdateScene::getTipsCallback(const ServerMessage* reply)
{
    const auto* tips = messageAs<TipsMessage>(reply);
    if (!tips)
        return false;
    layTips(*Player::getCurrentPlayer(), tips->getTips());
    return true;
}

bool UpdateScene::updateUserStarsCallback(const ServerMessage* reply)
{
    const auto* stars = messageAs<UserStars>(reply);
    if (!stars)
        return false;
    Player& player = *Player::getCurrentPlayer();
    player.addPopularity(stars->getStarsAmount());
    GameCenterHelper::getInstance().AddScore(build::kPopularityLeaderboard, player.getPopularity());
    request(AcceptUserStars{}, &UpdateScene::acceptUserStarsCallback);
    return true;
}

bool UpdateScene::acceptUserStarsCallback(const ServerMessage* reply)
{
    return messageAs<AcceptUserStarsResult>(reply) != nullptr;
}

bool UpdateScene::updateDailyDishCallback(const ServerMessage* reply)
{
    const auto* goals = messageAs<GoalsMessage>(reply);
    if (!goals)
        return false;
    // An empty list is a valid answer too: no progress is reset and nothing is merged.
    if (!goals->getGoals().empty()) {
        Player::getCurrentPlayer()->goals.resetGoalProgress(goals->getGoals().front().getEntryID());
        mergeFromServer(*reply);
    }
    return true;
}

bool UpdateScene::loadOffline()
{
    const auto profile = loadPlayerFromDisk();
    if (!profile)
        return false;
    // Set before updateAll(), where updateKind() reads it to stay off the server. The return above
    // comes before any change, so a caller can still fall back to a dialog.
    GlobalVariables::offlineMode = true;
    ServerConnectionManager::sharedManager().ResetAll();
    // A catalogue that has been started is not loaded again; it has been through the caches
    // already.
    if (!catalogueStarted_)
        updateAll();
    playerLoadStarted_ = true;
    updatePlayerCallback(*profile);
    return true;
}

} // namespace simmer
