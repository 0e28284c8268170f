/*
 * Shows two digit wheels that the player turns by dragging, flinging or pressing arrows, and reads
 * them together as a two-digit age. Touches and arrows change a wheel's strip, value or velocity;
 * update then carries a released wheel on, frame by frame, until it rests, and changeAge lines the
 * strips up with their rows and restyles the Continue button. Pressing Continue with a nonzero age
 * stores it first, because the later steps depend on it, then sends the viewable flag to the
 * server, announces the end of the dialog and hides it.
 */
#include "screens/account/AgeGateView.h"

#include "base/Log.h"
#include "engine/Clip.h"
#include "engine/Events.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/AdWrapper.h"
#include "platform/Analytics.h"
#include "platform/GameCenter.h"
#include "platform/SettingsKeys.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/SessionMessages.h"
#include "screens/GameSceneLink.h"

namespace simmer {
namespace {

constexpr char kGreyContinue[] = "Interface/AgeGate/AgeGateContinueGreyButton.png";
constexpr char kActiveContinue[] = "Interface/AgeGate/AgeGateContinueButton.png";

constexpr Vec2 kSpinnerPosition{0, 4};
constexpr Size kWindow{70, 100};
constexpr float kTensX = -32;
constexpr float kOnesX = 37;
constexpr float kTensArrowsX = -100;
constexpr float kOnesArrowsX = 108;
constexpr float kUpArrowY = 26;
constexpr float kDownArrowY = -22;
constexpr Vec2 kContinuePosition{0, -133};

constexpr int kLastRow = 9;
// Nine digits, the zero and nine digits again make 2 * 9 + 1 = 19 rows, with row 0 in the middle
// of the strip.
constexpr int kRows = 2 * kLastRow + 1;
// Applied once a frame, whatever the frame's length: a fling of 10 units drops below
// kRestingVelocity on the 59th frame.
constexpr float kFriction = 0.95f;
constexpr float kRestingVelocity = 0.5f;
/// Too slow to move a wheel, which therefore settles on the next frame.
constexpr float kNudge = 0.01f;
constexpr float kGlideSeconds = 0.3f;

// Includes the first send, so a request is repeated twice at most.
constexpr int kMostSends = 3;

Action pop()
{
    return act::sequence({act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1)});
}

Action shake()
{
    // The offsets add up to zero (15 - 30 + 30 - 30 + 15), so a shake that runs to its end leaves
    // the button where it was.
    return act::sequence({act::moveBy(0.05f, {15, 0}), act::moveBy(0.1f, {-30, 0}), act::moveBy(0.1f, {30, 0}),
                          act::moveBy(0.1f, {-30, 0}), act::moveBy(0.05f, {15, 0})});
}

void setPlayerViewableCallback(const SetPlayerViewableResult& reply)
{
    const bool accepted = reply.getResult() == RequestResult::Done;
    if (!accepted) {
        // A refusal puts the game offline. The player is saved first, before the connection is
        // reset.
        if (Player* player = Player::getCurrentPlayer())
            player->save();
        ServerConnectionManager::sharedManager().ResetAll();
        GlobalVariables::offlineMode = true;
    }
    Analytics::getInstance().LogEvent(Analytics::AnalyticsGameEvent, "AgeGate Completed");
    logLine("Player viewable flag {}", accepted ? "set" : "unset");
}

/// The dialog is usually gone by the time of the reply, so none of this needs it.
void setViewableFlag(bool viewable, int sendsLeft = kMostSends)
{
    ServerConnection::sharedConnection().sendMessage(SetPlayerViewable{viewable}, [=](const ServerMessage* reply) {
        const auto* result = messageAs<SetPlayerViewableResult>(reply);
        // A reply of another type counts as a failed send. The counter runs 3, 2, 1, and after the
        // third failure nothing more is sent and the callback does not run.
        if (result)
            setPlayerViewableCallback(*result);
        else if (sendsLeft > 1)
            setViewableFlag(viewable, sendsLeft - 1);
        return result != nullptr;
    });
}

void storeAge(int age)
{
    Settings::get().setInt(settingsKey::kPlayerAge, age);
    // This has to follow the write and precede the IsUserUnder13 check in continueButtonPressed,
    // which is about the age just entered.
    Utility::ForgetUserAge();
    if (const Player* player = Player::getCurrentPlayer(); player && age < Utility::kAdultAge)
        Settings::get().setString(settingsKey::kRestaurantName, player->getRestaurantName());
}

void startAdultServices()
{
    AdWrapper::LogEvent("AgeGateComplete");
    if (Settings::get().getBool(settingsKey::kGameCenterAutoLogin, true) && !GameCenter::isLoggedIn())
        GameCenter::login();
}

} // namespace

