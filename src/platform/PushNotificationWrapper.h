#pragma once

#include "base/Files.h"

namespace simmer {

/// The token for remote notifications. This platform registers for none, so there never is one.
class PushNotificationWrapper {
public:
    static void RegisterForPushNotifications() {}
    static void setToken(ByteView) {}
    static const Bytes* getToken() { return nullptr; }
};

} // namespace simmer
