#pragma once

#include "base/Lifetime.h"

namespace simmer {

/// Base of an interface through which a lower level reaches a higher one. Until an implementation is installed, and
/// again once it has gone, current() is the interface itself, whose operations do nothing.
template <class Interface>
class Installable {
public:
    static Interface& current() { return installed_ ? static_cast<Interface&>(*installed_) : immortal<Interface>(); }
    /// The implementation stays the caller's.
    static void install(Interface* implementation) { installed_ = implementation; }

    virtual ~Installable()
    {
        if (installed_ == this)
            installed_ = nullptr;
    }

private:
    static inline Installable* installed_ = nullptr;
};

} // namespace simmer
