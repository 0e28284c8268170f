/*
 * Moves and draws one customer. Callers choose a state through walkTo(), stand(), seat(), eat() or
 * stuck(), and update() then advances the step, the animation and the picture. The location
 * changes to the next tile as soon as a step begins, and getOffset() tells how far the figure
 * still lags behind it. A reserved table and chair are marked as taken until they are replaced or
 * released, whereas the cash desk is merely remembered.
 */
#include "simulation/customers/Character.h"

#include "platform/Analytics.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/PlainObjects.h"
#include "simulation/objects/Table.h"

#include <fmt/format.h>

namespace simmer {

namespace {

constexpr float kSecondsPerFrame = 0.1f;
constexpr Vec2 kMindIconPosition{32, 61};
/// There is art for two facings; the other two are their mirror images.
constexpr int kFrontArt = 1;
constexpr int kBackArt = 3;

std::string frameName(unsigned skin, std::string_view animation, int artFacing, unsigned index)
{
    // Indices count from 0 and picture names from 1: skin 2, "walk", facing 1 and index 0 give
    // "Characters/character2walk1_001".
    return fmt::format("Characters/character{}{}{}_{:03}", skin, animation, artFacing, index + 1);
}

std::string_view animationOf(CharacterState state)
{
    switch (state) {
    case CharacterState::Walking:
        return "walk";
    case CharacterState::Standing:
    case CharacterState::StuckStanding:
        return "stay";
    // Seated customers share the eating pictures; animate() holds them on the first one until they
    // eat.
    default:
        return "eat";
    }
}

std::string_view nameOf(CharacterMind mind)
{
    switch (mind) {
    case CharacterMind::Waiting:
        return "Waiting";
    case CharacterMind::Happy:
        return "Happy";
    case CharacterMind::Unhappy:
        return "Unhappy";
    default:
        return "InStuck";
    }
}

} // namespace

Character::FrameCounts Character::countFrames(unsigned skin)
{
    // Counts up to the first gap in the numbering, and on the front art alone, so the back art
    // needs as many frames.
    const auto count = [skin](CharacterState state) {
        unsigned frames = 0;
        while (textures::hasFrame(frameName(skin, animationOf(state), kFrontArt, frames)))
            ++frames;
        return frames;
    };
    return {count(CharacterState::Walking), count(CharacterState::Eating)};
}

Ref<Character> Character::create(unsigned skin, FrameCounts frameCounts)
{
    return make<Character>(skin, frameCounts);
}

Character::Character(unsigned skin, FrameCounts frameCounts) : skin_(skin), frameCounts_(frameCounts)
{
    scheduleUpdate();
}

Cashbox* Character::getSelectedCashbox() const
{
    return cashbox_;
}

void Character::setSelectedCashbox(Cashbox* desk)
{
    cashbox_ = desk;
}

Table* Character::getReservedTable() const
{
    return table_;
}

void Character::setReservedTable(Table* table)
{
    if (table_) {
        table_->setReserve(false);
        // A table that still has a dish keeps its state and only loses the reservation.
        if (!table_->getDish())
            table_->setState(TableFree);
    }
    table_ = table;
    if (table)
        table->setReserve(true);
}

void Character::setReservedChair(Chair* chair)
{
    if (chair_)
        chair_->setReserve(false);
    chair_ = chair;
    if (chair)
        chair->setReserve(true);
}

void Character::ReleaseAll()
{
    setReservedTable(nullptr);
    setReservedChair(nullptr);
}

void Character::enterState(CharacterState state)
{
    state_ = state;
    idleTime_ = 0;
    animationTime_ = 0;
    frameIndex_ = 0;
}

void Character::walkTo(Path path)
{
    // The path starts with the tile the customer is on, so fewer than two tiles means no step to
    // take, and the present state goes on.
    if (path.size() < 2)
        return;
    enterState(CharacterState::Walking);
    path_ = std::move(path);
    pathIndex_ = 0;
    beginStep();
}

void Character::beginStep()
{
    stepProgress_ = 0;
    previousLocation_ = location_;
    // From here on the customer counts as being on the tile that the step leads to.
    location_ = path_[pathIndex_ + 1];
    angle_ = WorldController::getAngleForNodes(path_[pathIndex_], location_);
}

void Character::stand()
{
    enterState(CharacterState::Standing);
    previousLocation_ = location_;
    path_.clear();
}

// Neither sitting down nor being served resets the idle time: waiting and eating both count from the arrival.
void Character::seat()
{
    state_ = CharacterState::Seated;
    // Must come after the table is reserved and the chair's tile is reached, as the facing is
    // worked out from these two. Without a table the last facing stays.
    if (table_)
        angle_ = WorldController::getAngleForNodes(location_, table_->getLocation());
}

void Character::eat()
{
    state_ = CharacterState::Eating;
}

void Character::stuck()
{
    // StuckStanding is included so that a second call doesn't sit the customer down.
    const bool onFoot = state_ == CharacterState::Walking || state_ == CharacterState::StuckStanding;
    enterState(onFoot ? CharacterState::StuckStanding : CharacterState::StuckSeated);
    setMind(CharacterMind::InStuck);
}

Vec2 Character::getOffset() const
{
    if (state_ != CharacterState::Walking)
        return {};
    // Shrinks from a full tile back towards the previous one to nothing: at a progress of 0.25,
    // three quarters of the tile remain.
    return (grid::topOf(location_ - grid::stepToward(angle_)) - grid::topOf(location_)) * (1 - stepProgress_);
}

void Character::update(float dt)
{
    idleTime_ += dt;
    // Walking comes first, so that the picture drawn next already has the facing and state after
    // the step.
    walk(dt);
    animate(dt);
}

void Character::walk(float dt)
{
    if (state_ != CharacterState::Walking)
        return;
    stepProgress_ += dt;
    // A step lasts one second. Time beyond it is dropped by beginStep(), so an update finishes at
    // most one step, however long dt is.
    if (stepProgress_ < 1)
        return;
    // With a path of 3 tiles, the first step ends at index 1 and another begins; the second ends
    // at index 2, the last tile, and the customer stands.
    if (++pathIndex_ + 1 == path_.size())
        stand();
    else
        beginStep();
}

void Character::animate(float dt)
{
    animationTime_ += dt;
    if (animationTime_ >= kSecondsPerFrame) {
        const unsigned frames = state_ == CharacterState::Walking  ? frameCounts_.walk
                                : state_ == CharacterState::Eating ? frameCounts_.eat
                                                                   : 1;
        frameIndex_ = frameIndex_ + 1 < frames ? frameIndex_ + 1 : 0;
        animationTime_ = 0;
    }
    updateSkin();
}

void Character::updateSkin()
{
    // Relies on the order of RotationAngle: the facings up to PlusX use the front art, the later
    // ones the back art.
    const bool front = angle_ <= RotationAngle::PlusX;
    const Frame wanted{animationOf(state_), front ? kFrontArt : kBackArt, frameIndex_};
    // The picture is looked up only when the frame changes, so a missing one isn't reported again
    // on each update.
    if (std::exchange(shownFrame_, wanted) != wanted)
        showFrame(frameName(skin_, wanted.animation, wanted.artFacing, wanted.index));
    // A turn from a facing to its mirror image keeps the frame.
    if (sprite_)
        sprite_->setScale(angle_ == RotationAngle::PlusX || angle_ == RotationAngle::MinusX ? -1 : 1, 1);
}

void Character::showFrame(const std::string& name)
{
    if (!sprite_) {
        sprite_ = make<Sprite>();
        sprite_->setAnchor(anchor::kBottom);
        addChild(sprite_);
    }
    if (!sprite_->setPicture(frame(name))) {
        // Without a picture the sprite goes altogether, and the next frame that is shown creates a
        // new one.
        std::exchange(sprite_, nullptr)->removeFromParent();
        Analytics::getInstance().LogEvent(Analytics::AnalyticsErrorEvent, "Can not find sprite: " + name);
    }
    placeBubble();
}

void Character::setMind(CharacterMind mind)
{
    // Setting the same mind again keeps the present bubble.
    if (std::exchange(mind_, mind) == mind)
        return;
    if (const auto old = std::exchange(bubble_, nullptr))
        old->removeFromParent();
    if (mind == CharacterMind::None)
        return;
    const auto icon = Sprite::createOrEmpty(fmt::format("Interface/Character/CharacterMind{}.png", nameOf(mind)));
    icon->setPosition(kMindIconPosition);
    bubble_ = Sprite::createOrEmpty("Interface/Character/CharacterMind.png");
    bubble_->setAnchor(anchor::kBottom);
    bubble_->addChild(icon);
    addChild(bubble_);
    placeBubble();
}

void Character::placeBubble()
{
    // The bubble sits on top of the picture, so it has to be placed again whenever the picture
    // changes. Without a sprite it drops to the feet.
    if (bubble_)
        bubble_->setPosition({0, sprite_ ? sprite_->height() : 0});
}

} // namespace simmer
