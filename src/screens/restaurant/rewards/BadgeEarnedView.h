#pragma once

#include "model/catalogue/BadgesDB.h"
#include "screens/restaurant/rewards/RewardView.h"

namespace simmer {

/// Congratulates on a tier of a badge, and pays its gems and experience.
class BadgeEarnedView : public RewardView {
public:
    /// Null without a badge.
    static Ref<BadgeEarnedView> create(const BadgeHandle& badge, BadgeType tier);
    BadgeEarnedView(const BadgeDescriptor& badge, BadgeType tier);

    void setReward(std::uint32_t gems, std::uint32_t experience);
    std::uint32_t getGemsReward() const { return rewards().front().getReward(); }
    std::uint32_t getExperienceReward() const { return rewards().back().getReward(); }

private:
    void buildTrophy(const BadgeDescriptor& badge, BadgeType tier);
    void buildRewards();

    void closeButtonPressed() override;
    void showPayment(const GoalReward& reward) override;

    Ref<Button> okayButton_;
    Ref<Sprite> gemIcon_;
    Ref<Sprite> experienceIcon_;
};

} // namespace simmer
