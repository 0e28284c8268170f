// An appliance's action bar, and the shortcuts that cost gems.
#include "simulation/objects/Appliance.h"

#include "model/Player.h"
#include "platform/AudioManager.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"
#include "simulation/overlays/ContextMenu.h"

namespace simmer {

namespace {

// A started block is charged in full, so one gem covers anything up to two hours of remaining
// cooking.
constexpr float kSecondsPerGem = 7200;
constexpr Size kSpacerSize{105, 81};

// Counts the calling appliance on top of the others: with three others the price is four times
// kRecoverCost. The button and the charge both use this sum.
std::uint32_t recoverCostWith(const std::vector<Appliance*>& others)
{
    return Appliance::kRecoverCost * std::uint32_t(1 + others.size());
}

} // namespace

// The base call comes first because it updates the flag that updateContextMenu reads, and because
// it may fill the bar with the store, rotate and sell row, which is then replaced here. The base
// ignores an unchanged selection but the lines below still run, so setSelected(isSelected())
// serves as a way to rebuild the bar.
void Appliance::setSelected(bool selected)
{
    LocationObject::setSelected(selected);
    if (!inOwnRestaurant())
        return;
    ContextMenu::Instance().hideMenu();
    if (!isInDesignMode())
        updateContextMenu();
}

void Appliance::updateContextMenu()
{
    if (!isSelected())
        return;
    ContextMenu& bar = ContextMenu::Instance();
    bar.hideMenu();
    bar.SetTitle(getTitleString());
    // Returning here keeps the trash button and the state-dependent buttons for appliances that
    // hold something.
    if (isEmpty()) {
        bar.addEditItem(this, barHandler([this] { editAppliance(); }));
        bar.addCookbookItem(this, barHandler([this] { openCookbook(); }));
        return;
    }
    bar.addTrashItem(this, barHandler([this] { throwDish(); }));
    if (state_ == ApplianceCooking)
        addFinishButtons(bar);
    else if (state_ == ApplianceSpoiled)
        addRecoverButtons(bar);
    else if (state_ == ApplianceReadyToServe)
        bar.addServeItem(this, barHandler([this] { serveDish(); }));
    else
        bar.addPrepareItem(this, barHandler([this] { prepareDish(); }));
}

// Another appliance with cooking time left adds at least one gem, so equal sums mean that there is
// nothing else to finish and the second button is left out.
void Appliance::addFinishButtons(ContextMenu& bar)
{
    const std::uint32_t forThis = getFinishCost();
    const std::uint32_t forAll = getFinishAllCost();
    bar.addSpacer(kSpacerSize);
    bar.addGemsItem("Finish", forThis, this, barHandler([this] { finishDishInstantly(); }));
    if (forAll != forThis)
        bar.addGemsItem("Finish All", forAll, this, barHandler([this] { finishAllDishesInstantly(); }));
}

void Appliance::addRecoverButtons(ContextMenu& bar)
{
    bar.addSpacer(kSpacerSize);
    bar.addGemsItem("Recover", kRecoverCost, this, barHandler([this] { recoverDishInstantly(); }));
    // The list only sets the price shown. The handler captures no list and gathers the spoiled
    // appliances again when pressed.
    if (const auto others = otherSpoiledAppliances(); !others.empty())
        bar.addGemsItem("Recover All", recoverCostWith(others), this,
                        barHandler([this] { recoverAllDishesInstantly(); }));
}

void Appliance::openCookbook()
{
    if (!step_.isRunning())
        WorldPresenter::current().showCookbook(*this);
}

void Appliance::throwDish()
{
    if (dish_)
        askToTrash(dish_->getLocalDishImage(DishStage::Icon), whileAlive(this, &Appliance::trashItemCallback));
}

void Appliance::trashItemCallback()
{
    // Checked again because the prompt is answered some time after throwDish looked at the dish.
    if (isEmpty())
        return;
    enterState(ApplianceEmpty);
    AudioManager::getInstance().PlaySoundEffect("Sounds/Clean");
    setSelected(isSelected());
}

// Rounds up: 7200 seconds cost 1 gem, 7201 cost 2, and no time left costs nothing.
std::uint32_t Appliance::getFinishCost() const
{
    return std::uint32_t(std::ceil(float(getLeftCookingTime()) / kSecondsPerGem));
}

// Sums rounded prices, not times: two appliances with 1800 seconds left cost 2 gems, although
// together they need only an hour. If `others` is given, it receives the appliances besides this
// one, which finishForGems handles itself.
std::uint32_t Appliance::getFinishAllCost(std::vector<Appliance*>* others) const
{
    std::uint32_t gems = getFinishCost();
    for (Appliance* appliance : WorldController::sharedController().getAllAppliances()) {
        if (appliance == this || appliance->getLeftCookingTime() == 0)
            continue;
        gems += appliance->getFinishCost();
        if (others)
            others->push_back(appliance);
    }
    return gems;
}

std::vector<Appliance*> Appliance::otherSpoiledAppliances() const
{
    // A copy, so the erasing below leaves the controller's own list alone.
    auto others = WorldController::sharedController().getAllAppliances();
    std::erase_if(others,
                  [this](const Appliance* other) { return other == this || other->state_ != ApplianceSpoiled; });
    return others;
}

void Appliance::finishDishInstantly()
{
    finishForGems(getFinishCost(), {});
}

void Appliance::finishAllDishesInstantly()
{
    std::vector<Appliance*> others;
    const std::uint32_t gems = getFinishAllCost(&others);
    finishForGems(gems, others);
}

void Appliance::recoverDishInstantly()
{
    finishForGems(kRecoverCost, {});
}

void Appliance::recoverAllDishesInstantly()
{
    const auto others = otherSpoiledAppliances();
    finishForGems(recoverCostWith(others), others);
}

// Shared by finishing and recovering. The gems are taken first, and if the player has too few, no
// appliance changes. `others` must not contain this appliance, which is finished separately.
void Appliance::finishForGems(std::uint32_t gems, const std::vector<Appliance*>& others)
{
    WorldPresenter& presenter = WorldPresenter::current();
    if (!WorldController::sharedController().getCurrentPlayer()->useGems(gems))
        return presenter.showNotEnough(*this, PriceType::Gems);
    presenter.showReward(*this, WorldPresenter::Reward::Gems, -int(gems));
    finishCooking();
    for (Appliance* other : others)
        other->finishCooking();
    setSelected(isSelected());
}

} // namespace simmer
