/*
 * Turns a descriptor into a live location object: the descriptor's class picks the concrete type,
 * and its ID is handed to that type's create(). Appliances are recognised by a predicate, the
 * remaining kinds by a switch.
 */
#include "simulation/objects/LocationObjectsFactory.h"

#include "simulation/objects/Appliance.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/Counter.h"
#include "simulation/objects/Door.h"
#include "simulation/objects/PlainObjects.h"
#include "simulation/objects/Table.h"

namespace simmer {

LocationObjectsFactory& LocationObjectsFactory::sharedFactory()
{
    return immortal<LocationObjectsFactory>();
}

Ref<LocationObject> LocationObjectsFactory::objectFromDescriptor(const ObjectDescriptor* descriptor) const
{
    if (!descriptor)
        return nullptr;
    const std::uint32_t id = descriptor->getID();
    // Tested ahead of the switch, which has no case that makes an Appliance; without this line
    // those classes would end in one of the other branches.
    if (isAppliance(descriptor->getClass()))
        return Appliance::create(id);
    switch (descriptor->getClass()) {
    case ObjectClass::Table:
        return Table::create(id);
    case ObjectClass::Chair:
        return Chair::create(id);
    case ObjectClass::Cashbox:
        return Cashbox::create(id);
    case ObjectClass::FloorDecoration:
        return FloorDecoration::create(id);
    case ObjectClass::WallDecoration:
        return WallDecoration::create(id);
    case ObjectClass::Counter:
        return Counter::create(id);
    case ObjectClass::Wallpaper:
        return Wallpaper::create(id);
    case ObjectClass::FloorTile:
        return FloorTile::create(id);
    case ObjectClass::Door:
        return Door::create(id);
    // A new kind of object needs its own case above, or callers get null for it.
    default:
        return nullptr;
    }
}

} // namespace simmer
