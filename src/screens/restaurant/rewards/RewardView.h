#pragma once

#include "model/catalogue/GoalsDB.h"
#include "ui/BaseView.h"

namespace simmer {

class Player;

/// A modal dialog that pays for something which the profile already records as done, so that the reward must not go
/// with the dialog. It is paid exactly once, to the player who was current when the dialog was made: by the dialog's
/// button, or without any show when the dialog is settled or dropped.
class RewardView : public BaseView {
public:
    ~RewardView() override;

    void destroyView() override;

protected:
    RewardView(const Picture& background, CloseButton closeButton);

    /// In the order in which they are paid.
    const std::vector<GoalReward>& rewards() const { return rewards_; }
    void setRewards(std::vector<GoalReward> rewards) { rewards_ = std::move(rewards); }

    void settle() final { pay({}); }
    /// Pays, has showPayment() called after each reward, and closes the dialog when the rewards have had time to fly;
    /// at once if they were paid before.
    void collect();
    virtual void showPayment(const GoalReward& /*reward*/) {}
    /// Sends an amount flying from `source` into its counter. An object has no counter and does not fly.
    static void fly(const GoalReward& reward, const Picture& picture, Node* source);

private:
    /// False when it had been done already.
    bool pay(const std::function<void(const GoalReward&)>& onPaid);

    std::vector<GoalReward> rewards_;
    /// Null once paid.
    Weak<Player> payee_;
};

} // namespace simmer
