/*
 * Owns the object descriptors by value in a map and gives out plain pointers into it, which
 * callers may use to change an object but must not delete. The list queries share one filter,
 * select(), which sees the whole entry and so can test the class an object was filed under as well
 * as its current fields.
 */
#include "model/catalogue/ObjectsDB.h"

#include "base/Lifetime.h"

namespace simmer {

void ObjectDescriptor::setPrice(std::uint32_t value, PriceType type)
{
    price_.set(value);
    priceType_ = type;
}

void ObjectDescriptor::setCropFrame(std::vector<std::uint32_t> frame)
{
    cropFrame_ = std::move(frame);
    // Cuts a longer list too, so readers can count on exactly four values.
    cropFrame_.resize(kCropValues);
}

void ObjectDescriptor::setFoodAnchor(int x, int y)
{
    foodAnchorX_ = x;
    foodAnchorY_ = y;
}

ObjectsDB& ObjectsDB::sharedDB()
{
    return immortal<ObjectsDB>();
}

ObjectDescriptor* ObjectsDB::insertObject(const ObjectDescriptor& descriptor)
{
    // Finds the entry or creates it. Inserting a known id overwrites the entry in place, so
    // pointers given out earlier then show the new descriptor.
    Entry& entry = entries_[descriptor.getID()];
    entry = {descriptor, descriptor.getClass()};
    return &entry.descriptor;
}

ObjectDescriptor* ObjectsDB::findDescriptor(std::uint32_t id)
{
    const auto entry = entries_.find(id);
    return entry == entries_.end() ? nullptr : &entry->second.descriptor;
}

std::vector<ObjectDescriptor*> ObjectsDB::select(auto keep)
{
    std::vector<ObjectDescriptor*> kept;
    // Bound by reference, since the pointers collected here must lead into the map and not to a
    // copy that ends with the loop.
    for (auto& [id, entry] : entries_)
        if (keep(entry))
            kept.push_back(&entry.descriptor);
    return kept;
}

std::vector<ObjectDescriptor*> ObjectsDB::getAllObjects()
{
    return select([](const Entry&) { return true; });
}

std::vector<ObjectDescriptor*> ObjectsDB::objectsForClass(ObjectClass objectClass)
{
    return select([=](const Entry& entry) { return entry.filedUnder == objectClass; });
}

std::vector<ObjectDescriptor*> ObjectsDB::objectsForLevel(std::uint32_t level)
{
    return select(
        [=](const Entry& entry) { return !entry.descriptor.isHidden() && entry.descriptor.getUnlockLevel() == level; });
}

std::vector<ObjectDescriptor*> ObjectsDB::objectsNewlyAdded()
{
    return select([](const Entry& entry) { return !entry.descriptor.isHidden() && entry.descriptor.isNew(); });
}

} // namespace simmer
