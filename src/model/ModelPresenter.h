#pragma once

#include "base/Installable.h"
#include "model/catalogue/BadgesDB.h"

namespace simmer {

class Node;

/// What the model has to show. The application implements it; until one is installed nothing is shown.
class ModelPresenter : public Installable<ModelPresenter> {
public:
    /// The level-up dialog: centred, animated, at the head of the modal queue, with a close delay of 3 seconds.
    virtual void showLevelUp() {}

    /// The badge-earned dialog, centred and animated. It is the dialog that pays the tier's reward.
    virtual void showBadgeEarned(const BadgeHandle& /*badge*/, BadgeType /*tier*/) {}

    /// Queues the notice of a dropped collectible, when the running scene is the game scene.
    virtual void showNotification(Node* /*notice*/) {}
};

} // namespace simmer
