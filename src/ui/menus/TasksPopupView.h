#pragma once

#include "ui/menus/GoalsListViewItem.h"
#include "ui/menus/PopupView.h"

namespace simmer {

/// The list of the player's current goals, under the goals button.
class TasksPopupView : public PopupView {
public:
    static Ref<TasksPopupView> create();
    TasksPopupView();

private:
    void showContent() override;
    void hideContent() override;
    void goalItemButtonPressed(int index);

    std::vector<GoalHandle> goals_;
    std::vector<Ref<GoalsListViewItem>> rows_;
    Ref<Node> scrollBar_;
};

} // namespace simmer