float AgeGateView::Wheel::rowHeight() const
{
    // A strip 570 high has rows of 30. The minimum of 1 keeps the division in spinnerPositionToAge
    // valid for a picture without height.
    return std::max(1.0f, digits->height() / kRows);
}

Ref<AgeGateView> AgeGateView::create()
{
    return make<AgeGateView>();
}

AgeGateView::AgeGateView()
    : BaseView("Interface/AgeGate/AgeGateBackground.png"),
      spinner_(addPicture(this, "Interface/AgeGate/AgeGateSpinner.png", kSpinnerPosition)),
      continueButton_(addButton(
          this, kGreyContinue, kContinuePosition, [this] { continueButtonPressed(); }, Click::Silent))
{
    spinner_->setZ(-2);
    buildWheel(tens_, -kWindow.width, kTensX, kTensArrowsX);
    buildWheel(ones_, 0, kOnesX, kOnesArrowsX);
    // Needs the strips that buildWheel creates, so it comes after both calls.
    setSpinnerValue(0, 0, false);
    setTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                      .moved = [this](const Touch& touch) { onTouchMoved(touch); },
                      .ended = [this](const Touch&) { onTouchEnded(); },
                      .cancelled = [this](const Touch&) { onTouchEnded(); }});
    scheduleUpdate();
    setModal(true);
}

void AgeGateView::buildWheel(Wheel& wheel, float windowX, float digitsX, float arrowsX)
{
    // The two windows meet at x 0: tens from -70 to 0, ones from 0 to 70. At z -1 they lie above
    // the spinner picture, which is at -2.
    const auto window = RectClip::create(Rect::of({windowX, -kWindow.height / 2}, kWindow));
    window->setTag(kUnmeasuredTag);
    addChild(window, -1);
    wheel.digits = addPicture(window, "Interface/AgeGate/AgeGateDigits.png", {digitsX, 0});
    // Both arrow handlers keep a reference to the wheel, so it must be a member of this view and
    // not a temporary.
    addButton(this, "Interface/AgeGate/AgeGateArrowUp.png", {arrowsX, kUpArrowY},
              [this, &wheel] { arrowPressed(wheel, -1); });
    addButton(this, "Interface/AgeGate/AgeGateArrowDown.png", {arrowsX, kDownArrowY},
              [this, &wheel] { arrowPressed(wheel, 1); });
}

int AgeGateView::dialledAge() const
{
    // Rows on either side of the zero count alike: tens at -3 and ones at 4 give 34.
    return 10 * std::abs(tens_.value) + std::abs(ones_.value);
}

bool AgeGateView::onTouchBegan(const Touch& touch)
{
    const Vec2 point = toLocal(touch.location);
    // One drag at a time: a second finger is turned away until the first is lifted.
    if (drag_ || isLeaving() || !spinner_->boundingBox().contains(point))
        return false;
    for (Wheel* wheel : {&tens_, &ones_}) {
        if (wheel->digits->boundingBox().contains(point)) {
            wheel->digits->stopAllActions();
            // Keeping the distance stops the strip from jumping to the finger. With the strip at
            // 40 and the finger at 10 it is 30, so a finger moved to 25 puts the strip at 55.
            drag_ = Drag{wheel, wheel->digits->position().y - point.y};
            return true;
        }
    }
    return false;
}

