/*
 * Takes one dish through its states, driven by taps and by the clock. A tap goes through
 * performAction to scheduleStateChange, which starts a short step while the old state stays in
 * force; when the step ends, finishStep enters the new state and hands out experience. Cooking and
 * spoiling need no tap: updateTimers derives them from the time the state began. Steps and timers
 * run only in the player's own restaurant. enterState keeps dish, state and start time in
 * agreement, and pictures and menu are rebuilt after each change.
 */
#include "simulation/objects/Appliance.h"

#include "base/Random.h"
#include "base/TimeUnits.h"
#include "model/Player.h"
#include "platform/Analytics.h"
#include "platform/AudioManager.h"
#include "platform/Platform.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"
#include "simulation/objects/Counter.h"

#include <fmt/format.h>

namespace simmer {

namespace {

/// A dish keeps for as long as it took to cook, and at least this long.
constexpr std::int64_t kLeastSpoilMargin = kSecondsPerHour;
/// A dish's experience comes in shares, one for each tapped step.
constexpr std::uint32_t kStepsPerDish = 5;
constexpr int kChopSounds = 2;
constexpr int kActionIconZ = 1;

DishStage stageOf(ApplianceState state)
{
    switch (state) {
    case ApplianceIngredients:
        return DishStage::Ingredients;
    case AppliancePrepared:
        return DishStage::Prepared;
    case ApplianceCooking:
        return DishStage::Cooking;
    case ApplianceSpoiled:
        return DishStage::Spoiled;
    // Covers a cooked dish and one that is ready to serve. Callers deal with the empty state
    // themselves.
    default:
        return DishStage::Cooked;
    }
}

Picture iconOf(ApplianceState state, const DishDescriptor& dish)
{
    if (state == ApplianceReadyToServe)
        return frame("BuildingBlocks/Ingredients/IngredientsServe");
    if (state == ApplianceSpoiled)
        return frame("BuildingBlocks/Ingredients/IngredientsFoiled");
    return dish.getLocalDishIcon(stageOf(state));
}

// Chosen by the state that the step leads to, not the one it leaves. The default serves the two
// preparation steps, with Chop1 or Chop2 at random.
std::string soundOfStepInto(ApplianceState target)
{
    switch (target) {
    case ApplianceIngredients:
        return "Sounds/StoveOn";
    case ApplianceReadyToServe:
        return "Sounds/StoveOff";
    case ApplianceEmpty:
        return "Sounds/DishReady";
    default:
        return fmt::format("Sounds/Chop{}", randomBelow(kChopSounds) + 1);
    }
}

} // namespace

std::int64_t Appliance::secondsInState() const
{
    // The clock steps back when the server corrects it.
    return std::max<std::int64_t>(0, std::int64_t{Platform::unixTime()} - stateStart_);
}

std::int64_t Appliance::getDishCookingTime() const
{
    // Signed, so that an overdue dish goes below zero: 300 seconds of cooking with 360 elapsed
    // gives -60, which getLeftCookingTime turns into 0.
    return state_ == ApplianceCooking ? dish_->getCookingTime() - secondsInState() : 0;
}

std::uint32_t Appliance::getLeftCookingTime() const
{
    return std::uint32_t(std::max<std::int64_t>(0, getDishCookingTime()));
}

float Appliance::getLongTimeProgress() const
{
    const std::uint32_t left = getLeftCookingTime();
    // The test for 0 also covers an appliance that is not cooking and may have no dish, and it
    // rules out a division by zero. With 75 of 300 seconds left the result is 0.75.
    return left == 0 ? 1 : 1 - float(left) / float(dish_->getCookingTime());
}

std::string Appliance::getTitleString() const
{
    if (!inOwnRestaurant())
        return dish_ ? dish_->getName() : LocationObject::getTitleString();
    if (isEmpty())
        return LocationObject::getTitleString();
    return dish_->getName() + (state_ == ApplianceSpoiled ? " (Spoiled)" : "");
}

std::string Appliance::getSubtitleString() const
{
    const std::uint32_t left = getLeftCookingTime();
    const std::uint32_t hours = left / kSecondsPerHour;
    const std::uint32_t minutes = left / kSecondsPerMinute % kMinutesPerHour;
    const std::uint32_t seconds = left % kSecondsPerMinute;
    std::string text;
    if (hours > 0)
        text += fmt::format("{}h ", hours);
    if (minutes > 0)
        text += fmt::format("{}m ", minutes);
    // Seconds are dropped once there are hours: 3661 gives "1h 1m " and 95 gives "1m 35s". With
    // nothing left the text is empty.
    if (seconds > 0 && hours == 0)
        text += fmt::format("{}s", seconds);
    return text;
}

void Appliance::startCooking(const DishHandle& dish)
{
    Player* player = WorldController::sharedController().getCurrentPlayer();
    // Tests the dish and not the state, which is still empty while the first step runs.
    if (dish_ || !dish || !player)
        return;
    WorldPresenter& presenter = WorldPresenter::current();
    // A failed payment leaves the appliance as it was.
    if (!player->useCoins(dish->getCookingPrice()))
        return presenter.showNotEnough(*this, PriceType::Coins);
    dish_ = dish;
    scheduleStateChange(ApplianceIngredients);
    // Widened before the sign changes, because an unsigned price would wrap instead of going
    // negative.
    presenter.showReward(*this, WorldPresenter::Reward::Coins, int(-std::int64_t{dish->getCookingPrice()}));
}

void Appliance::finishCooking()
{
    // enterState restarts the clock, so the time until spoiling is counted in full from now,
    // cooking time included. No experience is given.
    if (state_ == ApplianceCooking || state_ == ApplianceSpoiled)
        enterState(ApplianceCooked);
}

void Appliance::performAction()
{
    if (state_ == ApplianceReadyToServe)
        serveDish();
    else
        prepareDish();
}

void Appliance::prepareDish()
{
    const bool waitsForTap = state_ == ApplianceIngredients || state_ == AppliancePrepared || state_ == ApplianceCooked;
    // Relies on the order of the enum: ingredients, prepared, cooking, and later cooked to ready
    // to serve. A tap during a running step is ignored.
    if (waitsForTap && !step_.isRunning())
        scheduleStateChange(ApplianceState(state_ + 1));
}

void Appliance::serveDish()
{
    if (state_ != ApplianceReadyToServe || step_.isRunning())
        return;
    // Only a first check; finishStep looks for a counter again, since the free one may be taken
    // while the step runs.
    if (WorldController::sharedController().hasAvailableCounter(dish_))
        scheduleStateChange(ApplianceEmpty);
    else
        showNoCounterError();
}

void Appliance::showNoCounterError()
{
    WorldPresenter::current().showError(
        *this, "Your restaurant doesn't have an empty counter. Buy a counter to server your food now?",
        whileAlive(this, &Appliance::openBuyCounter));
}

void Appliance::openBuyCounter()
{
    WorldPresenter::current().openCounterCatalogue();
}

void Appliance::scheduleStateChange(ApplianceState target)
{
    pendingState_ = target;
    // Started before the pictures are updated, because a running step is what hides the action
    // icon.
    step_.start();
    updateDishImages();
    AudioManager::getInstance().PlaySoundEffect(soundOfStepInto(target));
}

void Appliance::update(float dt)
{
    LocationObject::update(dt);
    if (inOwnRestaurant()) {
        // The timers rest during a step, so a dish cannot spoil while it is being taken off the
        // heat.
        if (!step_.isRunning())
            updateTimers();
        else if (step_.advance(dt))
            finishStep();
    }
    // A record is read before it is known whose restaurant it will be shown as.
    if (needsActionIcon() != (actionIcon_ != nullptr))
        updateDishImages();
}

void Appliance::updateTimers()
{
    if (state_ != ApplianceCooking && state_ != ApplianceCooked)
        return;
    const std::int64_t cookingTime = dish_->getCookingTime();
    const std::int64_t elapsed = secondsInState();
    // Spoiling is tested first, so a dish left for long goes straight from cooking to spoiled. One
    // that cooks for 600 seconds spoils at 600 + 3600 = 4200, one that cooks for 7200 at 14400.
    // The state is set directly because enterState would restart the clock.
    if (elapsed >= cookingTime + std::max(cookingTime, kLeastSpoilMargin))
        state_ = ApplianceSpoiled;
    else if (state_ == ApplianceCooking && elapsed >= cookingTime)
        state_ = ApplianceCooked;
    else
        return;
    refresh();
}

void Appliance::finishStep()
{
    // Read up front, since moving the dish to a counter clears it here.
    const std::uint32_t experience = dish_->getExperience();
    if (pendingState_ != ApplianceEmpty) {
        enterState(pendingState_);
        gainExperience(experience / kStepsPerDish);
    } else if (Counter* counter = WorldController::sharedController().getAvailableCounter(dish_)) {
        moveDishTo(*counter);
        // The serving share is rounded up and the others down: a dish worth 23 gives 4 for each
        // earlier step and 5 for this one.
        gainExperience(experience / kStepsPerDish + (experience % kStepsPerDish != 0));
    } else {
        // No counter is free any more, so the dish goes back to waiting for a tap and this step
        // earns nothing.
        enterState(ApplianceReadyToServe);
        showNoCounterError();
    }
}

void Appliance::moveDishTo(Counter& counter)
{
    // A copy of the handle, because enterState drops the member while the dish is still needed
    // below.
    const DishHandle dish = dish_;
    counter.store(dish, dish->getPlatesNumber());
    enterState(ApplianceEmpty);

    Player& player = *Player::getCurrentPlayer();
    player.goals.dishServed(dish->getID());
    updateDishExperience(dish);
    Analytics::getInstance().DishCooked(dish->getID(), player.getLevel());
}

void Appliance::updateDishExperience(const DishHandle& dish)
{
    // Counts towards the level of this dish, apart from the player's own experience.
    if (Player::getCurrentPlayer()->cookingLevels.increaseDishExperience(dish->getID()))
        WorldPresenter::current().showDishLevelUp(*this, dish);
}

void Appliance::gainExperience(std::uint32_t amount)
{
    Player::getCurrentPlayer()->addExperience(amount);
    WorldPresenter::current().showReward(*this, WorldPresenter::Reward::Experience, int(amount));
}

void Appliance::enterState(ApplianceState state)
{
    step_.stop();
    state_ = state;
    // Stamped for every state, but it matters for cooking and cooked, from which updateTimers
    // measures.
    stateStart_ = Platform::unixTime();
    if (isEmpty())
        dish_ = nullptr;
    refresh();
}

void Appliance::refresh()
{
    updateDishImages();
    updateContextMenu();
}

bool Appliance::needsActionIcon() const
{
    return !isEmpty() && state_ != ApplianceCooking && !step_.isRunning() && inOwnRestaurant();
}

void Appliance::updateDishImages()
{
    showOnFoodAnchor(dishPicture_, isEmpty() ? "" : dish_->getLocalDishImage(stageOf(state_)));
    // Built anew each time, as the picture depends on the state. The pointer must be null exactly
    // when no icon is due, or update() would rebuild the images every frame.
    if (const auto old = std::exchange(actionIcon_, nullptr))
        old->removeFromParent();
    if (!needsActionIcon())
        return;
    actionIcon_ = Sprite::createOrEmpty(frame("BuildingBlocks/ActionIconBackground"));
    actionIcon_->setAnchor(anchor::kBottom);
    actionIcon_->setPosition({0, getSkin()->height()});
    addChild(actionIcon_, kActionIconZ);
    const auto icon = Sprite::createOrEmpty(iconOf(state_, *dish_));
    icon->setPosition(actionIcon_->size().center());
    actionIcon_->addChild(icon);
}

void Appliance::serialize(DataBuffer& buffer, int version) const
{
    LocationObject::serialize(buffer, version);
    // A running step is saved as done, except serving: its plates are on no counter yet.
    const bool stepCounts = step_.isRunning() && pendingState_ != ApplianceEmpty;
    buffer.writeInt(dish_ ? dish_->getID() : 0);
    buffer.writeByte(stepCounts ? pendingState_ : state_);
    // A running step gets the current time, as if its new state began now: saved on the way to
    // cooking, the dish starts cooking at the moment of saving.
    buffer.writeInt(step_.isRunning() ? Platform::unixTime() : stateStart_);
}

void Appliance::deserialize(DataBuffer& buffer, int version)
{
    LocationObject::deserialize(buffer, version);
    const std::uint32_t dishId = buffer.readUnsignedInt();
    const std::uint8_t state = buffer.readByte();
    stateStart_ = buffer.readUnsignedInt();
    // The byte is checked against the last state before it is cast, so a value such as 7 loads as
    // an empty appliance.
    const bool hasDish = dishId != 0 && state != ApplianceEmpty && state <= ApplianceSpoiled;
    dish_ = hasDish ? DishesDB::sharedDB().findDescriptor(dishId) : nullptr;
    // A dish that the catalogue does not find also empties the appliance, so that a state other
    // than empty comes with a dish. Time that passed since saving is caught up by updateTimers.
    state_ = dish_ ? ApplianceState(state) : ApplianceEmpty;
    updateDishImages();
}

} // namespace simmer
