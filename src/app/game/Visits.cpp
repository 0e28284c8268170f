/*
 * Fetches a neighbour in two requests, first the player and then the gift flag and tips, and
 * passes the finished player to the scene. visitedPlayer_ holds the half-built result between the
 * two replies. A failed request or a new visit goes through cancel, which clears it all and
 * removes the overlay.
 */
#include "app/game/Visits.h"

#include "app/Tips.h"
#include "app/game/GameScene.h"
#include "model/Player.h"
#include "platform/Crashlytics.h"
#include "protocol/messages/PlayerMessages.h"
#include "ui/widgets/ProcessingView.h"

namespace simmer {

Visits::Visits(GameScene& scene) : scene_(scene) {}
Visits::~Visits() = default;

void Visits::start(std::uint32_t playerId)
{
    if (GlobalVariables::offlineMode)
        return;
    // Drops the replies to an earlier visit, which could otherwise arrive in the middle of this
    // one.
    cancel();
    processingView_ = ProcessingView::create(&scene_);
    visitedPlayerId_ = playerId;
    noteForCrashReports();
    getPlayerToVisit();
}

void Visits::getPlayerToVisit()
{
    scene_.request(GetPlayerMessage{visitedPlayerId_}, whileAlive(this, &Visits::getPlayerToVisitCallback),
                   whileAlive(this, &Visits::cancel));
}

void Visits::cancel()
{
    dropPendingCallbacks();
    visitedPlayer_.reset();
    // Empties the pointer while reading it, so cancelling twice hides the overlay once.
    if (ProcessingView* overlay = std::exchange(processingView_, nullptr))
        overlay->hide();
}

void Visits::noteForCrashReports() const
{
    Crashlytics::setInt("FriendID", static_cast<int>(visitedPlayerId_));
}

bool Visits::getPlayerToVisitCallback(const ServerMessage* reply)
{
    const auto* message = messageAs<PlayerMessage>(reply);
    if (!message)
        return false;
    visitedPlayer_ = std::make_unique<Player>(message->getPlayerData());
    // An id of 0 marks player data that could not be read. The reply was still of the expected
    // type, hence true.
    if (visitedPlayer_->getID() == 0) {
        cancel();
        noteForCrashReports();
        Crashlytics::log("Fail to parse frined's restaurant");
        return true;
    }
    getAdditionalInfo();
    return true;
}

void Visits::getAdditionalInfo()
{
    scene_.request(GetAdditionalDataMessage{visitedPlayer_->getID()},
                   whileAlive(this, &Visits::getAdditionalInfoCallback), whileAlive(this, &Visits::cancel));
}

bool Visits::getAdditionalInfoCallback(const ServerMessage* reply)
{
    const auto* data = messageAs<AdditionalDataMessage>(reply);
    if (!data)
        return false;
    // Moved out first, because cancel destroys whatever visitedPlayer_ still holds.
    std::unique_ptr<Player> neighbor = std::move(visitedPlayer_);
    cancel();
    neighbor->setCanSendGift(data->isCanSendGift());
    neighbor->clearTips();
    layTips(*neighbor, data->getTips());
    scene_.showNeighbor(std::move(neighbor));
    return true;
}

} // namespace simmer
