/*
 * Builds one card of the build mode strip in a single pass and then keeps only its countdown up to
 * date. The constructor chooses between lock and price from the builder's level and stored copies,
 * then adds the picture and the badge; none of these is rebuilt later. The countdown label exists
 * only on a card that shows a price and has an expiration date, and it stays blank until the first
 * updateCountdown. The stored amount is asked for anew each time, so an expired card follows the
 * current stock.
 */
#include "screens/restaurant/design/DesignViewItem.h"

#include "base/TimeUnits.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "screens/restaurant/design/DesignCatalogue.h"
#include "ui/widgets/LevelUpViewItem.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr char kBackground[] = "Interface/Design/DesignViewItemBackground.png";
constexpr char kExpiringBackground[] = "Interface/Design/DesignViewItemExpiringBackground.png";

constexpr Color kBrown{165, 93, 0};
/// A long name takes two smaller lines, and so stays clear of the picture.
constexpr TextStyle kNameStyle = font::kHaas15.sized(13).colored(kBrown).centered().fitted({94, 30});
constexpr float kNameY = 97;
constexpr int kNameZ = 100;

constexpr TextStyle kLockStyle = font::kHaas15.sized(14).colored(kBrown);
constexpr Vec2 kLockTextOffset{10, 15};

constexpr TextStyle kPriceStyle = font::kHaas22.sized(16).colored(kBrown);
constexpr float kPriceY = 14;
constexpr float kPriceGap = 3;
constexpr float kPriceSlack = 5;

constexpr TextStyle kCountdownStyle = font::kQlassik.colored({255, 0, 0});
constexpr float kCountdownY = 35;
constexpr int kCountdownZ = 2;
/// Beside a stored badge the countdown keeps to the room on the badge's left, and shrinks to fit it.
constexpr float kCountdownMargin = 2;
constexpr float kCountdownHeight = 20;

constexpr float kSkinY = 56;
constexpr float kSkinSide = 56;

constexpr Vec2 kBadgePosition{60, 26};
constexpr TextStyle kBadgeStyle = font::kHaas15.sized(11).colored(kBlack);
constexpr Vec2 kBadgeTextPosition{18, 8};
constexpr float kBadgeTextRotation = -40;

const char* backgroundOf(const ObjectDescriptor& item)
{
    // A date of zero marks an item without a time limit.
    return item.getExpirationDate() != 0 ? kExpiringBackground : kBackground;
}

} // namespace

Ref<DesignViewItem> DesignViewItem::create(ObjectDescriptor* item, Picked picked, float itemScale)
{
    return make<DesignViewItem>(item, std::move(picked), itemScale);
}

// The descriptor must not be null and has to outlive the card, which keeps a bare pointer to it
// and binds the same pointer into the tap handler.
DesignViewItem::DesignViewItem(ObjectDescriptor* item, Picked picked, float itemScale)
    : Button(backgroundOf(*item), backgroundOf(*item)), item_(item)
{
    onItemTap(this, std::bind_front(std::move(picked), item), Click::Silent);
    addText(this, item->getName(), kNameStyle, {width() / 2, kNameY})->setZ(kNameZ);
    // A stored copy outweighs both the block and the level. An item for level 5 shows its lock to
    // a builder at level 3, but with one copy in store it gets a price and stays enabled.
    const bool outOfReach = item->isBlocked() || designCatalogue::builder().getLevel() < item->getUnlockLevel();
    if (outOfReach && storedAmount() == 0)
        addLock();
    else
        addPrice();
    addSkin(itemScale);
    if (storedAmount() > 0)
        addStoredAmount();
    setScale(itemScale);
}

float DesignViewItem::unscaledWidth()
{
    // Measures the ordinary background, so a width is known before there is any card; the expiring
    // background is not consulted.
    return Sprite::createOrEmpty(kBackground)->width();
}

std::string DesignViewItem::getTimeString(std::uint32_t seconds)
{
    return countdownText(seconds) + (seconds < kSecondsPerDay ? "" : " left");
}

std::uint32_t DesignViewItem::storedAmount() const
{
    return designCatalogue::builder().getStoredAmount(item_->getID());
}

void DesignViewItem::addLock()
{
    addPicture(this, "Interface/Design/DesignViewItemLocked.png", size().center());
    addText(this, item_->isBlocked() ? "Blocked" : fmt::format("Level {}", item_->getUnlockLevel()), kLockStyle,
            Vec2{width() / 2, 0} + kLockTextOffset);
    setEnabled(false);
}

void DesignViewItem::addPrice()
{
    const char* currency = item_->getPriceType() == PriceType::Coins ? "Interface/Design/DesignViewItemCoin.png"
                                                                     : "Interface/Design/DesignViewItemGem.png";
    const auto icon = addPicture(this, currency, {0, kPriceY}, anchor::kLeft);
    const auto price = addText(this, std::to_string(item_->getPriceValue()), kPriceStyle, {0, kPriceY}, anchor::kLeft);
    // Centres icon and number as a pair. The sum reserves 5 between them but the number follows
    // after 3, so the pair sits one point left of the exact middle.
    icon->setX((width() - (icon->width() + kPriceSlack + price->scaledSize().width)) / 2);
    price->setX(icon->boundingBox().right() + kPriceGap);

    if (item_->getExpirationDate() != 0) {
        const bool besideBadge = storedAmount() > 0;
        // Leaves 60 - 2 * 2 = 56 points on the badge's left, which puts the middle of the
        // countdown at x = 30.
        const Size room{kBadgePosition.x - 2 * kCountdownMargin, kCountdownHeight};
        countdown_ = besideBadge ? addText(this, "", kCountdownStyle.centered().fitted(room),
                                           {kCountdownMargin + room.width / 2, kCountdownY})
                                 : addText(this, "", kCountdownStyle, {width() / 2, kCountdownY});
        // The picture is added after the countdown, so without a higher z it would cover the text.
        countdown_->setZ(kCountdownZ);
        // It lies across the picture.
        countdown_->setOutline({kWhite}, 1.5f);
    }
}

void DesignViewItem::addSkin(float itemScale)
{
    const auto skin = addPicture(this, item_->getLocalSkinImage(RotationAngle::PlusY), {width() / 2, kSkinY});
    const float fit = focusOnCropFrame(skin, item_->getCropFrame(), kSkinSide);
    // A fit of 0.5 is applied to a card scaled by 0.8, while a fit of 0.9 leaves the picture's
    // scale alone.
    if (fit < itemScale)
        skin->setScale(fit);
}

void DesignViewItem::addStoredAmount()
{
    const auto badge =
        addPicture(this, "Interface/Design/DesignViewItemStoredAmount.png", kBadgePosition, anchor::kBottomLeft);
    addText(badge, fmt::format("x{}", storedAmount()), kBadgeStyle, kBadgeTextPosition)
        ->setRotation(kBadgeTextRotation);
}

void DesignViewItem::updateCountdown()
{
    if (!countdown_)
        return;
    const std::uint32_t now = Platform::unixTime();
    // Compared before subtracting, because the unsigned difference would wrap to a huge time once
    // the date has passed. The very second of the date already counts as expired.
    const bool running = now < item_->getExpirationDate();
    countdown_->setText(running ? getTimeString(item_->getExpirationDate() - now) : "Expired");
    if (!running && storedAmount() == 0)
        setEnabled(false);
}

} // namespace simmer
