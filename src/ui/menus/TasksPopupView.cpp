/*
 * Fills a pop-up with a scrolling list of the player's current goals. The goals are fetched and
 * ordered once, at construction, and each gets a row whose tag is its index, which a tap uses to
 * find the goal again. The base class fades its own background and items, so the rows and the
 * scroll bar are handled in the two content hooks.
 */
#include "ui/menus/TasksPopupView.h"

#include "engine/widgets/ScrollView.h"
#include "model/Player.h"
#include "ui/UiPresenter.h"

namespace simmer {
namespace {

constexpr Size kList{420, 277};
constexpr float kRowHeight = 92;
constexpr float kScrollBarGap = 10;

bool asksForAnApp(const GoalHandle& goal)
{
    return std::ranges::any_of(goal->getRequirements(), [](const GoalRequirement& requirement) {
        return requirement.getGoalType() == GoalRequirementType::AppInstalled;
    });
}

/// Goals that ask for an app to be installed lead the list, the latest first.
std::vector<GoalHandle> goalsInDisplayOrder()
{
    const Player* player = Player::getCurrentPlayer();
    // Without a player the pop-up opens with an empty list.
    if (!player)
        return {};
    auto goals = GoalsDB::sharedDB().getCurrentGoals(player->getLevel(), player->goals.getFinishedGoals());
    // The partition returns the end of the leading group, so only that group is reversed. With A
    // and B asking for apps, the order A, x, B, y becomes A, B, x, y and then B, A, x, y.
    std::reverse(goals.begin(), std::stable_partition(goals.begin(), goals.end(), asksForAnApp));
    return goals;
}

} // namespace

Ref<TasksPopupView> TasksPopupView::create()
{
    return make<TasksPopupView>();
}

TasksPopupView::TasksPopupView()
    : PopupView("Interface/GoalsList/GoalsListBackground.png"), goals_(goalsInDisplayOrder())
{
    auto list = addVerticalList(getBackground(), kList, getBackground()->size().center());
    for (const GoalHandle& goal : goals_) {
        auto row = GoalsListViewItem::create(goal);
        // Taken before the row is appended, so it equals the goal's index. The goals must keep
        // their order as long as the rows exist.
        row->setTag(static_cast<int>(rows_.size()));
        row->setCallback([this](int index) { goalItemButtonPressed(index); });
        rows_.push_back(row);
    }
    stackRows(list, {rows_.begin(), rows_.end()}, kRowHeight);
    scrollBar_ = addScrollBar(list, kScrollBarGap);
}

void TasksPopupView::showContent()
{
    for (const auto& row : rows_)
        row->fadeIn();
    if (scrollBar_->isVisible())
        scrollBar_->runAction(act::fadeIn(kTransitionSeconds));
}

void TasksPopupView::hideContent()
{
    for (const auto& row : rows_)
        row->fadeOut();
    if (scrollBar_->isVisible())
        scrollBar_->runAction(act::fadeOut(kTransitionSeconds));
}

void TasksPopupView::goalItemButtonPressed(int index)
{
    // The overview is handed this pop-up, so it is opened before the pop-up starts to leave.
    UiPresenter::current().showGoalOverview(this, goals_[index]);
    hide();
}

} // namespace simmer
