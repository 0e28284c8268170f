#pragma once

#include "base/Ref.h"

#include <functional>
#include <memory>
#include <string_view>

/// Named notifications. Dispatch is synchronous, and listeners may come and go during it.
namespace simmer::events {

/// Receives what the sender passed along, often null.
using Listener = std::function<void(Counted* subject)>;

/// Listens for as long as it lives.
using Subscription = std::shared_ptr<void>;

[[nodiscard]] Subscription listen(std::string_view name, Listener listener);
void dispatch(std::string_view name, Counted* subject = nullptr);

} // namespace simmer::events
