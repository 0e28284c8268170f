#pragma once

#include "base/Installable.h"
#include "model/catalogue/DishesDB.h"
#include "protocol/messages/CatalogueKinds.h"

#include <cstdint>
#include <functional>
#include <string>

namespace simmer {

class Appliance;
class Counter;
class Node;

/// What the restaurant asks of the screens above it. `over` is the node that a dialog or a label belongs to. Dialogs
/// rise to the centre, animated.
class WorldPresenter : public Installable<WorldPresenter> {
public:
    using Callback = std::function<void()>;

    enum class Reward { Coins = 1, Gems, Experience };

    struct Prompt {
        std::string title;
        std::string text;
        std::string picture;
        Callback onYes;
    };

    /// `onClose` may be empty.
    virtual void showError(Node& /*over*/, const std::string& /*text*/, Callback /*onClose*/) {}
    virtual void showSuccess(Node& /*over*/, const std::string& /*text*/, Callback /*onClose*/) {}
    virtual void showSellPrompt(Node& /*over*/, Prompt /*prompt*/, std::uint32_t /*coins*/) {}
    virtual void showTrashPrompt(Node& /*over*/, Prompt /*prompt*/) {}
    virtual void showNotEnough(Node& /*over*/, PriceType /*missing*/) {}

    /// With no dish preselected.
    virtual void showCookbook(Appliance& /*appliance*/) {}
    /// Waits its turn behind an open dialog.
    virtual void showDishLevelUp(Node& /*over*/, const DishHandle& /*dish*/) {}
    /// `onMade` runs once the server has recorded the gift.
    virtual void showMakeGift(Counter& /*counter*/, Callback /*onMade*/) {}
    virtual void showNeighbors(Node& /*over*/) {}

    /// A floating amount, negative for a payment. Returns the label, over which another may rise, or null.
    virtual Node* showReward(Node& /*over*/, Reward /*kind*/, int /*amount*/) { return nullptr; }

    /// The game scene selects nothing.
    virtual void deselectObject() {}
    /// The game scene opens the full build mode on the counters' tab.
    virtual void openCounterCatalogue() {}
    virtual bool isBuildModeOpen() const { return false; }
};

} // namespace simmer
