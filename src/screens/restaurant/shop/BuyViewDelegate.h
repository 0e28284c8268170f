#pragma once

namespace simmer {

/// Hears of what was bought in the coin shop, once the player has it.
class BuyViewDelegate {
public:
    virtual ~BuyViewDelegate() = default;

    virtual void gotGems(int /*amount*/) {}
    virtual void gotCoins(int /*amount*/) {}
};

} // namespace simmer
