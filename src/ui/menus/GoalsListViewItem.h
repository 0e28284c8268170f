#pragma once

#include "model/catalogue/GoalsDB.h"
#include "ui/Builders.h"

namespace simmer {

/// A row of the goals pop-up: picture, name, rewards and, for a goal that expires, a countdown.
class GoalsListViewItem : public Button {
public:
    static Ref<GoalsListViewItem> create(const GoalHandle& goal);
    explicit GoalsListViewItem(const GoalDescriptor& goal);

    /// A tap calls it with the row's tag.
    void setCallback(std::function<void(int)> callback) { callback_ = std::move(callback); }
    static std::string getTimeString(std::uint32_t seconds) { return countdownText(seconds); }

    /// A row comes in at the opacity it has.
    void fadeIn() {}
    void fadeOut();
    void update(float dt) final;

private:
    void itemButtonPressed();
    void buildCountdown();
    void buildRewards(const std::vector<GoalReward>& rewards);

    std::uint32_t expiry_;
    Ref<Label> countdown_;
    std::function<void(int)> callback_;
};

} // namespace simmer
