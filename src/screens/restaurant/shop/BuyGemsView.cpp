/*
 * Lays out the tiles of the shop in two centred rows on a strip that scrolls sideways and comes to
 * rest at either end. makeTiles() decides what is offered, and buildStrip() sizes the strip to
 * fit. A coin tile does its own buying and then calls onCoinsPurchase(), which passes the amount
 * on and closes the shop.
 */
#include "screens/restaurant/shop/BuyGemsView.h"

#include "model/Utility.h"
#include "protocol/GlobalVariables.h"
#include "screens/restaurant/shop/ShopTiles.h"
#include "ui/widgets/StripSnap.h"

namespace simmer {
namespace {

constexpr Vec2 kBackButtonPosition{26, 287};
constexpr float kCloseButtonBelowTop = 35;
constexpr Size kStrip{429, 295};
constexpr float kStripY = 170;
constexpr float kGap = 5;

struct CoinPack {
    std::uint32_t coins;
    std::uint32_t gems;
};
constexpr CoinPack kCoinPacks[] = {{5000, 5}, {50000, 25}, {100000, 40}};

std::vector<Ref<Node>> makeTiles()
{
    std::vector<Ref<Node>> tiles;
    // This tile comes first and so shifts the packs. With it, the top row holds free gems and 5000
    // coins, the bottom one 50000 and 100000; without it, 5000 and 50000 are on top and 100000
    // stands alone below.
    if (!Utility::IsUserUnder13() && !GlobalVariables::offlineMode)
        tiles.emplace_back(EarnFreeGemsViewItem::create());
    for (const auto& [coins, gems] : kCoinPacks)
        tiles.emplace_back(BuyCoinsViewItem::create(coins, gems));
    return tiles;
}

void addCenteredRow(ScrollView* strip, std::span<const Ref<Node>> tiles, float y)
{
    // `tiles` must not be empty, and all are taken to be as wide as the first. Two tiles of width
    // 100 in a content 215 wide get their centres at 55 and 160; a single tile lands in the
    // middle.
    const float stride = tiles.front()->width() + kGap;
    float x = (strip->contentExtent().width - stride * static_cast<float>(tiles.size() - 1)) / 2;
    for (const auto& tile : tiles) {
        place(strip, tile, {x, y});
        x += stride;
    }
}

} // namespace

Ref<BuyGemsView> BuyGemsView::create(bool openAtCoins, bool hasBackButton)
{
    return make<BuyGemsView>(openAtCoins, hasBackButton);
}

BuyGemsView::BuyGemsView(bool openAtCoins, bool hasBackButton)
    : BaseView("Interface/Shop/BuyGemsBackground.png", CloseButton::Yes)
{
    closeButton()->setPosition({background()->width(), background()->height() - kCloseButtonBelowTop});
    buildStrip(openAtCoins);
    if (hasBackButton)
        addButton(
            background(), block("BackButton"), kBackButtonPosition, [this] { backButtonPressed(); },
            Click::AfterAction);
    setModal(true);
}

void BuyGemsView::buildStrip(bool openAtCoins)
{
    auto strip = place(background(), ScrollView::create(kStrip, ScrollView::Direction::Horizontal),
                       centered(kStripY, 1), anchor::kCenter);
    strip->setBounce(true);

    const auto tiles = makeTiles();
    // Rounded up, so that the top row takes the odd tile: three tiles and four both make two
    // columns.
    const std::size_t columns = (tiles.size() + 1) / 2;
    const Size tile = tiles.front()->size();
    strip->setContentExtent({kGap + (tile.width + kGap) * static_cast<float>(columns), kStrip.height});
    addCenteredRow(strip, std::span(tiles).first(columns), (kStrip.height + tile.height + kGap) / 2);
    addCenteredRow(strip, std::span(tiles).subspan(columns), (kStrip.height - tile.height - kGap) / 2);

    const float rightEnd = strip->contentExtent().width - kStrip.width;
    // The content moves left as the strip scrolls right, hence the minus; the snap callback counts
    // the same distance as positive.
    strip->setContentPosition({openAtCoins ? -rightEnd : 0, 0});
    StripSnap::attach(strip, [rightEnd](float scrolled) { return scrolled > rightEnd / 2 ? rightEnd : 0; });
}

void BuyGemsView::onCoinsPurchase(int coins)
{
    // The delegate is optional, and hears of the coins before the shop starts to close.
    if (delegate_)
        delegate_->gotCoins(coins);
    hide();
}

} // namespace simmer
