/*
 * Shows collections as cards in a scrolling list and lets the player redeem them. CollectiblesView
 * builds the cards from the catalogue. A card draws its name and reward once, while the item
 * icons, the held counts and the state of the collect button come from updateItems, which reads
 * them afresh from the current player. The constructor calls it once, and a tap on the collect
 * button calls it again after redeeming.
 */
#include "screens/restaurant/trophies/CollectiblesView.h"

#include "engine/widgets/ScrollView.h"
#include "model/Player.h"
#include "model/catalogue/ObjectsDB.h"
#include "ui/widgets/LevelUpViewItem.h"

namespace simmer {
namespace {

constexpr Vec2 kCloseButtonPosition{484, 360};
constexpr Size kList{430, 300};
constexpr Vec2 kListPosition{245, 171};
constexpr float kScrollBarGap = 10;
constexpr float kCardStride = 150;

constexpr Size kCard{414, 142};
constexpr Vec2 kNamePosition{0, 95};
constexpr TextStyle kNameStyle = font::kHaas22.sized(16).colored(color::kAmber);
constexpr float kNameWidth = 290;
constexpr TextStyle kNumberStyle = font::kHaas15.sized(10).colored(color::kAmber);

constexpr std::size_t kItemsOnCard = 3;
constexpr float kItemStride = 99;
constexpr Size kIconBox{64, 64};
// Item i has its icon at x = 47 + 99 * i, so the three stand at 47, 146 and 245; the counts follow
// the same stride from 86.
constexpr Vec2 kFirstIcon{47, 48};
constexpr Vec2 kFirstCount{86, 9};
constexpr std::uint8_t kMissingItemOpacity = 128;

constexpr Vec2 kCoinsPosition{321, 127};
constexpr Vec2 kExperiencePosition{387, 127};
constexpr Vec2 kObjectPosition{356, 77};
constexpr float kObjectSide = 70;
constexpr Vec2 kCollectPosition{357, 19};

} // namespace

Ref<CollectiblesItemView> CollectiblesItemView::create(const CollectibleHandle& collection)
{
    return collection ? make<CollectiblesItemView>(collection) : nullptr;
}

CollectiblesItemView::CollectiblesItemView(CollectibleHandle collection) : collection_(std::move(collection))
{
    Node::setSize(kCard);
    Node::setAnchor(anchor::kCenter);
    const auto card = addPicture(this, "Interface/CollectiblesScreen/CollectiblesScreenItem.png", kCard.center());
    limitWidth(addText(this, collection_->getName(), kNameStyle, kNamePosition, anchor::kBottomLeft), kNameWidth);
    // The item icons and counts get a node of their own, so updateItems can clear them without
    // touching the name, the reward or the button.
    items_ = place(card, Node::create());
    // Has to run before updateItems, which uses the collectButton_ that is set here.
    buildReward(card);
    updateItems();
}

void CollectiblesItemView::buildReward(Node* card)
{
    addText(card, std::to_string(collection_->getCoinsReward()), kNumberStyle, kCoinsPosition, anchor::kLeft);
    addText(card, std::to_string(collection_->getExperienceReward()), kNumberStyle, kExperiencePosition, anchor::kLeft);
    // A reward object that the catalogue does not find is left out; the card then shows coins and
    // experience alone.
    if (const ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(collection_->getObjectReward()))
        fitCropFrame(addPicture(card, object->getLocalSkinImage(RotationAngle::PlusY), kObjectPosition),
                     object->getCropFrame(), kObjectSide);
    collectButton_ = addButton(
        card, "Interface/CollectiblesScreen/CollectiblesScreenCollectButton.png", kCollectPosition,
        [this] { collectButtonPressed(); }, Click::OnRelease);
}

void CollectiblesItemView::updateItems()
{
    const Player* player = Player::getCurrentPlayer();
    // The player's record decides whether the button works, not the counts drawn below. Without a
    // player it is disabled and the counts read 0.
    collectButton_->setEnabled(player && player->collectibles.canRedeemCollectible(collection_->getID()));

    items_->removeAllChildren();
    const std::vector<CollectibleItem>& items = collection_->getItems();
    // The card has room for three items; a collection of five would show its first three.
    for (std::size_t i = 0; i < std::min(items.size(), kItemsOnCard); ++i) {
        const Vec2 offset{kItemStride * static_cast<float>(i), 0};
        const int held = player ? player->collectibles.collectedAmountForItem(items[i].getID()) : 0;
        const auto icon = addFittedPicture(items_, items[i].getLocalIcon(), kIconBox, kFirstIcon + offset);
        if (held == 0)
            icon->setOpacity(kMissingItemOpacity);
        addText(items_, std::to_string(held), kNumberStyle, kFirstCount + offset, anchor::kBottomRight);
    }
}

void CollectiblesItemView::collectButtonPressed()
{
    if (Player* player = Player::getCurrentPlayer())
        player->collectibles.redeemCollectible(collection_->getID());
    // Runs whether or not anything was redeemed, so the card matches the player's state after the
    // tap.
    updateItems();
}

Ref<CollectiblesView> CollectiblesView::create()
{
    return make<CollectiblesView>();
}

CollectiblesView::CollectiblesView()
    : BaseView("Interface/CollectiblesScreen/CollectiblesScreenBackground.png", CloseButton::Yes)
{
    closeButton()->setPosition(kCloseButtonPosition);
    std::vector<Ref<Node>> cards;
    for (const CollectibleHandle& collection : CollectiblesDB::sharedDB().getAllCollectibles(true))
        cards.push_back(CollectiblesItemView::create(collection));
    const auto list = addVerticalList(background(), kList, kListPosition);
    stackRows(list, cards, kCardStride);
    addScrollBar(list, kScrollBarGap);
    setModal(true);
}

} // namespace simmer
