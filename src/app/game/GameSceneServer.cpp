// The game scene's dealings with the server: requests, a lost connection, and visits.
#include "app/game/GameScene.h"

#include "app/loading/UpdateScene.h"
#include "base/Log.h"
#include "model/Player.h"
#include "screens/restaurant/design/DesignView.h"
#include "screens/restaurant/hud/MainScreenInterface.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/overlays/ContextMenu.h"

namespace simmer {

// Each failed try sends a new message with one try fewer: with 3 tries, the third bad reply calls
// onFailure. A lost connection stops this at once, without onFailure, since handleError has then
// begun a reload.
void GameScene::request(const ServerMessage& message, ReplyFunction reply, std::function<void()> onFailure, int tries)
{
    // Captures by copy, because the caller's message and functions may be temporaries that are
    // gone when the reply comes, as in PlayerSync::updateTips.
    const auto answer = [=, this](const ServerMessage* answered) {
        if (reply(answered) || handleError(answered))
            return true;
        if (tries > 1)
            request(message, reply, onFailure, tries - 1);
        else if (onFailure)
            onFailure();
        // True in every case, since another try is a message of its own and not a further answer
        // to this one.
        return true;
    };
    ServerConnection::sharedConnection().sendMessage(message, whileAlive(this, answer));
}

bool GameScene::handleError(const ServerMessage* reply)
{
    const auto* error = messageAs<ErrorMessage>(reply);
    printLine("SERVER ERROR: {}", error ? error->getMessage() : "Unexpected messages received.");
    // Only ErrorNoResponse counts as a lost connection. Any other error, or a message of the wrong
    // kind, is just logged and left to the caller.
    if (!error || error->getType() != ErrorNoResponse)
        return false;
    // Must come before reload, which shuts down the world that the save still consults.
    saveBeforeLeaving();
    reload();
    return true;
}

void GameScene::reload()
{
    // The rest of this frame has no player, so nothing may run in it.
    makeCleanup(this);
    ads_.dropPendingCallbacks();
    WorldController::shutdown();
    replaceWith(UpdateScene::create());
}

void GameScene::visitPlayer(std::uint32_t playerId)
{
    Player* own = Player::getCurrentPlayer();
    if (isReplaced() || !own)
        return;
    // The own id means going home; any other starts a visit.
    if (playerId != own->getID())
        return visits_.start(playerId);

    visits_.cancel();
    leaveRestaurant();
    WorldController::sharedController().setPlayer(own);
    MainScreenInterface::getInstance().updateExpandButtons();
    ads_.showInterstitial();
}

void GameScene::showNeighbor(std::unique_ptr<Player> neighbor)
{
    // The order matters: the catalogue and the hand are cleared while the old restaurant is still
    // there, and the own player is saved before the world takes the neighbor. On a visit
    // syncPlayer does nothing, so it would not make up for a save left out here.
    if (DesignView::isActive())
        DesignView::getInstance()->destroyView();
    designViewClosed();
    leaveRestaurant();
    Player::getCurrentPlayer()->save();
    WorldController::sharedController().setPlayer(std::move(neighbor));
    MainScreenInterface::getInstance().updateExpandButtons();
}

void GameScene::leaveRestaurant()
{
    // selectObject(nullptr) would not do, as it refuses to release the tutorial's object, and that
    // belongs to the restaurant being left.
    hand_.dropSelection();
    CharactersController::sharedController().clear();
    BaseView::clearQueue();
    ContextMenu::Instance().hideMenu();
}

void GameScene::homeButtonPressed()
{
    visitPlayer(Player::getCurrentPlayer()->getID());
    computeGameResult(false);
}

} // namespace simmer
