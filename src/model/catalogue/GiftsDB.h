#pragma once

#include "model/catalogue/Catalogue.h"
#include "protocol/messages/CatalogueKinds.h"

#include <string>
#include <vector>

namespace simmer {

/// Plates of a dish, or copies of an object, for another player.
class GiftDescriptor {
public:
    GiftDescriptor() = default;
    GiftDescriptor(std::uint32_t giftID, GiftClass giftClass, std::uint32_t itemID, std::uint32_t amount, bool hidden,
                   bool custom)
        : giftID_(giftID), giftClass_(giftClass), itemID_(itemID), amount_(amount), hidden_(hidden), custom_(custom)
    {}

    std::uint32_t getGiftID() const { return giftID_; }
    void setGiftID(std::uint32_t giftID) { giftID_ = giftID; }
    GiftClass getGiftClass() const { return giftClass_; }
    void setGiftClass(GiftClass giftClass) { giftClass_ = giftClass; }
    std::uint32_t getItemID() const { return itemID_; }
    void setItemID(std::uint32_t itemID) { itemID_ = itemID; }
    std::uint32_t getAmount() const { return amount_; }
    void setAmount(std::uint32_t amount) { amount_ = amount; }
    bool isHidden() const { return hidden_; }
    void setItemHidden(bool hidden) { hidden_ = hidden; }
    /// Made by a player from the plates on a counter.
    bool isCustom() const { return custom_; }
    void setCustom(bool custom) { custom_ = custom; }

    /// Of the dish or object; empty when the catalogue lacks it.
    std::string getName() const;
    std::string getIcon() const;
    /// An object's crop frame; empty for a dish.
    std::vector<std::uint32_t> getIconRect() const;

    std::string getAmountString() const;

private:
    std::uint32_t giftID_ = 0;
    GiftClass giftClass_ = GiftClass::None;
    std::uint32_t itemID_ = 0;
    std::uint32_t amount_ = 0;
    bool hidden_ = false;
    bool custom_ = false;
};

using GiftHandle = std::shared_ptr<GiftDescriptor>;

class GiftsDB : public Catalogue<GiftDescriptor> {
public:
    static GiftsDB& sharedDB();

    void insertGift(const GiftHandle& gift) { insert(gift->getGiftID(), gift); }
    std::vector<GiftHandle> getAllGifts(bool visibleOnly) const { return all(visibleOnly); }
};

} // namespace simmer
