#pragma once

#include "model/catalogue/DishesDB.h"
#include "simulation/objects/LocationObject.h"
#include "simulation/overlays/StepBar.h"

namespace simmer {

class ServerMessage;

/// Dispatched with the table as its subject when a visitor taps a table that can take a tip.
inline constexpr std::string_view kTableLeftTipEvent = "TABLE_LEFT_TIP";

enum TableState { TableFree = 1, TableReserved = 2, TableEating = 4, TableFinished = 5 };

/// Shows a customer's meal and its leftovers, and carries the tips that neighbours leave.
class Table : public LocationObjectOf<Table> {
public:
    using LocationObjectOf::LocationObjectOf;

    TableState getState() const { return state_; }
    void setState(TableState state);
    const DishHandle& getDish() const { return dish_; }
    /// Without a dish the table is free.
    void setDish(DishHandle dish);

    /// On a visit, tells the visiting screen, which spends a star and calls leftTip().
    void leftTipAndStar();
    /// On a visit, starts leaving a tip here if one may be left.
    void leftTip();
    /// At home, asks the server for the tips that lie here.
    void pickTip();

    void performAction() override;
    bool canMove() const override { return !hasTips() && !isReserved(); }
    bool isShortTimeProgress() const override { return tipBar_.isRunning(); }
    void update(float dt) override;

private:
    static bool pickTipCallback(Table* table, std::uint32_t entryId, const ServerMessage* reply);

    bool hasTips() const;
    bool canTakeTip() const;
    void finishLeavingTip();
    void updateTipsPicture();
    void updateDishImage();

    TableState state_ = TableFree;
    DishHandle dish_;
    float leftoverTime_ = 0;
    StepBar tipBar_{*this, "tips"};
    Ref<Sprite> dishPicture_;
    Ref<Sprite> tipsPicture_;
};

} // namespace simmer
