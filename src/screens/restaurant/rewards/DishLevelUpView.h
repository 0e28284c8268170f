#pragma once

#include "model/catalogue/DishesDB.h"
#include "screens/restaurant/rewards/RewardView.h"

namespace simmer {

/// Announces the mastery level that a dish has just reached, and pays its coins, and its stars as experience.
class DishLevelUpView : public RewardView {
public:
    /// Null without a dish or a player.
    static Ref<DishLevelUpView> create(const DishHandle& dish);
    DishLevelUpView(const DishDescriptor& dish, std::uint32_t level);

private:
    void closeButtonPressed() override;
};

} // namespace simmer
