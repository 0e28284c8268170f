#pragma once

#include "simulation/objects/LocationObject.h"

namespace simmer {

class LocationObjectsFactory {
public:
    static LocationObjectsFactory& sharedFactory();

    /// Null without a descriptor, and for a class that is no object, such as an expansion.
    Ref<LocationObject> objectFromDescriptor(const ObjectDescriptor* descriptor) const;
};

} // namespace simmer
