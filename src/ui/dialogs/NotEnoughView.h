#pragma once

#include "ui/BaseView.h"

namespace simmer {

enum class NotEnoughViewType { Coins = 1, Gems, ApplianceSlots };

/// Says what is missing, and leads to the coin shop or sells an appliance slot.
class NotEnoughView : public TitledView {
public:
    static Ref<NotEnoughView> create(NotEnoughViewType type);
    explicit NotEnoughView(NotEnoughViewType type);

private:
    void buyButtonPressed();
    void buySlot();

    NotEnoughViewType type_;
};

} // namespace simmer
