/*
 * Draws the tiles of the coin shop and carries out what a tap on them asks for. Both kinds are
 * buttons as a whole; the buy button that addGoods() puts on them is only a picture with a label.
 * A coin tile trades the current player's gems for coins and then reports to the BuyGemsView
 * around it, or gives its own thanks when it stands elsewhere. The free-gem tile sells nothing and
 * leads on to FreeGemsView.
 */
#include "screens/restaurant/shop/ShopTiles.h"

#include "engine/Stage.h"
#include "model/Player.h"
#include "screens/restaurant/shop/BuyGemsView.h"
#include "screens/restaurant/shop/FreeGemsView.h"
#include "ui/dialogs/DialogView.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr char kField[] = "Interface/Shop/ShopItemField.png";
constexpr float kBuyButtonY = 21;
constexpr float kHeadingY = 115;
constexpr float kCoinIconY = 118;
constexpr TextStyle kPriceStyle = font::kGrotesk24.sized(19);
constexpr TextStyle kHeadingStyle = font::kStroke22.sized(17).colored({255, 182, 71});

/// Puts the goods on a tile, and over them the buy button, which it returns.
Ref<Sprite> addGoods(Node* tile, const Picture& goods)
{
    addPicture(tile, goods, tile->size().center());
    return addPicture(tile, "Interface/Shop/ShopItemBuyButton.png", {tile->width() / 2, kBuyButtonY});
}

/// Puts an icon before a centred text, and moves the text so that the pair is centred.
void prefixIcon(Label* text, const Picture& picture, float y, Vec2 pivot)
{
    // The text must already have its parent, and `pivot` must lie on the icon's right edge. A text
    // 60 wide around x = 100 with an icon 20 wide moves to 110 and covers 80 to 140; the icon ends
    // at 80, so the pair spans 60 to 140. The bounding box is read after the move for that reason.
    const auto icon = addPicture(text->parent(), picture, {}, pivot);
    text->setPosition(text->position() + Vec2{icon->width() / 2, 0});
    icon->setPosition({text->boundingBox().x, y});
}

} // namespace

Ref<BuyCoinsViewItem> BuyCoinsViewItem::create(std::uint32_t coins, std::uint32_t gems)
{
    return make<BuyCoinsViewItem>(coins, gems);
}

BuyCoinsViewItem::BuyCoinsViewItem(std::uint32_t coins, std::uint32_t gems)
    : Button(kField, pressedVariant(kField)), coins_(coins), gems_(gems)
{
    onTap(
        this, [this] { itemButtonPressed(); }, Click::AfterAction);
    const auto buy = addGoods(this, fmt::format("Interface/Shop/ShopItemCoins{}.png", getImageIDbyAmount(coins)));
    const auto price = addText(buy, fmt::format("{} Gems", gems), kPriceStyle, buy->size().center());
    prefixIcon(price, "Interface/Shop/ShopItemGemIcon.png", buy->height() / 2, anchor::kRight);
    const auto amount = addText(this, std::to_string(coins), kHeadingStyle, {width() / 2, kHeadingY}, anchor::kBottom);
    prefixIcon(amount, "Interface/Shop/ShopItemCoinIcon.png", kCoinIconY, anchor::kBottomRight);
}

int BuyCoinsViewItem::getImageIDbyAmount(std::uint32_t coins)
{
    // The limits are inclusive and match the shop's packs: 5000 gives picture 1, 50000 picture 2
    // and 100000 picture 3.
    if (coins <= 5000)
        return 1;
    return coins <= 50000 ? 2 : 3;
}

void BuyCoinsViewItem::itemButtonPressed()
{
    // Null when the tile is in no dialog. The cast to BuyGemsView then gives null as well, and the
    // thanks appear over the tile.
    auto* dialog = nearest<BaseView>();
    Player* player = Player::getCurrentPlayer();
    // The price is in gems, and they are taken before any coins are added. A missing player ends
    // here with the same message as too few gems.
    if (!player || !player->useGems(getCoinsPrice())) {
        if (dialog)
            dialog->push(ErrorView::create("You don't have enough gems!"));
        return;
    }
    player->addCoins(getCoinsAmount(), false);
    if (auto* shop = dynamic_cast<BuyGemsView*>(dialog))
        shop->onCoinsPurchase(static_cast<int>(getCoinsAmount()));
    else
        SuccessView::create(fmt::format("Thank you! You just got {} coins!", getCoinsAmount()))->show(this);
}

Ref<EarnFreeGemsViewItem> EarnFreeGemsViewItem::create()
{
    return make<EarnFreeGemsViewItem>();
}

EarnFreeGemsViewItem::EarnFreeGemsViewItem() : Button(kField, pressedVariant(kField))
{
    onTap(
        this, [this] { itemButtonPressed(); }, Click::OnRelease);
    const auto buy = addGoods(this, "Interface/Shop/ShopItemGems0.png");
    addText(buy, "FREE", kPriceStyle, buy->size().center());
    addText(this, "Free Gems!", kHeadingStyle, {width() / 2, kHeadingY}, anchor::kBottom);
}

void EarnFreeGemsViewItem::itemButtonPressed()
{
    // The next view goes onto the running scene and not into this dialog, which is already on its
    // way out.
    if (auto* dialog = nearest<BaseView>())
        dialog->hide();
    FreeGemsView::create()->show(Stage::get().runningScene(), FlyoutFade);
}

} // namespace simmer
