/*
 * Carries a request to its outcome and keeps the processing overlay in step with it. begin() makes
 * a shared Pending, whose answer() and fail() serve both the request queue and the direct sends.
 * Pending tracks the screen through weak links, so a late reply can tell that it has gone.
 */
#include "screens/Requests.h"

#include "engine/Stage.h"
#include "protocol/ServerConnectionManager.h"
#include "ui/dialogs/DialogView.h"
#include "ui/widgets/ProcessingView.h"

#include <optional>

namespace simmer {

/// One request from its first try to its end. It may outlive the screen.
struct Requests::Pending {
    // The order matters: isLeaving() uses the screen, so it may run only after the first two tests
    // have passed.
    bool isAwaited() const { return requests && !screenCallbacks.expired() && !requests->isLeaving(); }

    bool answer(const ServerMessage* reply) const
    {
        // A reply that nobody awaits any more counts as handled, so it is not tried again.
        if (isAwaited() && !onAnswer(reply))
            return false;
        uncover();
        return true;
    }

    void fail() const
    {
        // The overlay goes first, so that onFailure can open a dialog or submit a request with an
        // overlay of its own.
        uncover();
        if (isAwaited() && onFailure)
            onFailure();
    }

    void uncover() const
    {
        // A request without cover holds an empty optional, which equals no number. If the request
        // with claim 1 submits another from its handler, the count is 2 by now and the overlay
        // stays.
        if (requests && overlayClaim == requests->overlayClaims_)
            requests->hideOverlay();
    }

    static void send(const std::shared_ptr<Pending>& pending, const ServerMessage& request, int sendsLeft)
    {
        // With three sends, refusals count down through 2 and 1 to 0, which ends in fail(). Going
        // offline between tries ends it as well.
        if (sendsLeft <= 0 || GlobalVariables::offlineMode)
            return pending->fail();
        ServerConnection::sharedConnection().sendMessage(request, [=](const ServerMessage* reply) {
            const bool handled = pending->answer(reply);
            if (!handled)
                send(pending, request, sendsLeft - 1);
            return handled;
        });
    }

    Weak<Requests> requests;
    std::weak_ptr<void> screenCallbacks;
    ReplyFunction onAnswer;
    Failure onFailure;
    std::optional<unsigned> overlayClaim;
};

Requests::~Requests()
{
    hideOverlay();
}

std::shared_ptr<Requests::Pending> Requests::begin(ReplyFunction onAnswer, Failure onFailure, Cover cover)
{
    auto pending = std::make_shared<Pending>(
        Pending{this, screen_->callbackToken(), std::move(onAnswer), std::move(onFailure), std::nullopt});
    if (cover == Cover::Yes) {
        // Offline the request fails at once, so no overlay is created. It still claims one that is
        // already up, so that fail() removes it.
        if (!GlobalVariables::offlineMode)
            showOverlay();
        pending->overlayClaim = overlayClaims_;
    }
    return pending;
}

void Requests::queue(ServerMessage request, ReplyFunction onAnswer, Failure onFailure, Cover cover)
{
    const auto pending = begin(std::move(onAnswer), std::move(onFailure), cover);
    if (GlobalVariables::offlineMode)
        return pending->fail();
    ServerConnectionManager::sharedManager().addRequest(
        std::move(request), [pending](const ServerMessage* reply) { return pending->answer(reply); },
        [pending] { pending->fail(); });
}

void Requests::send(ServerMessage request, ReplyFunction onAnswer, Failure onFailure, Cover cover, int sends)
{
    Pending::send(begin(std::move(onAnswer), std::move(onFailure), cover), request, sends);
}

void Requests::showOverlay()
{
    ++overlayClaims_;
    if (!overlay_)
        overlay_ = ProcessingView::create(screen_);
}

void Requests::hideOverlay()
{
    if (ProcessingView* overlay = std::exchange(overlay_, nullptr))
        overlay->hide();
}

bool Requests::isLeaving() const
{
    const auto* dialog = dynamic_cast<const BaseView*>(screen_);
    return (dialog && dialog->isLeaving()) || (screen_->isRunning() && Stage::get().isSceneChangePending());
}

void Requests::open(BaseView* dialog) const
{
    if (!dialog || isLeaving())
        return;
    if (auto* parent = dynamic_cast<BaseView*>(screen_))
        parent->push(dialog);
    else
        dialog->show(screen_);
}

void Requests::showError(const std::string& text) const
{
    open(ErrorView::create(text));
}

void Requests::showSuccess(const std::string& text) const
{
    open(SuccessView::create(text));
}

Requests::Failure Requests::error(std::string text) const
{
    // The function captures this and must not run once the object is gone; Pending::fail() checks
    // isAwaited() for that.
    return [this, text = std::move(text)] { showError(text); };
}

} // namespace simmer
