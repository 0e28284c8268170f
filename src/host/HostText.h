#pragma once

#include "host/Host.h"

namespace simmer {

/// "Platform.openURL"
std::string shortName(const HostMethod& method);

/// `"text", 3, true, ["a", "b"], <12 bytes>`, always on one line.
std::string describe(HostArguments arguments);

} // namespace simmer
