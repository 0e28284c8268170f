/*
 * Draws achievement rows with an icon, a text and a progress mark. Setting an item rebuilds the
 * pictures, so a cell can be reused for another achievement. Item and size may arrive in either
 * order, since the layout waits until it has both.
 */
#include "ui/widgets/AchievementCell.h"

#include "platform/AchievementsHelper.h"
#include "platform/Platform.h"
#include "ui/Builders.h"

#include <fmt/format.h>

namespace simmer {
namespace {

Picture pictureNamed(const std::string& name)
{
    return fmt::format("AchievmentsScreen/{}{}.png", name, Platform::isPhone() ? "_iPhone" : "");
}

TextStyle textStyle(float onPhones, float elsewhere)
{
    return font::kSystem.sized(Platform::isPhone() ? onPhones : elsewhere).colored(kBlack).centered();
}

} // namespace

Ref<ProgressSprite> ProgressSprite::create()
{
    return make<ProgressSprite>();
}

void ProgressSprite::setAchievementItem(const AchievementItem& item)
{
    item_ = item;
    // Drops the pictures of an earlier item, which would otherwise remain under the new ones.
    removeAllChildren();
    const int progress = AchievementsHelper::sharedInstance().progressForAchievement(item.getIdentifier());
    // Tested first so that the completion marker is not taken for a progress count and turned into
    // a percentage.
    if (progress == AchievementsHelper::kCompleted) {
        showBase("AchievmentScreen_Badge_complete");
    } else if (item.getMaxProgress() != 0) {
        showBase("AchievmentScreen_Percentage_background_down");
        const auto top = addPicture(this, pictureNamed("AchievmentScreen_Percentage_background_up"), size().center());
        // Whole percents, rounded down: 3 of 8 gives 300 / 8 = 37. The 64-bit product cannot
        // overflow, and the branch condition rules out division by zero.
        const std::int64_t percent = std::int64_t{progress} * 100 / item.getMaxProgress();
        addText(this, fmt::format("{}%", percent), textStyle(20, 40).fitted(top->size()), size().center());
    } else if (!item.getIconFile().empty()) {
        showBase(item.getIconFile());
    }
}

void ProgressSprite::showBase(const std::string& pictureName)
{
    // The node takes the size of its base picture, so this has to run before anything is centred
    // on it.
    setSize(addPicture(this, pictureNamed(pictureName), {}, anchor::kBottomLeft)->size());
    setAnchor(anchor::kCenter);
}

Ref<AchievementCell> AchievementCell::create()
{
    return make<AchievementCell>();
}

void AchievementCell::setAchievementItem(const AchievementItem& item)
{
    item_ = item;
    if (icon_)
        icon_->removeFromParent();
    icon_ = addPicture(this, pictureNamed(item.getMainIconFile()));
    if (!progress_)
        progress_ = place(this, ProgressSprite::create());
    // The progress mark's width depends on its item, so it is updated before the layout reads it.
    progress_->setAchievementItem(item);
    layOut();
}

void AchievementCell::setSize(Size size)
{
    Node::setSize(size);
    layOut();
}

void AchievementCell::layOut()
{
    // The progress mark needs no check of its own, because it is created in the same call as the
    // icon.
    if (!icon_ || width() == 0 || height() == 0)
        return;
    progress_->setPosition({width() - progress_->width() / 2, height()});
    icon_->setPosition({icon_->width() / 2, height()});
    if (text_)
        text_->removeFromParent();
    // The midpoint of the space between icon and mark: for a width of 300, an icon of 60 and a
    // mark of 40 it is (300 - 40 + 60) / 2 = 160, halfway from 60 to 260.
    const float middle = (width() - progress_->width() + icon_->width()) / 2;
    text_ = addText(this, item_.getText(), textStyle(12, 25), {middle, height()});
}

} // namespace simmer
