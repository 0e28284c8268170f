#pragma once

#include <functional>
#include <string>

namespace simmer::test {

/// Runs every bridge operation once and checks what reached the host and what came back. The recording host and the
/// Java classes both take this walk. `takeCalls` gives the calls since the last time, joined by "; ".
void expectEveryBridgeReachesTheHost(const std::function<std::string()>& takeCalls);

} // namespace simmer::test
