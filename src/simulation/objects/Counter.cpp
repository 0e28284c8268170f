/*
 * Keeps a dish and its plate count together, and refreshes the picture on the food anchor when
 * food is stored, cleared or loaded. Selecting the counter builds the action bar from that state,
 * and confirming the trash prompt empties the counter and selects it again to rebuild the bar. The
 * dish id and the count follow the base record in the profile, so both directions must keep that
 * order.
 */
#include "simulation/objects/Counter.h"

#include "engine/Settings.h"
#include "model/Utility.h"
#include "platform/AudioManager.h"
#include "platform/SettingsKeys.h"
#include "protocol/wire/DataBuffer.h"
#include "simulation/WorldPresenter.h"
#include "simulation/overlays/ContextMenu.h"

#include <fmt/format.h>

namespace simmer {

void Counter::store(DishHandle dish, std::uint32_t plates)
{
    // Compared before `dish` is moved away below. The sum stops at UINT32_MAX instead of wrapping:
    // with 5 short of the limit kept, storing 10 plates adds 5.
    const std::uint32_t kept = dish == dish_ ? amount_ : 0;
    amount_ = kept + std::min(plates, UINT32_MAX - kept);
    dish_ = std::move(dish);
    updateDishImage();
}

void Counter::clear()
{
    dish_ = nullptr;
    amount_ = 0;
    updateDishImage();
}

void Counter::takePlates(std::uint32_t plates)
{
    if (!inOwnRestaurant())
        return;
    // Taking the last plate also forgets the dish. Asking for 5 of 3 plates empties the counter,
    // where a plain subtraction would wrap around to a huge count.
    if (plates >= amount_)
        clear();
    else
        amount_ -= plates;
}

void Counter::updateDishImage()
{
    // An empty path makes showOnFoodAnchor just remove the old picture.
    showOnFoodAnchor(platePicture_, hasFood() ? dish_->getLocalDishImage(DishStage::OnCounter) : "");
}

std::string Counter::getTitleString() const
{
    return dish_ ? dish_->getName() : LocationObject::getTitleString();
}

std::string Counter::getSubtitleString() const
{
    return dish_ ? fmt::format("{} plate{}", amount_, amount_ == 1 ? "" : "s") : "";
}

void Counter::setSelected(bool selected)
{
    LocationObject::setSelected(selected);
    ContextMenu& bar = ContextMenu::Instance();
    // Drops the row that the base call may have put up. An empty counter offers it again through
    // the edit button, whose handler calls showContextMenu.
    bar.hideMenu();
    if (!selected || isInDesignMode())
        return;
    if (!inOwnRestaurant())
        return showContextMenu();

    bar.SetTitle(getTitleString());
    if (!dish_)
        return bar.addEditItem(this, barHandler([this] { editCounter(); }));
    bar.addTrashItem(this, barHandler([this] { clearCounter(); }));
    if (!Utility::IsUserUnder13())
        bar.addGiftItem(this, barHandler([this] { giftDish(); }));
}

void Counter::clearCounter()
{
    // Customers may have taken the last plate since the bar was built.
    if (!dish_)
        return setSelected(isSelected());
    askToTrash(dish_->getLocalDishImage(DishStage::Icon), whileAlive(this, &Counter::trashItemCallback));
}

void Counter::trashItemCallback()
{
    clear();
    AudioManager::getInstance().PlaySoundEffect("Sounds/DishThrow");
    setSelected(isSelected());
}

void Counter::giftDish()
{
    if (hasFood())
        WorldPresenter::current().showMakeGift(*this, whileAlive(this, &Counter::giftItemCallback));
}

void Counter::giftItemCallback()
{
    // The stored setting makes this a one-time message.
    if (Settings::get().getBool(settingsKey::kCustomGiftHowtoShown))
        return;
    WorldPresenter::current().showSuccess(*this,
                                          "Congratulations! You created first own gift! Send it to a friend now!",
                                          whileAlive(this, &Counter::openFriendsView));
    Settings::get().setBool(settingsKey::kCustomGiftHowtoShown, true);
}

void Counter::openFriendsView()
{
    WorldPresenter::current().showNeighbors(*this);
}

void Counter::serialize(DataBuffer& buffer, int version) const
{
    LocationObject::serialize(buffer, version);
    // Id 0 stands for an empty counter, and deserialize turns it back into a null dish without
    // asking the catalogue.
    buffer.writeInt(dish_ ? dish_->getID() : 0);
    buffer.writeInt(amount_);
}

void Counter::deserialize(DataBuffer& buffer, int version)
{
    LocationObject::deserialize(buffer, version);
    const std::uint32_t dishId = buffer.readUnsignedInt();
    dish_ = dishId ? DishesDB::sharedDB().findDescriptor(dishId) : nullptr;
    amount_ = buffer.readUnsignedInt();
    updateDishImage();
}

} // namespace simmer
