#pragma once

#include "model/catalogue/DishesDB.h"
#include "simulation/objects/LocationObject.h"

namespace simmer {

/// Holds the plates of one dish until customers take them.
class Counter : public LocationObjectOf<Counter> {
public:
    using LocationObjectOf::LocationObjectOf;

    /// Another dish replaces the stored one and restarts the count.
    void store(DishHandle dish, std::uint32_t plates);
    void clear();
    /// Takes nothing on a visit.
    void takePlates(std::uint32_t plates);
    void takePlate() { takePlates(1); }
    const DishHandle& getStoredDish() const { return dish_; }
    std::uint32_t getStoredAmount() const { return amount_; }
    bool hasFood() const { return dish_ && amount_ > 0; }

    /// Congratulates the player on their first gift.
    void giftItemCallback();

    std::string getTitleString() const override;
    std::string getSubtitleString() const override;
    void setSelected(bool selected) override;
    void serialize(DataBuffer& buffer, int version) const override;
    void deserialize(DataBuffer& buffer, int version) override;

private:
    bool holdsDish() const override { return dish_ != nullptr; }
    void updateDishImage();
    void editCounter() { showContextMenu(); }
    void clearCounter();
    void trashItemCallback();
    void giftDish();
    void openFriendsView();

    DishHandle dish_;
    std::uint32_t amount_ = 0;
    Ref<Sprite> platePicture_;
};

} // namespace simmer
