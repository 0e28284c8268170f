#pragma once

#include "screens/restaurant/shop/BuyViewDelegate.h"
#include "ui/BaseView.h"

namespace simmer {

/// The coin shop: coin packs for gems, and the way to the free-gem offers.
class BuyGemsView : public BaseView {
public:
    static Ref<BuyGemsView> create(bool openAtCoins, bool hasBackButton);
    BuyGemsView(bool openAtCoins, bool hasBackButton);

    /// The delegate has to outlive the shop.
    void setDelegate(BuyViewDelegate* delegate) { delegate_ = delegate; }
    /// A pack has been paid for and credited.
    void onCoinsPurchase(int coins);

private:
    void buildStrip(bool openAtCoins);
    void backButtonPressed() { hide(); }

    BuyViewDelegate* delegate_ = nullptr;
};

} // namespace simmer
