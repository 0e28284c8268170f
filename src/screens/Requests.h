#pragma once

#include "base/Lifetime.h"
#include "protocol/ServerConnection.h"

#include <functional>
#include <string>

namespace simmer {

class BaseView;
class Node;
class ProcessingView;

/// How a screen talks to the server. The screen holds one as a member, `Requests requests_{this}`:
///
///     requests_.submit<UseGiftResultMessage>(
///         UseGiftMessage{id}, [this](const auto& reply) { giftUsed(reply); }, requests_.error("Unable to…"));
///
/// A request ends in one of two ways: `onReply` takes a reply of the expected type, or `onFailure` runs after the last
/// try. An `onReply` that returns false has refused its reply, which counts as a failed try. Offline nothing is sent,
/// and `onFailure` has run by the time the call returns. Once the screen is leaving or gone neither runs, so both may
/// capture `this`, and the overlay never outlasts the screen.
class Requests : public Tracked {
public:
    using Failure = std::function<void()>;

    static constexpr int kUsualSends = 3;

    /// `screen` is a dialog or any other node.
    explicit Requests(Node* screen) : screen_(screen) {}
    ~Requests();
    Requests(const Requests&) = delete;
    Requests& operator=(const Requests&) = delete;

    /// Through the request queue, under the processing overlay. It stays up when a handler submits the next request.
    template <Message Reply>
    void submit(ServerMessage request, auto onReply, Failure onFailure = {})
    {
        queue(std::move(request), expecting<Reply>(std::move(onReply)), std::move(onFailure), Cover::Yes);
    }

    /// The same past the queue: sent again at once, up to `sends` times in all.
    template <Message Reply>
    void submitDirectly(ServerMessage request, auto onReply, Failure onFailure = {}, int sends = 1)
    {
        send(std::move(request), expecting<Reply>(std::move(onReply)), std::move(onFailure), Cover::Yes, sends);
    }

    /// Through the request queue, without the overlay.
    template <Message Reply>
    void load(ServerMessage request, auto onReply, Failure onFailure = {})
    {
        queue(std::move(request), expecting<Reply>(std::move(onReply)), std::move(onFailure), Cover::No);
    }

    /// The same past the queue.
    template <Message Reply>
    void loadDirectly(ServerMessage request, auto onReply, Failure onFailure = {}, int sends = kUsualSends)
    {
        send(std::move(request), expecting<Reply>(std::move(onReply)), std::move(onFailure), Cover::No, sends);
    }

    /// As submit(), for a screen that acts on every failed try: `onAnswer` also gets errors, and null for a time-out.
    void submitAndWatch(ServerMessage request, ReplyFunction onAnswer, Failure onFailure = {})
    {
        queue(std::move(request), std::move(onAnswer), std::move(onFailure), Cover::Yes);
    }

    /// For waiting on the host. There is one overlay at most, and a submit takes over the one that is up.
    void showOverlay();
    void hideOverlay();

    /// Pushed over the dialog, or shown on the scene of any other node; nothing once the screen is leaving.
    void open(BaseView* dialog) const;
    void showError(const std::string& text) const;
    void showSuccess(const std::string& text) const;
    /// The failure function that shows this error.
    Failure error(std::string text) const;

    /// Whether the screen, or the scene around it, is on its way out; the player may be gone by then.
    bool isLeaving() const;

private:
    enum class Cover { No, Yes };
    struct Pending;

    template <Message Reply, class Handler>
    static ReplyFunction expecting(Handler onReply)
    {
        return [onReply = std::move(onReply)](const ServerMessage* answer) mutable {
            const Reply* reply = messageAs<Reply>(answer);
            if (!reply)
                return false;
            if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const Reply&>>) {
                onReply(*reply);
                return true;
            } else {
                return onReply(*reply);
            }
        };
    }

    void queue(ServerMessage request, ReplyFunction onAnswer, Failure onFailure, Cover cover);
    void send(ServerMessage request, ReplyFunction onAnswer, Failure onFailure, Cover cover, int sends);
    std::shared_ptr<Pending> begin(ReplyFunction onAnswer, Failure onFailure, Cover cover);

    Node* screen_;
    Weak<ProcessingView> overlay_;
    /// Counts showOverlay(), so that a request removes the overlay only while it is the latest to have asked for it.
    unsigned overlayClaims_ = 0;
};

} // namespace simmer
