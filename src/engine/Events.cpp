/*
 * Keeps weak entries under each name, while a subscription owns the box that holds the listener.
 * Dropping the subscription expires the entry, and a later listen() for that name clears it away.
 */
#include "engine/Events.h"

#include <map>
#include <string>
#include <vector>

namespace simmer::events {
namespace {

struct Registry : std::map<std::string, std::vector<std::weak_ptr<std::shared_ptr<Listener>>>, std::less<>> {};

} // namespace

Subscription listen(std::string_view name, Listener listener)
{
    auto& listeners = immortal<Registry>()[std::string(name)];
    std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
    auto subscription = std::make_shared<std::shared_ptr<Listener>>(std::make_shared<Listener>(std::move(listener)));
    listeners.push_back(subscription);
    return subscription;
}

void dispatch(std::string_view name, Counted* subject)
{
    const auto& registry = immortal<Registry>();
    const auto found = registry.find(name);
    if (found == registry.end())
        return;
    // Runs over a copy, because a listener may call listen() and grow the list; newcomers hear the
    // next dispatch.
    for (const auto& entry : std::vector(found->second)) {
        // Only the function is held while it runs, so a listener that unsubscribes is deaf at once.
        const auto listener = entry.expired() ? nullptr : *entry.lock();
        if (listener)
            (*listener)(subject);
    }
}

} // namespace simmer::events
