#pragma once

#include "engine/Label.h"

namespace simmer {

/// A count badge, visible only above 0.
class NotificationNode : public Node {
public:
    static Ref<NotificationNode> create();
    NotificationNode();

    void setNotificationsAmount(int amount);
    int getNotificationAmount() const { return amount_; }
    /// Starts an endless pulse.
    void Animate();

private:
    Ref<Label> label_;
    int amount_ = 0;
};

} // namespace simmer
