/*
 * Keeps track of one visit: it asks the server for the available stars and the friend status,
 * applies each given star locally at once, and reports stars and tips in batches. giveStar()
 * counts and restarts a timer, update() runs it down, and SendStarsToPlayer() sends the counts and
 * clears them. The owner must call the last of these before dropping a visit, because the
 * destructor sends nothing.
 */
#include "screens/social/visit/RestaurantVisit.h"

#include "base/Log.h"
#include "base/Saturate.h"
#include "model/Player.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/social/invite/InviteView.h"
#include "simulation/objects/Table.h"
#include "ui/dialogs/DialogView.h"
#include "ui/widgets/Particle.h"

namespace simmer {
namespace {

constexpr float kBatchSeconds = 3;
// Counts the first request too, so at most two repeats follow it.
constexpr int kMostStarRequests = 3;

// A free function that touches no visit, so the answer may arrive after the visit has ended.
bool leftStarsAndTipsCallback(const ServerMessage* reply)
{
    const auto* result = messageAs<LeftTipsAndStarsResultMessage>(reply);
    if (!result)
        return false;
    printLine("Popularity updated with result: {}", static_cast<int>(result->getStarsResult()));
    printLine("Tips updated with result: {}", static_cast<int>(result->getTipsResult()));
    return true;
}

} // namespace

// The ID is copied because batches can still be sent after the host object is gone.
RestaurantVisit::RestaurantVisit(Node* screen, Player& host) : requests_(screen), host_(&host), hostID_(host.getID())
{
    getStarsAvailable();
    requests_.load<GetPlayerFriendStatusResult>(GetPlayerFriendStatus{hostID_}, [this](const auto& status) {
        isFriendStatusKnown_ = true;
        isNeighbor_ = status.getResult() == FriendStatus::Neighbor;
    });
}

void RestaurantVisit::giveStar(Table* table)
{
    if (!host_ || host_->getAvailableStars() == 0)
        return;
    // May still leave null if no table is free. The star is then given without a tip, so tips
    // never outnumber stars.
    if (!table)
        table = dynamic_cast<Table*>(host_->getTableWithoutTips());
    if (table) {
        table->leftTip();
        addSaturating(tipsGiven_, 1);
        Particle::create(ParticlePopularity, 1, table->getSkin());
    }
    host_->setAvailableStars(host_->getAvailableStars() - 1);
    host_->addPopularity(1);
    addSaturating(starsGiven_, 1);
    // Each star restarts the wait: stars at 0 and 2 seconds leave together shortly after second 5.
    secondsToBatch_ = kBatchSeconds;
}

void RestaurantVisit::update(float dt)
{
    secondsToBatch_ -= dt;
    if (secondsToBatch_ < 0)
        SendStarsToPlayer();
}

void RestaurantVisit::SendStarsToPlayer()
{
    // Checking stars alone is enough, since a tip is counted only along with a star. This also
    // makes the calls from update() harmless while nothing is pending.
    if (starsGiven_ == 0)
        return;
    // The counts are cleared as they are read, so no star is sent twice and later ones start a new
    // batch.
    const LeftTipsAndStarsMessage batch{hostID_, std::exchange(tipsGiven_, 0), std::exchange(starsGiven_, 0)};
    ServerConnectionManager::sharedManager().addRequest(batch, leftStarsAndTipsCallback);
}

void RestaurantVisit::getStarsAvailable()
{
    ++starRequests_;
    ServerConnection::sharedConnection().sendMessage(GetAvailableStars{hostID_},
                                                     whileAlive(this, &RestaurantVisit::getStarsCallback));
}

bool RestaurantVisit::getStarsCallback(const ServerMessage* reply)
{
    if (!host_)
        return true;
    if (const auto* available = messageAs<AvailableStars>(reply)) {
        host_->setAvailableStars(available->getStars());
        printLine("Stars available: {}", host_->getAvailableStars());
        return true;
    }
    // Zero blocks giveStar() until a repeated request succeeds.
    host_->setAvailableStars(0);
    printLine("Unable to get stars");
    // The counter is 1 after the first request, so failures one and two ask again and the third
    // gives up.
    if (starRequests_ < kMostStarRequests)
        getStarsAvailable();
    return false;
}

void RestaurantVisit::invitePlayer()
{
    // Both outcomes end here, so the flag is cleared on failure too and the invite button becomes
    // usable again. Submitting comes after setting the flag, so even an immediate answer clears
    // it.
    const auto finish = [this](BaseView* outcome) {
        isInviting_ = false;
        requests_.open(outcome);
    };
    isInviting_ = true;
    requests_.submit<InviteNeighborResultMessage>(
        InviteNeighborMessage{InviteNeighborType::ByPlayerID, "", hostID_},
        [finish](const auto& answer) { finish(inviteResultDialog(answer.getResult())); },
        [finish] { finish(ErrorView::create(kInviteFailedText)); });
}

} // namespace simmer
