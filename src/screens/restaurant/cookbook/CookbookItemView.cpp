/*
 * Assembles the tile of one dish as a button: name, picture, figures and, for a player below the
 * dish's unlock level, a lock that also disables it. The picture is taken from local files or else
 * downloaded behind a spinner, and both ways end in showDishPicture(). The mastery and the lock
 * are read from the current player during construction, so there must be one, and they do not
 * follow later changes.
 */
#include "screens/restaurant/cookbook/CookbookItemView.h"

#include "engine/Assets.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/ImageLoadingHelper.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr char kBackground[] = "Interface/Cookbook/CookbookItemBackground.png";

constexpr TextStyle kText = font::kHaas15.sized(12).colored(color::kAmber);
constexpr TextStyle kSmallText = kText.sized(8);
constexpr TextStyle kPlatesText = font::kHaas15.sized(10);

constexpr float kNameY = 119;
constexpr float kNameMargin = 4;
constexpr float kPictureY = 69;
constexpr Size kPictureBox{55, 55};
constexpr Vec2 kEarningsPosition{25, 106};
constexpr Vec2 kExperiencePosition{75, 106};
constexpr float kExperienceMargin = 2;
constexpr Vec2 kTimePosition{18, 33};
/// The middle of the tile's green corner, where a count of three digits keeps clear of its edges.
constexpr Vec2 kPlatesPosition{89, 37.5f};
constexpr float kPlatesRotation = -40;
constexpr Vec2 kPricePosition{27, 16};
constexpr Vec2 kMasteryPosition{88, 16};
constexpr Vec2 kLockTextOffset{8, 26};
constexpr int kLockZ = 100;

std::string counted(std::uint32_t amount, std::string_view unit)
{
    // Only an amount of 1 is singular: "1 min", but "0 mins".
    return fmt::format("{} {}{}", amount, unit, amount == 1 ? "" : "s");
}

} // namespace

Ref<CookbookItemView> CookbookItemView::create(const DishHandle& dish, Picked picked)
{
    return make<CookbookItemView>(dish, std::move(picked));
}

CookbookItemView::CookbookItemView(const DishHandle& dish, Picked picked)
    : Button(kBackground, kBackground, kBackground), dish_(dish)
{
    // The dish is bound in here, so that the callback learns which one was picked without seeing
    // the tile.
    onItemTap(this, std::bind_front(std::move(picked), dish), Click::Silent);
    limitWidth(addText(this, dish->getName(), kText, {width() / 2, kNameY}), width() - 2 * kNameMargin);
    addDishPicture();
    addFigures();
    if (Player::getCurrentPlayer()->getLevel() < dish->getUnlockLevel())
        addLock();
}

std::string CookbookItemView::getTimeString() const
{
    // Each division drops the remainder: 5400 seconds are 90 minutes and read "1 hour", and 47
    // hours read "1 day".
    const std::uint32_t minutes = dish_->getCookingTime() / 60;
    const std::uint32_t hours = minutes / 60;
    if (hours == 0)
        return counted(minutes, "min");
    return hours < 24 ? counted(hours, "hour") : counted(hours / 24, "day");
}

void CookbookItemView::addFigures()
{
    // Widened before the multiplication, so that a product beyond 32 bits does not wrap around.
    const std::uint64_t earnings = std::uint64_t{dish_->getPlatePrice()} * dish_->getPlatesNumber();
    addText(this, fmt::format("+{}", earnings), kSmallText, kEarningsPosition, anchor::kLeft);
    limitWidth(
        addText(this, fmt::format("+{} XP", dish_->getExperience()), kSmallText, kExperiencePosition, anchor::kLeft),
        width() - kExperiencePosition.x - kExperienceMargin);
    addText(this, getTimeString(), kText, kTimePosition, anchor::kLeft);
    addText(this, fmt::format("x{}", dish_->getPlatesNumber()), kPlatesText, kPlatesPosition)
        ->setRotation(kPlatesRotation);
    addText(this, std::to_string(dish_->getCookingPrice()), kText, kPricePosition, anchor::kLeft);
    const std::uint32_t mastery = Player::getCurrentPlayer()->cookingLevels.getDishLevel(dish_->getID());
    addText(this, std::to_string(mastery), kText, kMasteryPosition);
}

void CookbookItemView::addLock()
{
    // The high order keeps the lock above the figures and above a dish picture that is added
    // later.
    addPicture(this, "Interface/Cookbook/CookbookItemLocked.png", size().center())->setZ(kLockZ);
    addText(this, fmt::format("Level {}", dish_->getUnlockLevel()), kText.sized(14),
            Vec2{width() / 2, 0} + kLockTextOffset)
        ->setZ(kLockZ + 1);
    disableItem();
}

void CookbookItemView::addDishPicture()
{
    const std::string name = dish_->getLocalDishImage(DishStage::Icon);
    // A picture that loads locally ends the search, and nothing is downloaded.
    if (const auto picture = Sprite::create(name))
        return showDishPicture(picture);

    const std::string address = dish_->getRemoteDishImage(DishStage::Icon);
    const std::string folder = Platform::tempFolder();
    // The name doubles as the file name of the download, so without one there is nowhere to store
    // it. A local file that exists but gave no picture is not replaced by a download. The word
    // "empty" counts as no address.
    if (name.empty() || assets::exists(name) || folder.empty() || address.empty() || address == "empty")
        return;
    // Placed before the helper is created, because the helper's callback removes it through this
    // field.
    spinner_ = place(this, ActivityIndicator::create(), {width() / 2, kPictureY});
    addChild(ImageLoadingHelper::create(address, folder + name, this,
                                        [this](Sprite* picture) { loadImageCallback(picture); }));
}

void CookbookItemView::loadImageCallback(Sprite* picture)
{
    if (!picture)
        return;
    showDishPicture(picture);
    spinner_->removeFromParent();
}

void CookbookItemView::showDishPicture(Sprite* picture)
{
    // Local and downloaded pictures both pass through here, so that they share one box and one
    // centre.
    shrinkToFit(picture, kPictureBox);
    place(this, Ref(picture), {width() / 2, kPictureY}, anchor::kCenter);
}

} // namespace simmer
