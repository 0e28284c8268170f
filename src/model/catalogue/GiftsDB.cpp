/*
 * Works out a gift's name, icon and icon rectangle by looking its item id up in the dish or the
 * object catalogue, whichever its class names. Nothing is cached, so the answers follow later
 * changes to those catalogues.
 */
#include "model/catalogue/GiftsDB.h"

#include "base/Lifetime.h"
#include "model/catalogue/DishesDB.h"
#include "model/catalogue/ObjectsDB.h"

#include <fmt/format.h>

namespace simmer {
namespace {

// Null both for a gift of another class and for an unknown id, so callers need a single test.
DishHandle dishOf(const GiftDescriptor& gift)
{
    return gift.getGiftClass() == GiftClass::Dish ? DishesDB::sharedDB().findDescriptor(gift.getItemID()) : nullptr;
}

const ObjectDescriptor* objectOf(const GiftDescriptor& gift)
{
    return gift.getGiftClass() == GiftClass::Object ? ObjectsDB::sharedDB().findDescriptor(gift.getItemID()) : nullptr;
}

} // namespace

std::string GiftDescriptor::getName() const
{
    if (const auto dish = dishOf(*this))
        return dish->getName();
    const auto* object = objectOf(*this);
    return object ? object->getName() : std::string();
}

std::string GiftDescriptor::getIcon() const
{
    if (const auto dish = dishOf(*this))
        return dish->getLocalDishImage(DishStage::Icon);
    // Reached also when a dish gift's id is unknown; objectOf() then gives null because the class
    // differs, and the result is empty.
    const auto* object = objectOf(*this);
    return object ? object->getLocalSkinImage(RotationAngle::PlusY) : std::string();
}

std::vector<std::uint32_t> GiftDescriptor::getIconRect() const
{
    const auto* object = objectOf(*this);
    return object ? object->getCropFrame() : std::vector<std::uint32_t>();
}

std::string GiftDescriptor::getAmountString() const
{
    // Without this test a gift of any other class would be worded as an item.
    if (giftClass_ != GiftClass::Dish && giftClass_ != GiftClass::Object)
        return {};
    // Three of a dish give "3 plates", and one of an object gives "1 item".
    return fmt::format("{} {}{}", amount_, giftClass_ == GiftClass::Dish ? "plate" : "item", amount_ > 1 ? "s" : "");
}

GiftsDB& GiftsDB::sharedDB()
{
    return immortal<GiftsDB>();
}

} // namespace simmer
