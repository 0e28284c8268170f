#include "app/loading/UpdateScene.h"
#include "base/BuildSettings.h"
#include "model/Player.h"
#include "model/ProfileFile.h"
#include "platform/GameCenterHelper.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/ProgressMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/WorldController.h"

namespace simmer {
namespace {

// From these versions on the record itself carries that progress.
constexpr std::uint8_t kVersionWithCollections = 1;
constexpr std::uint8_t kVersionWithGoals = 2;

const PlayerMessage* leadingPlayer(const ConsolidatedPlayerData* bundle)
{
    return bundle && !bundle->messages.empty() ? bundle->messages.front().as<PlayerMessage>() : nullptr;
}

PlayerRecordHeader headerOf(const PlayerMessage& player)
{
    DataBuffer record = player.getPlayerData();
    return PlayerRecordHeader::read(record);
}

PlayerMessage withChefID(const PlayerMessage& player, const std::string& chefID)
{
    DataBuffer original = player.getPlayerData();
    PlayerRecordHeader header = PlayerRecordHeader::read(original);
    header.chefID = chefID;
    DataBuffer start;
    header.write(start);
    Bytes record = std::move(start).takeData();
    record.insert(record.end(), original.unread().begin(), original.unread().end());
    return {std::move(record)};
}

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
    const PlayerRecordHeader server = headerOf(*leadingPlayer(bundle));

    auto localBundle = loadPlayerFromDisk();
    if (localBundle) {
        const PlayerMessage& localPlayer = *leadingPlayer(&*localBundle);
        const PlayerRecordHeader local = headerOf(localPlayer);
        if (local.playerID == server.playerID && local.lastUpdate >= server.lastUpdate) {
            localBundle->messages.front() = withChefID(localPlayer, server.chefID);
            bundle = &*localBundle;
        }
    }
    updatePlayerCallback(*bundle);
    return true;
}

void UpdateScene::updatePlayerCallback(const ConsolidatedPlayerData& bundle)
{
    WorldController::sharedController().setCurrentPlayer(&bundle.messages.front());
    Player& player = *Player::getCurrentPlayer();
    for (const ServerMessage& message : bundle.messages)
        applyProgress(player, message);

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
    Player& player = *Player::getCurrentPlayer();
    for (const auto& tip : tips->getTips()) {
        const LocationObject* table = player.getTableWithoutTips();
        if (!table)
            break;
        player.addTips({tip.getEntryID(), table->getX(), table->getY()});
    }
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
    GlobalVariables::offlineMode = true;
    ServerConnectionManager::sharedManager().ResetAll();
    if (!catalogueStarted_)
        updateAll();
    playerLoadStarted_ = true;
    updatePlayerCallback(*profile);
    return true;
}

} // namespace simmer
