/*
 * Drives requests through a simulated server, queued and direct in turn, and checks that both
 * routes treat the screen alike. An Asker view owns the Requests, so they end when it is hidden or
 * destroyed. Its submit() starts one request, which the server then fails or answers on command,
 * while the cases watch the overlay, the count of replies and the error text.
 */
#include "screens/Requests.h"

#include "protocol/messages/SessionMessages.h"
#include "support/OnlineTest.h"
#include "ui/dialogs/DialogView.h"

namespace simmer::test {
namespace {

struct Asker : TitledView {
    Asker() : TitledView("Asker") {}

    void submit(bool directly)
    {
        const auto count = [this](const auto&) { ++replies; };
        // The direct call names its 3 tries, which matches the three failures that end a queued
        // request below.
        if (directly)
            requests.submitDirectly<DeltaTimeMessage>(SyncTimeMessage{}, count, requests.error("No luck."), 3);
        else
            requests.submit<DeltaTimeMessage>(SyncTimeMessage{}, count, requests.error("No luck."));
    }

    Requests requests{this};
    int replies = 0;
};

class RequestRoutes : public OnlineTest, public testing::WithParamInterface<bool> {
protected:
    RequestRoutes() { open(asker); }

    Ref<Asker> asker = make<Asker>();
};

INSTANTIATE_TEST_SUITE_P(QueuedAndDirect, RequestRoutes, testing::Bool());

TEST_P(RequestRoutes, CoverTheScreenUntilTheReplyOrTheLastFailedTry)
{
    asker->submit(GetParam());
    server.fail<SyncTimeMessage>();
    // A reply of the wrong type delivers nothing: the screen stays covered, and a later
    // DeltaTimeMessage still finishes the request.
    server.answer<SyncTimeMessage>(NewSessionMessage{});
    EXPECT_TRUE(isCovered());
    server.answer<SyncTimeMessage>(DeltaTimeMessage{});
    EXPECT_EQ(asker->replies, 1);
    EXPECT_FALSE(isCovered());
    EXPECT_FALSE(find("No luck."));

    asker->submit(GetParam());
    server.fail<SyncTimeMessage>(3);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(isCovered());
    EXPECT_TRUE(find("No luck."));
}

TEST_P(RequestRoutes, FailAtOnceWhenOffline)
{
    GlobalVariables::offlineMode = true;
    asker->submit(GetParam());
    EXPECT_FALSE(isCovered());
    EXPECT_TRUE(find("No luck."));
}

TEST_P(RequestRoutes, EndWithTheScreen)
{
    asker->submit(GetParam());
    asker->hide();
    server.answer<SyncTimeMessage>(DeltaTimeMessage{});
    EXPECT_EQ(asker->replies, 0);
    EXPECT_FALSE(isCovered());

    open(asker = make<Asker>());
    asker->submit(GetParam());
    // Emptying the fixture's reference first leaves no owner here while the view is destroyed with
    // its request unanswered.
    std::exchange(asker, nullptr)->destroyView();
    wait(0.5);
    EXPECT_FALSE(isCovered()) << "without any answer";
    server.fail<SyncTimeMessage>();
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
}

TEST_P(RequestRoutes, KeepTheOverlayForAFollowingRequest)
{
    // The reply handler submits again at once, so the overlay has to pass from the first request
    // to the second without doubling.
    asker->requests.submit<DeltaTimeMessage>(SyncTimeMessage{}, [this](const auto&) { asker->submit(GetParam()); });
    server.answer<SyncTimeMessage>(DeltaTimeMessage{});
    EXPECT_EQ(shownNodes<ProcessingView>().size(), 1u);
    server.answer<SyncTimeMessage>(DeltaTimeMessage{});
    EXPECT_FALSE(isCovered());
}

} // namespace
} // namespace simmer::test
