#include "protocol/ServerConnectionManager.h"

#include "base/Lifetime.h"
#include "base/Log.h"

#include <algorithm>
#include <utility>

namespace simmer {

namespace {

constexpr double kSecondsPerMinute = 60;

} // namespace

struct ServerConnectionManager::ManagedConnection {
    struct Callbacks {
        ReplyFunction reply;
        FailureFunction failure;
    };

    bool isFinished() const { return !callbacks; }
    void finish() { std::exchange(callbacks, nullptr); }

    ServerMessage message;
    // Shared, so that a callback that is running outlives the ResetAll() it calls.
    std::shared_ptr<Callbacks> callbacks;
    PriorityType priority;
    int triesLeft;
    bool exclusive;
    float timer = 0;
};

ServerConnectionManager& ServerConnectionManager::sharedManager()
{
    return immortal<ServerConnectionManager>();
}

void ServerConnectionManager::addRequest(ServerMessage message, ReplyFunction reply, FailureFunction failure,
                                         PriorityType priority, int tries, bool exclusive)
{
    if (GlobalVariables::offlineMode)
        return;
    using Callbacks = ManagedConnection::Callbacks;
    auto callbacks = std::make_shared<Callbacks>(Callbacks{std::move(reply), std::move(failure)});
    waiting_.push_back(std::make_shared<ManagedConnection>(
        ManagedConnection{std::move(message), std::move(callbacks), priority, tries, exclusive}));
}

void ServerConnectionManager::Update(float seconds)
{
    elapsed_ += seconds;
    std::erase_if(inFlight_, [](const Entry& entry) { return entry->isFinished(); });

    // A copy, because a callback may reset the queue.
    for (const Entry& entry : std::vector(inFlight_)) {
        entry->timer -= seconds;
        if (entry->isFinished() || entry->timer > 0)
            continue;
        if (entry->triesLeft > 0)
            send(entry);
        else
            answer(entry, nullptr);
    }

    if (inFlight_.size() < kMostInFlight && std::ranges::none_of(inFlight_, &ManagedConnection::exclusive))
        startNext();
}

void ServerConnectionManager::ResetAll()
{
    // Both lists are empty before anything is let go, since that may run destructors that come back here.
    const auto dropped = std::exchange(waiting_, {});
    for (const Entry& entry : std::exchange(inFlight_, {}))
        entry->finish();
}

void ServerConnectionManager::startNext()
{
    // The first of the highest, so equals keep their order of arrival.
    const auto next = std::ranges::max_element(waiting_, {}, &ManagedConnection::priority);
    if (next == waiting_.end())
        return;
    const Entry entry = *next;
    waiting_.erase(next);
    inFlight_.push_back(entry);
    send(entry);
}

void ServerConnectionManager::send(const Entry& entry)
{
    entry->timer = kTimeoutSeconds;
    --entry->triesLeft;
    if (attempts_++ == 0)
        firstAttemptAt_ = elapsed_;
    ServerConnection::sharedConnection().sendMessage(entry->message, [this, entry](const ServerMessage* reply) {
        answer(entry, reply);
        return true;
    });
    // Over less than a minute a rate says nothing; until one has passed, this is the count so far.
    const double minutes = std::max(elapsed_ - firstAttemptAt_, kSecondsPerMinute) / kSecondsPerMinute;
    printLine("Requests rate: {:.2f}/m", attempts_ / minutes);
}

void ServerConnectionManager::answer(const Entry& entry, const ServerMessage* reply)
{
    const auto callbacks = entry->callbacks;
    if (!callbacks)
        return;
    const bool handled = !callbacks->reply || callbacks->reply(reply);
    if (entry->isFinished())
        return;
    if (!handled && entry->triesLeft > 0) {
        send(entry);
        return;
    }
    entry->finish();
    if (!handled && callbacks->failure)
        callbacks->failure();
}

} // namespace simmer
