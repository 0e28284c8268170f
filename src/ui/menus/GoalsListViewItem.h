#pragma once

#include "engine/widgets/Button.h"
#include "model/catalogue/GoalsDB.h"

namespace simmer {

/// A row of the goals pop-up: picture, name, rewards and, for a goal that expires, a countdown.
class GoalsListViewItem : public Button {
public:
    static Ref<GoalsListViewItem> create(const GoalHandle& goal);
    explicit GoalsListViewItem(const GoalDescriptor& goal);

    /// A tap calls it with the row's tag.
    void setCallback(std::function<void(int)> callback) { callback_ = std::move(callback); }
    /// Rows come in at full opacity, so there is no fade the other way.
    void fadeOut();
    void update(float dt) final;

private:
    void buildCountdown();
    void buildRewards(const std::vector<GoalReward>& rewards);

    std::uint32_t expiry_;
    Ref<Label> countdown_;
    std::function<void(int)> callback_;
};

} // namespace simmer
