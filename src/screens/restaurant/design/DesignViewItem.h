#pragma once

#include "ui/Builders.h"

namespace simmer {

class ObjectDescriptor;

/// One thing in the strip of build mode: its name, picture, and price or lock.
class DesignViewItem : public Button {
public:
    using Picked = std::function<void(ObjectDescriptor*)>;

    static Ref<DesignViewItem> create(ObjectDescriptor* item, Picked picked, float itemScale);
    DesignViewItem(ObjectDescriptor* item, Picked picked, float itemScale);

    static float unscaledWidth();
    /// "23:59:59" below a day, then "1 day left".
    static std::string getTimeString(std::uint32_t seconds);

    ObjectDescriptor* getItem() const { return item_; }
    /// Shows how long a limited offer still runs. After that, only a stored copy can be picked.
    void updateCountdown();

private:
    std::uint32_t storedAmount() const;
    void addLock();
    void addPrice();
    void addSkin(float itemScale);
    void addStoredAmount();

    ObjectDescriptor* item_;
    Ref<Label> countdown_;
};

} // namespace simmer
