/*
 * Holds the daily bonuses, where the meaning of a bonus's item number depends on its type. A
 * descriptor is filled in through its setters and then filed with insertBonus(), and whoever
 * shares its handle sees later changes.
 */
#pragma once

#include "base/Lifetime.h"
#include "model/catalogue/Catalogue.h"
#include "protocol/messages/CatalogueKinds.h"

namespace simmer {

class DailyBonusDescriptor {
public:
    std::uint32_t getBonusID() const { return bonusID_; }
    void setBonusID(std::uint32_t bonusID) { bonusID_ = bonusID; }
    DailyBonusType getBonusType() const { return bonusType_; }
    void setBonusType(DailyBonusType bonusType) { bonusType_ = bonusType; }
    /// An amount, or the id of a dish.
    std::uint32_t getItemID() const { return itemID_; }
    void setItemID(std::uint32_t itemID) { itemID_ = itemID; }
    /// In percent.
    std::uint8_t getChance() const { return chance_; }
    void setChance(std::uint8_t chance) { chance_ = chance; }
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }

private:
    std::uint32_t bonusID_ = 0;
    DailyBonusType bonusType_ = DailyBonusType::None;
    std::uint32_t itemID_ = 0;
    std::uint8_t chance_ = 0;
    // Starts out hidden, unlike a collectible set, so a bonus that players should see needs
    // setHidden(false).
    bool hidden_ = true;
};

using DailyBonusHandle = std::shared_ptr<DailyBonusDescriptor>;

class DailyBonusDB : public Catalogue<DailyBonusDescriptor> {
public:
    static DailyBonusDB& sharedDB() { return immortal<DailyBonusDB>(); }

    // The handle must not be null, and setBonusID() has to come first: without it the bonus is
    // filed under 0.
    void insertBonus(const DailyBonusHandle& bonus) { insert(bonus->getBonusID(), bonus); }
    std::vector<DailyBonusHandle> getAllBonuses(bool visibleOnly) const { return all(visibleOnly); }
};

} // namespace simmer
