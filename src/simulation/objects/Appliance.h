#pragma once

#include "model/catalogue/DishesDB.h"
#include "simulation/objects/LocationObject.h"
#include "simulation/overlays/StepBar.h"

#include <vector>

namespace simmer {

class ContextMenu;
class Counter;

/// Stored in the object record.
enum ApplianceState : std::uint8_t {
    ApplianceEmpty,
    ApplianceIngredients,
    AppliancePrepared,
    ApplianceCooking,
    ApplianceCooked,
    ApplianceReadyToServe,
    ApplianceSpoiled,
};

/// A stove, an oven, a grill: it takes one dish at a time from ingredients to the counter. Each tapped step takes a
/// second of frame time; cooking and spoiling run on the game clock, so they go on while the game is closed.
class Appliance : public LocationObjectOf<Appliance> {
public:
    using LocationObjectOf::LocationObjectOf;

    /// The gems that make a spoiled dish fresh again.
    static constexpr std::uint32_t kRecoverCost = 5;

    static ApplianceClass ObjectClass2ApplianceClass(ObjectClass objectClass) { return applianceClassOf(objectClass); }
    ApplianceClass getApplianceClass() const { return ObjectClass2ApplianceClass(getObjectClass()); }

    /// Changes only when a step ends.
    ApplianceState getCurrentApplianceState() const { return state_; }
    bool isEmpty() const { return state_ == ApplianceEmpty; }
    const DishHandle& getDishDescription() const { return dish_; }
    /// Seconds until the dish is cooked; 0 unless it is cooking.
    std::uint32_t getLeftCookingTime() const;
    /// The same, but negative when overdue.
    std::int64_t getDishCookingTime() const;

    /// Pays for the dish and starts its first step. Does nothing while another dish is here.
    void startCooking(const DishHandle& dish);
    /// Turns a cooking or spoiled dish into a freshly cooked one.
    void finishCooking();
    /// The gems that finish this appliance and every other one that is cooking; those are appended to `others`.
    std::uint32_t getFinishAllCost(std::vector<Appliance*>* others = nullptr) const;
    /// Rebuilds the action bar, if this appliance is selected.
    void updateContextMenu();

    std::string getTitleString() const override;
    std::string getSubtitleString() const override;
    bool isLongTimeProgress() const override { return state_ == ApplianceCooking; }
    float getLongTimeProgress() const override;
    void performAction() override;
    void setSelected(bool selected) override;
    void serialize(DataBuffer& buffer, int version) const override;
    void deserialize(DataBuffer& buffer, int version) override;
    void update(float dt) override;

private:
    bool holdsDish() const override { return dish_ != nullptr; }
    std::int64_t secondsInState() const;
    void enterState(ApplianceState state);
    void refresh();

    void prepareDish();
    void serveDish();
    void scheduleStateChange(ApplianceState target);
    void finishStep();
    void moveDishTo(Counter& counter);
    void updateDishExperience(const DishHandle& dish);
    void gainExperience(std::uint32_t amount);
    void showNoCounterError();
    void openBuyCounter();
    void updateTimers();
    bool needsActionIcon() const;
    void updateDishImages();

    // The action bar (ApplianceMenu.cpp).
    void addFinishButtons(ContextMenu& bar);
    void addRecoverButtons(ContextMenu& bar);
    void editAppliance() { showContextMenu(); }
    void openCookbook();
    void throwDish();
    void trashItemCallback();
    std::uint32_t getFinishCost() const;
    std::vector<Appliance*> otherSpoiledAppliances() const;
    void finishDishInstantly();
    void finishAllDishesInstantly();
    void recoverDishInstantly();
    void recoverAllDishesInstantly();
    void finishForGems(std::uint32_t gems, const std::vector<Appliance*>& others);

    /// Set in every state but the empty one, and there during the first step.
    DishHandle dish_;
    ApplianceState state_ = ApplianceEmpty;
    /// Game-clock seconds. The passing of time changes the state but not this, so spoiling counts from the start of
    /// cooking.
    std::uint32_t stateStart_ = 0;
    ApplianceState pendingState_ = ApplianceEmpty;
    StepBar step_{*this, "progress"};
    Ref<Sprite> dishPicture_;
    Ref<Sprite> actionIcon_;
};

} // namespace simmer
