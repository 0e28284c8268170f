#pragma once

#include "screens/restaurant/rewards/RewardView.h"

#include <map>

namespace simmer {

/// Congratulates on a finished goal, shows the first four of its rewards and pays them all.
class GoalFinishedView : public RewardView {
public:
    /// Null without a goal.
    static Ref<GoalFinishedView> create(const GoalHandle& goal);
    explicit GoalFinishedView(const GoalDescriptor& goal);

    /// Empty for an object that the catalogue lacks, and for an unknown type.
    static std::string getIconForReward(const GoalReward& reward);

private:
    void buildRewardPanel();
    void addTile(Node* panel, const GoalReward& reward, Vec2 position);

    void closeButtonPressed() override;
    void shareButtonPressed();
    void showPayment(const GoalReward& reward) override;

    std::string goalName_;
    Ref<Button> bottomButton_;
    /// Where the rewards fly from, by picture; of two tiles with one picture, the later.
    std::map<std::string, Ref<Node>> icons_;
};

} // namespace simmer
