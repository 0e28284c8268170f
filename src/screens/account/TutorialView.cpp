/*
 * Shows one tutorial step at a time and acts on it when Next is pressed. The step number drives
 * everything: nextStep() writes that step's texts into the labels and stores the number, and
 * nextButtonPressed() reads the same step's action. The action either raises the number and calls
 * nextStep() again, or goes through handOver() to the delegate, after which the dialog hides.
 */
#include "screens/account/TutorialView.h"

#include "engine/Assets.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/AdWrapper.h"
#include "platform/SettingsKeys.h"
#include "ui/widgets/CornerPicture.h"

namespace simmer {
namespace {

constexpr Vec2 kNextPosition{450, 105};
constexpr Vec2 kTextCorner{32, 281};
constexpr float kRemarkGap = 10;
constexpr Color kTextColor{254, 161, 42};
constexpr TextStyle kMessageStyle = font::kHaas28.sized(24).colored(kTextColor).wrapped(505);
constexpr TextStyle kRemarkStyle = font::kHaas22.sized(18).colored(kTextColor).wrapped(529);

TutorialSteps loadTextData()
{
    const std::optional<Bytes> file = assets::read("tutorial_strings.xml");
    return file ? parseTutorialSteps(std::string(file->begin(), file->end())) : TutorialSteps();
}

void logCompletion()
{
    // The event is sent only for a known player who is not under 13.
    if (const Player* player = Player::getCurrentPlayer(); player && !player->isUnder13())
        AdWrapper::LogEvent("TutorialComplete");
}

} // namespace

Ref<TutorialView> TutorialView::create(unsigned step, TutorialEventsDelegate* delegate)
{
    return make<TutorialView>(step, delegate);
}

TutorialView::TutorialView(unsigned step, TutorialEventsDelegate* delegate)
    : BaseView("Tutorial/TutorialDialogBackground.png"), steps_(loadTextData()), currentStep_(step),
      delegate_(delegate), message_(addText(background(), "", kMessageStyle, kTextCorner, anchor::kTopLeft)),
      remark_(addText(background(), "", kRemarkStyle, kTextCorner, anchor::kTopLeft))
{
    addButton(background(), "Tutorial/TutorialNextButton.png", kNextPosition, [this] { nextButtonPressed(); });
    CornerPicture::addTo(this, "Tutorial/TutorialRadio.png");
    // Fills the labels for the starting step without advancing. The number is raised in
    // nextButtonPressed().
    nextStep();
    setModal(true);
}

const TutorialItem* TutorialView::currentItem() const
{
    const auto found = steps_.find(static_cast<int>(currentStep_));
    return found == steps_.end() ? nullptr : &found->second;
}

void TutorialView::show(Node* parent, FlyoutDirection direction, int flags)
{
    if (!currentItem())
        return destroyView();
    BaseView::show(parent, direction, flags);
}

void TutorialView::nextStep()
{
    const TutorialItem* item = currentItem();
    if (!item)
        return hide();
    message_->setText(item->message);
    remark_->setText(item->remark);
    // Read after the text is set, because the message's height depends on how it wraps. A message
    // 60 high reaches from 281 down to 221, so the remark starts at 211.
    remark_->setY(message_->boundingBox().y - kRemarkGap);
    Settings::get().setInt(settingsKey::kTutorialStep, static_cast<int>(currentStep_));
}

void TutorialView::nextButtonPressed()
{
    const TutorialItem* item = currentItem();
    if (!item)
        return;
    if (item->action == "show_all_locked" && delegate_)
        delegate_->showAllLocked(currentStep_);
    // Step numbers must run without gaps, since a number with no step makes nextStep() close the
    // dialog. The delegate has already been given the old number.
    if (item->action == "next" || item->action == "show_all_locked") {
        ++currentStep_;
        nextStep();
    } else if (handOver(item->action)) {
        hide();
    }
}

bool TutorialView::handOver(const std::string& action)
{
    // Takes the calls when there is no delegate, so that the action still counts as handed over
    // and the dialog closes.
    struct Nobody final : TutorialEventsDelegate {
    } nobody;
    TutorialEventsDelegate& restaurant = delegate_ ? *delegate_ : nobody;
    if (action == "highlight_stove") {
        restaurant.highlightStove(currentStep_, false);
    } else if (action == "highlight_cookbook") {
        restaurant.highlightCookbook(currentStep_);
    } else if (action == "highlight_finish") {
        restaurant.highlightFinish(currentStep_);
    } else if (action == "end_tutorial") {
        logCompletion();
        restaurant.endTutorial(currentStep_);
    } else {
        return false;
    }
    return true;
}

} // namespace simmer
