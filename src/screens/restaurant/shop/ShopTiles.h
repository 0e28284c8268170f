#pragma once

#include "engine/widgets/Button.h"
#include "protocol/wire/Cipher.h"

namespace simmer {

/// A coin pack. A tap buys it.
class BuyCoinsViewItem : public Button {
public:
    static Ref<BuyCoinsViewItem> create(std::uint32_t coins, std::uint32_t gems);
    BuyCoinsViewItem(std::uint32_t coins, std::uint32_t gems);

    static int getImageIDbyAmount(std::uint32_t coins);
    std::uint32_t getCoinsAmount() const { return coins_.get(); }
    std::uint32_t getCoinsPrice() const { return gems_.get(); }

private:
    void itemButtonPressed();

    ScrambledAmount coins_;
    ScrambledAmount gems_;
};

/// Leads from the shop to the free-gem offers.
class EarnFreeGemsViewItem : public Button {
public:
    static Ref<EarnFreeGemsViewItem> create();
    EarnFreeGemsViewItem();

private:
    void itemButtonPressed();
};

} // namespace simmer
