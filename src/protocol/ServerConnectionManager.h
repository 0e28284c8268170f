#pragma once

#include "protocol/ServerConnection.h"

#include <functional>
#include <memory>
#include <vector>

namespace simmer {

/// Higher starts first.
enum PriorityType : int { PriorityNormal = 1, PriorityHigh = 3 };

using FailureFunction = std::function<void()>;

/// The queue for requests that must survive a slow or lost answer:
///
///     auto& queue = ServerConnectionManager::sharedManager();
///     queue.addRequest(GetDailyDish{}, whileAlive(this, &UpdateScene::updateDailyDishCallback));
///
/// Dialogs reach it through Requests, which adds the overlay and the error dialog.
class ServerConnectionManager {
public:
    static constexpr int kUsualTries = 3;
    static constexpr float kTimeoutSeconds = 30;
    static constexpr std::size_t kMostInFlight = 3;

    static ServerConnectionManager& sharedManager();

    /// The request is sent again, up to `tries` times in all, when an attempt times out or `reply` returns false. After
    /// the last time-out `reply` gets null. `failure` runs once `reply` has returned false with no try left. Nothing
    /// else starts while an `exclusive` request is in flight. Offline, the request is dropped and neither is ever
    /// called.
    void addRequest(ServerMessage message, ReplyFunction reply, FailureFunction failure = {},
                    PriorityType priority = PriorityNormal, int tries = kUsualTries, bool exclusive = false);

    /// Once a frame. Starts at most one request.
    void Update(float seconds);

    /// Forgets every request; answers still on their way reach nobody. Safe from inside a reply or failure function.
    void ResetAll();

    bool isCompletedAllConnections() const { return waiting_.empty() && inFlight_.empty(); }

private:
    struct ManagedConnection;
    using Entry = std::shared_ptr<ManagedConnection>;

    void startNext();
    void send(const Entry& entry);
    void answer(const Entry& entry, const ServerMessage* reply);

    std::vector<Entry> waiting_;
    std::vector<Entry> inFlight_;
    unsigned attempts_ = 0;
    /// Seconds of Update(), in all and when the first attempt went out; a float would stop counting frames in days.
    double elapsed_ = 0;
    double firstAttemptAt_ = 0;
};

} // namespace simmer
