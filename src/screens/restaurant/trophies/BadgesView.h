#pragma once

#include "model/catalogue/BadgesDB.h"
#include "ui/BaseView.h"

namespace simmer {

/// The row of one badge, centred on its origin: the tier that the own player has reached, and the way to the next.
class BadgesItemView : public Node {
public:
    /// Null without a badge.
    static Ref<BadgesItemView> create(const BadgeHandle& badge);
    explicit BadgesItemView(const BadgeDescriptor& badge);
};

/// Every visible badge, as the own player's progress stood when it was opened.
class BadgesView : public TitledView {
public:
    static Ref<BadgesView> create();
    BadgesView();
};

} // namespace simmer
