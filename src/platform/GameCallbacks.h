#pragma once

#include "host/HostCallbacks.h"

namespace simmer {

/// Routes a host's answers to the bridges that wait for them.
HostCallbacks& gameCallbacks();

} // namespace simmer