void AgeGateView::onTouchMoved(const Touch& touch)
{
    const Vec2 point = toLocal(touch.location);
    if (!drag_ || !spinner_->boundingBox().contains(point))
        return;
    drag_->wheel->digits->setY(point.y + drag_->offset);
    // The last movement becomes the speed of the fling. It fades in coast even while the wheel is
    // held, so a pause before lifting the finger weakens it.
    drag_->wheel->velocity = touch.delta().y;
}

void AgeGateView::onTouchEnded()
{
    // A wheel with no velocity is skipped by coast and would stay between two rows. The nudge buys
    // it one more pass, which ends in changeAge.
    if (drag_ && drag_->wheel->velocity == 0)
        drag_->wheel->velocity = kNudge;
    drag_.reset();
}

void AgeGateView::arrowPressed(Wheel& wheel, int rows)
{
    wheel.value = std::clamp(wheel.value + rows, -kLastRow, kLastRow);
    // Stops a fling as well, since setSpinnerValue would otherwise pass over this wheel.
    wheel.velocity = 0;
    changeAge();
}

void AgeGateView::update(float)
{
    coast(tens_);
    coast(ones_);
}

void AgeGateView::coast(Wheel& wheel)
{
    const bool turning = wheel.velocity != 0 && !isHeld(wheel);
    wheel.velocity *= kFriction;
    if (!turning)
        return;
    // Cut to exactly zero, because the checks here and in setSpinnerValue compare with 0.
    if (std::abs(wheel.velocity) < kRestingVelocity)
        wheel.velocity = 0;
    wheel.digits->setY(wheel.digits->position().y + wheel.velocity);
    spinnerPositionToAge(wheel);
    if (wheel.velocity == 0)
        changeAge();
}

void AgeGateView::spinnerPositionToAge(Wheel& wheel)
{
    const int before = dialledAge();
    // With rows of 30, a strip at 100 is on row 3. One at 290 rounds to row 10, is clamped to 9
    // and loses its velocity, so coast then glides it back to 270.
    const auto row = static_cast<int>(std::lround(wheel.digits->position().y / wheel.rowHeight()));
    wheel.value = std::clamp(row, -kLastRow, kLastRow);
    if (wheel.value != row)
        wheel.velocity = 0;
    if (dialledAge() != before)
        playButtonSound();
}

void AgeGateView::setSpinnerValue(int tens, int ones, bool animated)
{
    for (const auto& [wheel, value] : {std::pair{&tens_, tens}, std::pair{&ones_, ones}}) {
        if (isHeld(*wheel) || wheel->velocity != 0)
            continue;
        const Vec2 row{wheel->digits->position().x, static_cast<float>(value) * wheel->rowHeight()};
        wheel->digits->stopAllActions();
        if (animated)
            wheel->digits->runAction(act::eased(ease::sineInOut(), act::moveTo(kGlideSeconds, row)));
        else
            wheel->digits->setPosition(row);
    }
}

void AgeGateView::changeAge()
{
    setSpinnerValue(tens_.value, ones_.value, true);

    const int age = dialledAge();
    const Picture look = age == 0 ? kGreyContinue : kActiveContinue;
    continueButton_->setNormalPicture(look);
    continueButton_->setPressedPicture(pressedVariant(look));
    // The button pops only on the step from 0 to an age, not on a change from 7 to 12.
    if (std::exchange(previousAge_, age) == 0 && age != 0)
        animateContinueButton(pop());
}

void AgeGateView::animateContinueButton(const Action& action)
{
    // An interrupted pop or shake may leave the button scaled or off its place, so both are reset
    // before the next action.
    continueButton_->stopAllActions();
    continueButton_->setPosition(kContinuePosition);
    continueButton_->setScale(1);
    continueButton_->runAction(action);
}

void AgeGateView::continueButtonPressed()
{
    const int age = dialledAge();
    if (age == 0)
        return animateContinueButton(shake());
    storeAge(age);
    // Two separate limits apply: viewability depends on kAdultAge, while the services below start
    // for anyone who is not under 13.
    setViewableFlag(age >= Utility::kAdultAge);
    events::dispatch(kAgeGateDialogHideEvent);
    if (!Utility::IsUserUnder13())
        startAdultServices();
    hide();
}

} // namespace simmer
