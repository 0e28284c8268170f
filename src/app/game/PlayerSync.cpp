/*
 * Saves the player locally and to the server, and applies what the server sends back. syncPlayer
 * limits how often each save happens and sends a consolidated message. Its reply is unpacked into
 * updates, which change the player's counts and tips and queue notices on the scene. Replies of
 * the wrong kind go to GameScene::handleError, which may reload the game. saveBeforeLeaving is a
 * separate way out that contacts no server itself, and updateTips fetches tips alone.
 */
#include "app/game/PlayerSync.h"

#include "app/Tips.h"
#include "app/game/GameScene.h"
#include "base/BuildSettings.h"
#include "base/Log.h"
#include "model/Player.h"
#include "model/ProfileFile.h"
#include "platform/GameCenterHelper.h"
#include "platform/Platform.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "screens/social/notices/NewFriendView.h"
#include "screens/social/notices/NewGiftView.h"
#include "simulation/WorldController.h"

namespace simmer {
namespace {

constexpr std::uint32_t kSecondsBetweenLocalSaves = 60;
constexpr std::uint32_t kSecondsBetweenServerSaves = 600;

} // namespace

void saveBeforeLeaving()
{
    // Comes first, so that anything this still changes in the player is part of the save.
    BaseView::settleAll();
    Player* player = Player::getCurrentPlayer();
    if (!player)
        return;
    // Away sales count from the time of the last save, so that time stays as it is while they are still owed: during
    // loading and on a visit.
    if (GameScene::running() && WorldController::sharedController().isOurRestaurant())
        player->save();
    else if (player->getID() != 0)
        profileFile::save(player->toPlayerMessage());
}

void PlayerSync::syncPlayer(bool force)
{
    const std::uint32_t now = Platform::unixTime();
    // If both saves were last made at second 1000, an unforced call at 1059 does nothing and one
    // at 1060 saves locally. The server has to wait longer: 1600 is too early, 1601 is not.
    if (!force && now - lastLocalSave_ < kSecondsBetweenLocalSaves)
        return;
    Player* player = Player::getCurrentPlayer();
    // On a visit even a forced call stops here, which leaves the time of the last save alone.
    if (!player || !WorldController::sharedController().isOurRestaurant())
        return;
    player->save();
    lastLocalSave_ = now;

    if (GlobalVariables::offlineMode || now - lastServerSave_ <= kSecondsBetweenServerSaves)
        return;
    ConsolidatedSaveMessage save;
    save.addMessage(player->toSetPlayerMessage(true));
    save.addMessage(player->toSetPlayerMessage(false));
    // Set on sending and not on a good reply, so a save that fails is not repeated until the
    // interval has passed again.
    lastServerSave_ = now;
    ServerConnection::sharedConnection().sendMessage(
        std::move(save),
        whileAlive(&scene_, [this](const ServerMessage* reply) { return saveConsolidatedMessageCallback(reply); }));
}

bool PlayerSync::saveConsolidatedMessageCallback(const ServerMessage* reply)
{
    const auto* result = messageAs<ConsolidatedSaveResult>(reply);
    if (!result)
        return scene_.handleError(reply);
    // One reply carries several results. Only the updates matter here, and other kinds are passed
    // over.
    for (const ServerMessage& nested : result->getResult())
        if (const auto* updates = messageAs<UpdatesMessage>(nested))
            syncPlayerCallback(*updates);
    return true;
}

void PlayerSync::syncPlayerCallback(const UpdatesMessage& updates)
{
    logLine("Player updated on server.");
    Player& player = *Player::getCurrentPlayer();
    player.friends.setFriendsAmount(updates.getFriendsAmount());
    player.setPostsAmount(updates.getPostsAmount());
    GameCenterHelper::getInstance().AddScore(build::kNeighborsLeaderboard, updates.getFriendsAmount());
    layTips(player, updates.getTips());

    for (const GiftNotificationMessage& gift : updates.getGifts()) {
        player.badges.receiveGift();
        const auto popup = NewGiftView::create(gift);
        // Comparing addresses singles out the last gift even if two have the same contents. With
        // three gifts, only the third popup leads on to the gift list when closed.
        if (popup && &gift == &updates.getGifts().back())
            popup->showMyGiftsViewOnClose();
        scene_.showQueued(popup);
    }
    for (const auto& invitation : updates.getFriends())
        scene_.showQueued(NewFriendView::create(invitation));
    for (const auto& joined : updates.getFBFriends())
        scene_.showQueued(NewFriendView::create(joined));
    // Once at the end, when all gifts have been counted in the badges.
    MainScreenInterface::getInstance().updateNotifications();
}

void PlayerSync::updateTips()
{
    // Returning false from the reply makes request try again, up to three times in all.
    scene_.request(GetTipsMessage{Player::getCurrentPlayer()->getID()}, [](const ServerMessage* reply) {
        const auto* tips = messageAs<TipsMessage>(reply);
        if (!tips)
            return false;
        Player& player = *Player::getCurrentPlayer();
        // Old tips go only when new ones have arrived, so a failed request leaves them in place.
        // syncPlayerCallback, by contrast, lays its tips without clearing any.
        player.clearTips();
        layTips(player, tips->getTips());
        return true;
    });
}

} // namespace simmer
