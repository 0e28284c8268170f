#pragma once

#include "model/catalogue/GoalsDB.h"
#include "ui/BaseView.h"

namespace simmer {

/// Explains one goal: its picture, description and rewards, and a row for each requirement.
class GoalOverviewView : public TitledView {
public:
    /// An `automatic` overview, one that the player did not ask for, is presented by the waitress. Null without a goal.
    static Ref<GoalOverviewView> create(const GoalHandle& goal, bool automatic);
    GoalOverviewView(const GoalDescriptor& goal, bool automatic);

    void update(float dt) override;

private:
    void buildSummary(const GoalDescriptor& goal);
    void buildRequirements(const std::vector<GoalRequirement>& requirements);
    void buildWaitress();
    void closeButtonPressed() override;

    Ref<Sprite> waitress_;
};

} // namespace simmer
