#pragma once

#include "simulation/customers/Avatar.h"
#include "simulation/objects/LocationObject.h"

#include <array>

namespace simmer {

/// A cash desk. It serves only while its cashier has room behind it. A restaurant keeps its last one.
class Cashbox : public LocationObjectOf<Cashbox> {
public:
    using LocationObjectOf::LocationObjectOf;
    ~Cashbox() override;

    /// Without a cashier, the next update asks for one.
    void setAvatar(Avatar* cashier) { cashier_ = cashier; }
    Avatar* getAvatar() const { return cashier_; }
    bool isEnabled() const { return cashier_ && cashier_->isVisible(); }
    /// Where a customer may stand, best first: ahead of the desk, then beside it.
    std::array<Tile, 3> getFrontTiles() const;

    bool canBeSold() const override;
    bool canBeStored() const override { return canBeSold(); }
    void update(float dt) override;

private:
    Weak<Avatar> cashier_;
};

} // namespace simmer
