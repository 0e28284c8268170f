/*
 * Tells the player which resource is short and offers a way to get it. The type given at
 * construction picks both the message and what the buy button does: coins and gems lead to the
 * shop, while an appliance slot is sold on the spot for gems. A slot purchase that fails leads to
 * a second view of this same class, of the gems type.
 */
#include "ui/dialogs/NotEnoughView.h"

#include "model/Player.h"
#include "model/catalogue/GameParametersDB.h"
#include "ui/UiPresenter.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Size kInsert{424, 136};
constexpr float kInsertY = 182;
constexpr Vec2 kMessagePosition{0, 13};
constexpr TextStyle kMessageStyle = font::kInnerShadow.centered().wrapped(365);
constexpr float kButtonY = 35;

constexpr int kDefaultSlotCost = 30;
constexpr std::uint32_t kLevelsPerSlot = 5;

int slotCost()
{
    return GameParametersDB::sharedDB().getIntParameter("ADDITIONAL_APPLIANCE_SLOT_COST", kDefaultSlotCost);
}

std::uint32_t nextSlotLevel()
{
    // The next multiple of five strictly above the level: 7 gives (7 / 5 + 1) * 5 = 10, and 5 also
    // gives 10. Without a player the level counts as 0, which gives 5.
    const Player* player = Player::getCurrentPlayer();
    return ((player ? player->getLevel() : 0) / kLevelsPerSlot + 1) * kLevelsPerSlot;
}

std::string messageFor(NotEnoughViewType type)
{
    switch (type) {
    case NotEnoughViewType::Coins:
        return "Sorry, you do not have enough coins!";
    case NotEnoughViewType::Gems:
        return "Sorry, you do not have enough gems!";
    case NotEnoughViewType::ApplianceSlots:
        return fmt::format("You don't have enough appliances slots!\nYou will get additional slot at level {} or you "
                           "can buy extra slots for {} gems right now.",
                           nextSlotLevel(), slotCost());
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace

Ref<NotEnoughView> NotEnoughView::create(NotEnoughViewType type)
{
    return make<NotEnoughView>(type);
}

NotEnoughView::NotEnoughView(NotEnoughViewType type) : TitledView("Sorry"), type_(type)
{
    addInsert(background(), kInsert, centered(kInsertY));
    addText(this, messageFor(type), kMessageStyle, kMessagePosition);
    addButton(
        background(), "Interface/NotEnoughView/BuyMoreButton.png", centered(kButtonY), [this] { buyButtonPressed(); },
        Click::AfterAction);
}

void NotEnoughView::buyButtonPressed()
{
    if (type_ == NotEnoughViewType::ApplianceSlots) {
        buySlot();
        return;
    }
    using enum UiPresenter::ShopStart;
    // The shop is handed this view, so it is opened before the views are hidden.
    UiPresenter::current().showCoinShop(this, type_ == NotEnoughViewType::Coins ? CoinPacks : LeftEnd);
    hideAll();
}

void NotEnoughView::buySlot()
{
    Player* player = Player::getCurrentPlayer();
    // The slot is granted only after useGems() reports success, so a refused payment changes
    // nothing here.
    if (player && player->useGems(slotCost())) {
        player->addExtraAppliance();
        hideAll();
    } else {
        // Pushed on top of this view, which stays open, so the offer is still there when the gems
        // message is closed.
        push(create(NotEnoughViewType::Gems));
    }
}

} // namespace simmer
