#pragma once

#include "model/catalogue/DishesDB.h"
#include "ui/Builders.h"

namespace simmer {

/// One dish of the cookbook: what it costs and earns, and how well the player cooks it. Disabled while it is locked.
class CookbookItemView : public Button {
public:
    using Picked = std::function<void(const DishHandle&)>;

    static Ref<CookbookItemView> create(const DishHandle& dish, Picked picked);
    CookbookItemView(const DishHandle& dish, Picked picked);

    const DishHandle& getDish() const { return dish_; }
    void disableItem() { setEnabled(false); }
    /// The cooking time in its largest whole unit: "59 mins", "1 hour", "2 days".
    std::string getTimeString() const;

private:
    void addFigures();
    void addLock();
    void addDishPicture();
    void loadImageCallback(Sprite* picture);
    void showDishPicture(Sprite* picture);

    DishHandle dish_;
    Ref<Node> spinner_;
};

} // namespace simmer
