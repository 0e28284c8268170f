/*
 * Supplies the shared dialogs to the table test, as pairs of a name and a function that builds the
 * dialog. The test calls a function again for each opening, so it must work repeatedly and set up
 * whatever catalogue state its dialog needs. The name also becomes the screenshot's name.
 */
#include "support/DialogTable.h"

#include "model/catalogue/ObjectsDB.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NewItemsView.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/dialogs/PromptView.h"
#include "ui/dialogs/RateUsView.h"

namespace simmer::test {
namespace {

std::string pictureOf(std::uint32_t objectID)
{
    return ObjectsDB::sharedDB().findDescriptor(objectID)->getLocalSkinImage(RotationAngle::PlusY);
}

Ref<BaseView> error(GameTest&)
{
    return ErrorView::create("You can't store item which in use.!", true);
}

Ref<BaseView> success(GameTest&)
{
    return SuccessView::create("Congratulations! You created first own gift! Send it to a friend now!");
}

Ref<BaseView> sell(GameTest&)
{
    // The empty last argument stands in for the callback, as the table only checks opening,
    // tapping and closing.
    return PromptView::createSellPrompt("Sell Item", "Are you sure you want to sell this item?", pictureOf(id::kStove),
                                        20, {});
}

Ref<BaseView> trash(GameTest&)
{
    const auto dish = DishesDB::sharedDB().findDescriptor(kBaconAndEggs);
    return PromptView::createTrashPrompt("Trash", "Throw it away?", dish->getLocalDishImage(DishStage::Icon), {});
}

Ref<BaseView> expand(GameTest&)
{
    return PromptView::createExpandPrompt("Expand", "Make more room?",
                                          ObjectsDB::sharedDB().findDescriptor(kFirstExpansionID), {});
}

Ref<BaseView> newItems(GameTest&)
{
    // The flags are set on each call, because closing the view through its button clears them and
    // the next opening would have nothing to list.
    for (const std::uint32_t objectID : {id::kTable, id::kChair, id::kStove})
        ObjectsDB::sharedDB().findDescriptor(objectID)->setNewFlag(true);
    DishesDB::sharedDB().findDescriptor(kBaconAndEggs)->setNewlyAdded(true);
    return NewItemsView::create();
}

} // namespace

// Dialogs that need no preparation are built by a lambda in place.
SIMMER_DIALOG_TABLE(Shared, {"Error", error}, {"Success", success}, {"Sell", sell}, {"Trash", trash},
                    {"Expand", expand}, {"NewItems", newItems},
                    {"RateUs", [](GameTest&) { return RateUsView::create(); }},
                    {"NoCoins", [](GameTest&) { return NotEnoughView::create(NotEnoughViewType::Coins); }},
                    {"NoSlots", [](GameTest&) { return NotEnoughView::create(NotEnoughViewType::ApplianceSlots); }});

} // namespace simmer::test
