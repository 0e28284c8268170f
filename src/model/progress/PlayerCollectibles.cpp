/*
 * Keeps the number held of each collectible item, adds to it by chance and trades complete
 * collections for rewards. Play events and purchases are mapped to an occasion, for which dropItem
 * draws a collection and an item and may add one copy. Redeeming needs a copy of every item in the
 * collection and takes one of each away. Only held_ is written to the player record here; the
 * number of redemptions is set on the shared catalogue's entry.
 */
#include "model/progress/PlayerCollectibles.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Saturate.h"
#include "engine/Sprite.h"
#include "model/ModelPresenter.h"
#include "model/Player.h"
#include "model/catalogue/CollectiblesDB.h"
#include "model/catalogue/ObjectsDB.h"
#include "protocol/messages/MessageIO.h"
#include "protocol/messages/ProgressMessages.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr std::size_t kPercent = 100;
constexpr Vec2 kNoticeIconPosition{350, 36};
constexpr float kNoticeIconSide = 50;

DropOccasion occasionOfPurchase(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Tables:
        return DropOccasion::TableBought;
    case ObjectKind::Chairs:
        return DropOccasion::ChairBought;
    case ObjectKind::Appliances:
        return DropOccasion::ApplianceBought;
    case ObjectKind::FloorDecorations:
    case ObjectKind::WallDecorations:
    case ObjectKind::Wallpapers:
    case ObjectKind::FloorTiles:
        return DropOccasion::DecorationBought;
    case ObjectKind::Counters:
        return DropOccasion::CounterBought;
    default:
        return DropOccasion::Never;
    }
}

Ref<Sprite> makeDropNotice(const CollectibleItem& item)
{
    auto notice = Sprite::createOrEmpty("Interface/Shared/CollectibleItemReceived.png");
    notice->setAnchor({1, 1});
    if (const auto icon = Sprite::create(item.getLocalIcon())) {
        icon->setPosition(kNoticeIconPosition);
        // Icons are only ever shrunk: 100 by 80 gives a scale of 0.5, while 30 by 20 gives 1.
        // Having the side itself in the max also rules out a division by 0.
        icon->setScale(kNoticeIconSide / std::max({kNoticeIconSide, icon->width(), icon->height()}));
        notice->addChild(icon);
    }
    return notice;
}

} // namespace

int PlayerCollectibles::collectedAmountForItem(std::uint32_t itemID) const
{
    return held_.contains(itemID) ? held_.at(itemID) : 0;
}

void PlayerCollectibles::addItem(std::uint32_t itemID)
{
    // operator[] starts a new item at 0. The count stops at INT32_MAX, since one more would be
    // signed overflow.
    if (std::int32_t& held = held_[itemID]; held < INT32_MAX)
        ++held;
}

void PlayerCollectibles::buyObject(const ObjectDescriptor* object)
{
    if (object)
        dropItem(occasionOfPurchase(kindOf(object->getClass())));
}

// Draws a collection that drops on the occasion, then one of its items, then tests that item's own
// chance. With 2 candidates, 5 items in the collection and a chance of 30, a given item drops in
// 1/2 of 1/5 of 30 percent, or 3 percent, of the calls. Each list is checked for being empty
// before it is drawn from, as there would be nothing to index.
void PlayerCollectibles::dropItem(DropOccasion occasion)
{
    auto candidates = CollectiblesDB::sharedDB().getAllCollectibles(true);
    std::erase_if(candidates, [=](const CollectibleHandle& collection) { return !collection->dropsOn(occasion); });
    if (candidates.empty())
        return;
    const std::vector<CollectibleItem>& items = candidates[randomBelow(candidates.size())]->getItems();
    if (items.empty())
        return;
    const CollectibleItem& item = items[randomBelow(items.size())];
    if (randomBelow(kPercent) >= item.getDropChance())
        return;

    printLine("Show collectible item {}", item.getID());
    ModelPresenter::current().showNotification(makeDropNotice(item));
    addItem(item.getID());
}

bool PlayerCollectibles::canRedeemCollectible(std::uint32_t collectionID) const
{
    const CollectibleHandle collection = CollectiblesDB::sharedDB().findDescriptor(collectionID);
    const auto isHeld = [this](const CollectibleItem& item) { return collectedAmountForItem(item.getID()) > 0; };
    // all_of is true for an empty list, so without the check for items a collection that has none
    // could be redeemed at no cost.
    return collection && !collection->getItems().empty() && std::ranges::all_of(collection->getItems(), isHeld);
}

void PlayerCollectibles::redeemCollectible(std::uint32_t collectionID)
{
    Player* player = Player::getCurrentPlayer();
    if (!player || !canRedeemCollectible(collectionID))
        return;
    const CollectibleHandle collection = CollectiblesDB::sharedDB().findDescriptor(collectionID);
    std::uint8_t redeemed = collection->getRedeemed();
    addSaturating(redeemed, 1);
    collection->setRedeemed(redeemed);

    player->addCoins(collection->getCoinsReward(), true);
    player->addExperience(collection->getExperienceReward());
    player->storeItem(collection->getObjectReward());
    // canRedeemCollectible has found at least one of each item, so with distinct item ids no count
    // falls below 0.
    for (const CollectibleItem& item : collection->getItems())
        --held_[item.getID()];
}

void PlayerCollectibles::updateCollectiblesProgressCallback(const ServerMessage* message)
{
    const auto* reply = messageAs<CollectiblesProgressMessage>(message);
    if (!reply)
        return;
    for (const CollectibleProgressMessage& progress : reply->getItems()) {
        const CollectibleHandle collection = CollectiblesDB::sharedDB().findDescriptor(progress.getEntryID());
        if (!collection)
            continue;
        collection->setRedeemed(progress.getRedeemed());
        const std::vector<CollectibleItem>& items = collection->getItems();
        // Amounts are matched to items by position, as far as both lists reach; items beyond that
        // keep the amount they had.
        for (std::size_t i = 0; i < std::min(items.size(), progress.getItems().size()); ++i)
            setCollectedAmountForItem(items[i].getID(), progress.getItems()[i]);
    }
}

DataBuffer PlayerCollectibles::pack() const
{
    DataBuffer section;
    MessageWriter{section}(held_);
    return section;
}

void PlayerCollectibles::parse(DataBuffer& section)
{
    held_.clear();
    MessageReader(section, kProtocolVersion)(held_);
}

} // namespace simmer
