/*
 * Runs the two things a table shows: the dish, whose picture follows the customer's state, and the
 * tips lying on it. The tips belong to the player whose restaurant is shown, so update() compares
 * that record with the picture on the table. Leaving a tip on a visit and picking one up at home
 * share one step bar. On a visit the full bar completes the job in update(), while at home the
 * server's reply does.
 */
#include "simulation/objects/Table.h"

#include "base/Log.h"
#include "engine/Events.h"
#include "model/Player.h"
#include "platform/AudioManager.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"

namespace simmer {

namespace {

constexpr float kLeftoverSeconds = 5;
constexpr int kTipCoins = 20;
constexpr int kTipExperience = 1;
constexpr Vec2 kTipsLift{0, 5};
constexpr float kTipsScale = 0.7f;
constexpr int kTipsZ = 2;
constexpr auto kTipsSound = "Sounds/Tips";

Player* shownPlayer()
{
    return WorldController::sharedController().getCurrentPlayer();
}

// The experience is attached to the coins' node, not to the table, so it appears only if the coins
// did.
void showTipReward(Node& table)
{
    WorldPresenter& presenter = WorldPresenter::current();
    if (Node* coins = presenter.showReward(table, WorldPresenter::Reward::Coins, kTipCoins))
        presenter.showReward(*coins, WorldPresenter::Reward::Experience, kTipExperience);
}

// Takes the tips by value, so the copy stays valid whatever consumeTips() does to the player's own
// record.
void collectTips(Player& player, PlayerTips tips)
{
    AudioManager::getInstance().PlaySoundEffect(kTipsSound);
    player.consumeTips(tips);
    player.addCoins(kTipCoins, true);
    player.addExperience(kTipExperience);
    player.badges.collectTips();
    player.collectibles.collectTips();
    player.goals.tipsCollected();
}

} // namespace

// Each call restarts the leftover countdown, even when the state stays the same.
void Table::setState(TableState state)
{
    state_ = state;
    leftoverTime_ = 0;
    updateDishImage();
}

// Goes through setState() even for an unchanged state, because that is what redraws the dish and
// resets the leftover time.
void Table::setDish(DishHandle dish)
{
    dish_ = std::move(dish);
    setState(dish_ ? state_ : TableFree);
}

void Table::updateDishImage()
{
    const bool laid = dish_ && (state_ == TableEating || state_ == TableFinished);
    const DishStage stage = state_ == TableEating ? DishStage::Eating : DishStage::Eaten;
    showOnFoodAnchor(dishPicture_, laid ? dish_->getLocalDishImage(stage) : "");
}

bool Table::hasTips() const
{
    const Player* player = shownPlayer();
    return player && player->hasTipsAtTable(this);
}

// A table holds one tip at a time. hasTips() is also false when no player is shown, so the player
// has to be tested separately before its stars are read.
bool Table::canTakeTip() const
{
    return shownPlayer() && !inOwnRestaurant() && !hasTips() && shownPlayer()->getAvailableStars() > 0;
}

void Table::performAction()
{
    // Taps are swallowed while the bar runs, so a second request or tip cannot start on top of the
    // first.
    if (tipBar_.isRunning())
        return;
    if (inOwnRestaurant())
        pickTip();
    else if (canTakeTip())
        leftTipAndStar();
}

void Table::leftTipAndStar()
{
    if (!inOwnRestaurant())
        events::dispatch(kTableLeftTipEvent, this);
}

void Table::leftTip()
{
    if (canTakeTip() && !tipBar_.isRunning())
        tipBar_.start();
}

// The tip goes to the player whose restaurant is shown, but the credit for giving it goes to the
// visitor.
void Table::finishLeavingTip()
{
    shownPlayer()->addTips(PlayerTips(0, getX(), getY()));
    AudioManager::getInstance().PlaySoundEffect(kTipsSound);
    if (Player* visitor = Player::getCurrentPlayer()) {
        visitor->badges.giveTips();
        visitor->collectibles.giveTips();
        visitor->goals.giveTips();
    }
    // Without this the bar would still be full at the next update() and another tip would be
    // added.
    tipBar_.stop();
}

// A shared_ptr that holds null still runs its deleter once the last copy is gone. That makes `bar`
// a guard that ends the progress display, whichever way the request ends.
void Table::pickTip()
{
    const PlayerTips* tips = inOwnRestaurant() ? shownPlayer()->getTipsAtTable(this) : nullptr;
    if (!tips)
        return;
    tipBar_.start();
    // The bar goes with the reply function: after the reply, or at once when the request is dropped unsent.
    const std::shared_ptr<void> bar(nullptr, whileAlive(this, [this](void*) { tipBar_.stop(); }));
    // The server gives the tips away once, so they are paid even if the table has gone in the meantime.
    const auto onReply = [bar, table = Weak<Table>(this), entryId = tips->getEntryID()](const ServerMessage* reply) {
        return pickTipCallback(table, entryId, reply);
    };
    ServerConnection::sharedConnection().sendMessage(PickTipsMessage{tips->getEntryID()}, onReply);
}

// Looks the tips up again by entry ID, since the pointer that pickTip() held may be out of date by
// now. False means that the reply was not of the expected type; a readable refusal still returns
// true, but pays nothing.
bool Table::pickTipCallback(Table* table, std::uint32_t entryId, const ServerMessage* reply)
{
    const auto* result = messageAs<PickTipsResultMessage>(reply);
    if (!result) {
        printLine("Unable to pick tips");
        return false;
    }
    Player* player = Player::getCurrentPlayer();
    const PlayerTips* tips = player ? player->findTips(entryId) : nullptr;
    if (tips && result->getResult() == PickTipsResult::Done) {
        if (table && table->scene())
            showTipReward(*table);
        collectTips(*player, *tips);
    }
    return true;
}

void Table::update(float dt)
{
    LocationObject::update(dt);
    // At home the full bar waits for the server's reply.
    if (tipBar_.isRunning() && tipBar_.advance(dt) && !inOwnRestaurant())
        finishLeavingTip();
    updateTipsPicture();
    // With updates of 0.5 seconds the tenth one reaches 5 and clears the table. setDish(nullptr)
    // also makes the state TableFree, so this branch then stops running.
    if (state_ == TableFinished) {
        leftoverTime_ += dt;
        if (leftoverTime_ >= kLeftoverSeconds)
            setDish(nullptr);
    }
}

// Acts only when the picture and the player's record disagree. The lift below is therefore added
// once for each new picture, and does not push it higher with every frame.
void Table::updateTipsPicture()
{
    const bool lying = hasTips();
    if (lying == (tipsPicture_ != nullptr))
        return;
    showOnFoodAnchor(tipsPicture_, lying ? frame("BuildingBlocks/Tips") : Picture());
    if (lying) {
        tipsPicture_->setPosition(tipsPicture_->position() + kTipsLift);
        tipsPicture_->setScale(kTipsScale);
        tipsPicture_->setZ(kTipsZ);
    }
}

} // namespace simmer
