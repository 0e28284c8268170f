#pragma once

#include "base/Installable.h"
#include "model/catalogue/GoalsDB.h"

namespace simmer {

class Node;

/// The screens that the shared dialogs lead on to.
class UiPresenter : public Installable<UiPresenter> {
public:
    enum class ShopStart { LeftEnd, CoinPacks };

    /// The modal coin shop, without a back button, on the scene that holds `origin`.
    virtual void showCoinShop(Node* /*origin*/, ShopStart) {}
    /// The goal's overview, queued and temporary, on the scene that holds `origin`.
    virtual void showGoalOverview(Node* /*origin*/, const GoalHandle&) {}
};

} // namespace simmer
