#pragma once

namespace simmer {

class ObjectDescriptor;

/// Hears what is picked in the catalogue of build mode.
class DesignViewDelegate {
public:
    virtual void designViewClosed() {}
    /// Null puts down what is in hand.
    virtual void designItemSelected(ObjectDescriptor*) {}

protected:
    ~DesignViewDelegate() = default;
};

} // namespace simmer
