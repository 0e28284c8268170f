/*
 * Lays out the dialog for one goal: a summary at the top, a scrolling list of requirement rows
 * below, and a waitress when the dialog opened by itself. Everything is built once in the
 * constructor, and each row then looks after its own state. Only the waitress needs work
 * afterwards: per-frame updates hold her still against the screen, and closing the dialog fades
 * her out.
 */
#include "screens/restaurant/goals/GoalOverviewView.h"

#include "engine/widgets/ScrollView.h"
#include "screens/restaurant/goals/GoalOverviewViewItem.h"
#include "ui/GoalRewards.h"

namespace simmer {
namespace {

constexpr float kTitleWidth = 270;
constexpr Size kPictureFrame{58, 58};
constexpr Vec2 kPictureFramePosition{416, 238};
constexpr Size kPictureBox{50, 50};
constexpr Vec2 kPicturePosition{416, 239};

constexpr Size kDescriptionBox{328, 60};
constexpr Vec2 kDescriptionBoxPosition{48, 238};
constexpr Vec2 kDescriptionPosition{57, 262};
constexpr float kDescriptionWidth = 426;
constexpr TextStyle kTextStyle = font::kHaas22.sized(16).colored(color::kOrange);

constexpr Vec2 kRewardsEnd{316, 20};
constexpr float kWidestRewards = 308;
constexpr Size kRewardIconBox{1000, 26};
constexpr float kIconGap = 5;
constexpr float kRewardGap = 15;

constexpr Size kRequirementBox{406, 183};
constexpr Vec2 kRequirementBoxPosition{245, 107};
constexpr Size kList{398, 179};
constexpr Vec2 kListOffset{0, 2};
constexpr Vec2 kScrollBarPosition{kRequirementBox.width + 18, 3};
constexpr float kRowPitch = 71;
constexpr float kFirstRowBelowTop = 36;

constexpr int kWaitressZ = 2;
constexpr float kWaitressFadeSeconds = 0.5f;

// Lines up icon and text pairs from x = 0, then fits and places the row as a whole. The sum keeps
// the gap after the last text: an icon 26 wide and a text 40 wide give 26 + 5 + 40 + 15 = 86.
void addRewards(Node* box, const std::vector<GoalReward>& rewards)
{
    const auto row = place(box, Node::create());
    float x = 0;
    for (const GoalReward& reward : rewards) {
        x += addFittedPicture(row, rewardIcon(reward), kRewardIconBox, {x, 0}, anchor::kLeft)->scaledSize().width +
             kIconGap;
        x += addText(row, rewardText(reward), kTextStyle, {x, 0}, anchor::kLeft)->scaledSize().width + kRewardGap;
    }
    row->setSize({x, 0});
    // Has to come after setSize, which gives it a width to limit, and before the position, which
    // uses the scaled width to make the row end at x = 316. A row cut down to 308 starts at x = 8.
    limitWidth(row, kWidestRewards);
    row->setPosition(kRewardsEnd - Vec2{row->scaledSize().width, 0});
}

} // namespace

Ref<GoalOverviewView> GoalOverviewView::create(const GoalHandle& goal, bool automatic)
{
    return goal ? make<GoalOverviewView>(*goal, automatic) : nullptr;
}

GoalOverviewView::GoalOverviewView(const GoalDescriptor& goal, bool automatic) : TitledView(goal.getName())
{
    limitWidth(titleLabel(), kTitleWidth);
    buildSummary(goal);
    buildRequirements(goal.getRequirements());
    if (automatic)
        buildWaitress();
}

void GoalOverviewView::buildSummary(const GoalDescriptor& goal)
{
    addPlate(background(), block("GreenRoundedRect"), kPictureFrame, kPictureFramePosition);
    addFittedPicture(background(), goal.getLocalIcon(), kPictureBox, kPicturePosition);
    const auto box = addPointingBox(background(), kDescriptionBox, kDescriptionBoxPosition);
    addText(background(), goal.getDescription(), kTextStyle.wrapped(kDescriptionWidth), kDescriptionPosition,
            anchor::kTopLeft);
    addRewards(box, knownRewards(goal));
}

void GoalOverviewView::buildRequirements(const std::vector<GoalRequirement>& requirements)
{
    const auto box =
        addPlate(background(), block("OrangeRoundedRectWithShadow"), kRequirementBox, kRequirementBoxPosition);
    const auto list = addVerticalList(box, kList, kRequirementBox.center() + kListOffset);
    list->setContentExtent({kList.width, kRowPitch * static_cast<float>(requirements.size())});
    // Rows hang from the top of the list's extent, since y grows upwards. For three rows and an
    // extent of 213, their middles lie at 177, 106 and 35.
    float y = list->contentExtent().height - kFirstRowBelowTop;
    for (const GoalRequirement& requirement : requirements) {
        place(list, GoalOverviewViewItem::create(requirement), {kList.width / 2, y});
        y -= kRowPitch;
    }
    list->scrollToTop();
    addScrollBar(list, 0)->setPosition(kScrollBarPosition);
}

void GoalOverviewView::buildWaitress()
{
    waitress_ = addPicture(this, "Interface/Shared/Waitress.png", {}, anchor::kBottomLeft);
    waitress_->setZ(kWaitressZ);
    waitress_->setTag(kUnmeasuredTag);
    waitress_->setOpacity(0);
    waitress_->runAction(act::fadeIn(kWaitressFadeSeconds));
    // Updates are scheduled only here, so update can use the waitress without checking for null.
    scheduleUpdate();
}

void GoalOverviewView::update(float)
{
    // She keeps her size and her corner of the screen while the dialog moves.
    waitress_->setScale(1 / scale());
    waitress_->setPosition(toLocal({}));
}

void GoalOverviewView::closeButtonPressed()
{
    TitledView::closeButtonPressed();
    if (waitress_) {
        // Closing may come within the half second of the fade in, which would otherwise run
        // against the fade out.
        waitress_->stopAllActions();
        waitress_->runAction(act::fadeOut(kWaitressFadeSeconds));
    }
}

} // namespace simmer
