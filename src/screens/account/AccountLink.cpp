/*
 * Links the player to a Facebook account: first the platform login, then the connect request,
 * then, if the account already belongs to a player, the download of that player's data. Each step
 * starts the next from its callback, from start() through getCurrentUserCallback() and
 * facebookConnectionResult() to updatePlayerCallback(). One overlay covers the chain, and
 * userName_ carries the name from the login to the connect reply. Success ends in onLinked() or
 * onLoaded().
 */
#include "screens/account/AccountLink.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Events.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/PlayerBundle.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenter.h"
#include "platform/GameCenterHelper.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/SessionMessages.h"
#include "screens/GameSceneLink.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "ui/BaseView.h"

namespace simmer {
namespace {

constexpr char kNoAccount[] = "Unable to receive Facebook account.";
constexpr char kNoLink[] = "Unable to connect with Facebook account: internal server error.";

void rememberSignIn()
{
    Settings::get().setBool(settingsKey::kSignedin, true);
    Settings::get().setBool(settingsKey::kSignedinFB, true);
}

void replaceRestaurant(const PlayerMessage& record, const ConsolidatedPlayerData& bundle)
{
    // What dialogs and seated customers still owe belongs to the restaurant that goes.
    BaseView::settleAll();
    CharactersController::sharedController().clear();
    const ServerMessage message = record;
    WorldController::sharedController().setCurrentPlayer(&message);
    // Comes last, because it fills in the player that setCurrentPlayer() has just made current.
    playerBundle::applyProgressLists(*Player::getCurrentPlayer(), bundle);
}

void postLevelAchievements(const Player& player)
{
    if (!GameCenter::isLoggedIn())
        return;
    for (const auto& [level, identifier] : build::kLevelAchievements)
        GameCenterHelper::getInstance().PostAchievement(identifier, level, player.getLevel());
}

} // namespace

AccountLink::AccountLink(BaseView* dialog, Caller caller)
    : dialog_(dialog), caller_(std::move(caller)), requests_(dialog)
{}

void AccountLink::start()
{
    if (Player::getCurrentPlayer()->isUnder13())
        return;
    if (GlobalVariables::offlineMode)
        return requests_.showError(kNoLink);

    trace("login'n'getname");
    // Shown by hand, as the login is not a server request; the submit in the callback then takes
    // the overlay over.
    requests_.showOverlay();
    gameUpdateHold_ = GameUpdateHold::take();
    FacebookManager::getInstance().LoginAndGetName(
        whileAlive(dialog_, std::bind_front(&AccountLink::getCurrentUserCallback, this)));
}

void AccountLink::getCurrentUserCallback(bool ok, const std::string& userId, const std::string& name)
{
    trace("get name callback");
    // Released ahead of the test, so that a failed login lets go of the hold too.
    gameUpdateHold_.release();
    if (!ok || requests_.isLeaving()) {
        // No request has claimed the overlay yet, so it must be taken down here. When the dialog
        // is leaving, showError() opens nothing.
        requests_.hideOverlay();
        requests_.showError(kNoAccount);
        return;
    }
    userName_ = name;
    trace("connect");
    requests_.submitDirectly<ConnectFacebookResultMessage>(
        ConnectFacebookMessage{Player::getHashedID(userId), name},
        [this](const auto& reply) { return facebookConnectionResult(reply); },
        [this] {
            trace("connection callback");
            requests_.showError(kNoLink);
        });
}

bool AccountLink::facebookConnectionResult(const ConnectFacebookResultMessage& reply)
{
    const ConnectFacebookResult result = reply.getResult();
    // False refuses the reply. The request has only one send, so any other result leads straight
    // to the kNoLink error.
    if (result != ConnectFacebookResult::Linked && result != ConnectFacebookResult::BelongsToPlayer)
        return false;
    trace("connection callback");

    if (result == ConnectFacebookResult::Linked) {
        Player::getCurrentPlayer()->setName(userName_);
        Player::getCurrentPlayer()->addGems(kRewardGems, true);
        rememberSignIn();
        caller_.onLinked();
        return true;
    }
    trace("get player");
    // Submitting from within the connect handler raises the overlay claim, so the overlay stays up
    // when that request finishes.
    requests_.submitDirectly<ConsolidatedPlayerData>(
        GetConsolidatedPlayerData{}, [this](const auto& bundle) { return updatePlayerCallback(bundle); },
        [this] {
            trace("get player callback");
            requests_.showError(caller_.loadFailure);
        });
    return true;
}

bool AccountLink::updatePlayerCallback(const ConsolidatedPlayerData& bundle)
{
    const auto* record = bundle.find<PlayerMessage>();
    if (!record)
        return false;
    trace("get player callback");

    const PlayerRecordHeader server = playerBundle::headerOf(*record);
    Player* player = Player::getCurrentPlayer();
    // Compares against the local id and update time, so it must run before replaceRestaurant()
    // changes the current player. The pointer is fetched again afterwards for the same reason.
    const bool replaces = playerBundle::supersedes(server, player->getID(), player->getLastUpdate());
    if (replaces) {
        replaceRestaurant(*record, bundle);
        player = Player::getCurrentPlayer();
    } else {
        // The local restaurant stays, and takes only the chef id from the server's record.
        player->setChefID(server.chefID);
    }

    rememberSignIn();
    player->goals.userRegistered();
    if (replaces) {
        // Sent only once the new player and its progress are in place, so that listeners find
        // them.
        events::dispatch(kPlayerIDChangedEvent);
        if (caller_.clearsQueue)
            BaseView::clearQueue();
    }
    // Runs after any replacement, so the level posted is that of the player who stays.
    postLevelAchievements(*player);
    caller_.onLoaded();
    return true;
}

void AccountLink::trace(std::string_view step) const
{
    if (!caller_.traceName.empty())
        printLine("{} {}", caller_.traceName, step);
}

} // namespace simmer
