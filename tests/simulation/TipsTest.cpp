/*
 * Checks how tips on a table are picked up and left, with the test playing the server. The fixture
 * puts tips on a table at (3, 3); performAction() sends a request that the recording host keeps,
 * and answer() feeds a reply to it by its place in that list. Coins and experience come with a
 * granting reply, not with the click. The last case visits a neighbour and leaves a tip there by
 * way of an event.
 */
#include "Restaurant.h"

#include "engine/Events.h"
#include "protocol/HTTPRequest.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/TipsMessages.h"

namespace simmer::test {
namespace {

class Tips : public Restaurant {
protected:
    static constexpr std::uint32_t kEntry = 77;

    Tips()
    {
        ServerConnection::sharedConnection().setSessionID(1);
        put(kTable, 3, 3);
        player().addTips(PlayerTips(kEntry, 3, 3));
        run();
    }

    static Table& table() { return at<Table>(3, 3); }
    std::vector<RecordingHost::Call> requests() const { return host.callsTo("HTTPRequest.Send"); }

    void answer(std::size_t request, const ServerMessage& reply) const
    {
        // The reply travels in an envelope, and the second argument of the recorded call tells the
        // game which request it belongs to.
        const DataBuffer envelope = MessageContainer().pack(reply.pack());
        HTTPRequest::sendResponse(envelope.getData(), 0, requests().at(request).argument<int>(1));
        run();
    }

    static auto earnings() { return std::pair(int(player().getCoins()) - 1000, int(player().getExperience())); }

    const PickTipsResultMessage granted{RequestResult::Done, kEntry};
};

TEST_F(Tips, PickedTipsArePaidOnceTheServerAgrees)
{
    EXPECT_TRUE(find("BuildingBlocks/Tips"));
    EXPECT_FALSE(table().canMove());
    table().performAction();
    run(3);
    table().performAction();
    ASSERT_EQ(requests().size(), 1);
    MessageContainer sent{DataBuffer(requests()[0].argument<Bytes>(0))};
    EXPECT_EQ(sent.getData().getData(), ServerMessage(PickTipsMessage{kEntry}).pack().getData());
    EXPECT_EQ(shownNodes<ProgressBar>().at(0)->percentage(), 100);

    // Called directly, pickTip() sends a second request for the same tips, which performAction()
    // did not do while the first was open. Both are granted, but the tips are gone after the first
    // reply, so the total is 20 coins and not 40.
    table().pickTip();
    player().addTips(PlayerTips(kEntry + 1, 3, 3));
    answer(0, granted);
    answer(1, granted);
    EXPECT_EQ(earnings(), std::pair(20, 1));
    EXPECT_THAT(presenter.take(), ElementsAre("+20 coins", "+1 xp"));
    EXPECT_EQ(player().badges.getProgressForGoal(BadgeGoalType::TipsCollected), 1);
    EXPECT_THAT(shownNodes<ProgressBar>(), IsEmpty());
    EXPECT_TRUE(player().findTips(kEntry + 1));
}

TEST_F(Tips, AFailedPickUpLeavesTheTipsAndNoBar)
{
    const ServerMessage failures[] = {PickTipsResultMessage{RequestResult::Failed, kEntry}, AvailableStars{}};
    for (const ServerMessage& reply : failures) {
        table().performAction();
        answer(requests().size() - 1, reply);
        EXPECT_FALSE(table().isShortTimeProgress());
    }
    EXPECT_EQ(std::ranges::count(log.take(), "Unable to pick tips"), 1);

    host.remove("HTTPRequest.Send");
    table().performAction();
    EXPECT_FALSE(table().isShortTimeProgress());
    // Sending works again from here, so only offline mode can stop the next attempt.
    host.restore("HTTPRequest.Send");
    GlobalVariables::offlineMode = true;
    table().performAction();
    EXPECT_THAT(shownNodes<ProgressBar>(), IsEmpty());
    EXPECT_TRUE(find("BuildingBlocks/Tips"));
    EXPECT_EQ(earnings(), std::pair(0, 0));
}

TEST_F(Tips, ALateReplyPaysUsWhereverWeAreAndWhateverBecameOfTheTable)
{
    table().performAction();
    const Weak<Table> sold = &table();
    world().removeObject(sold);
    visit();
    run();
    // The table must be gone before the reply arrives, or the case would not show that payment
    // does without it.
    ASSERT_FALSE(sold);
    answer(0, granted);
    EXPECT_EQ(earnings(), std::pair(20, 1));
    EXPECT_FALSE(player().findTips(kEntry));
}

TEST_F(Tips, AVisitorWithStarsLeavesOneTipOnATable)
{
    Player& neighbour = visit();
    int asked = 0;
    const auto listening = events::listen(kTableLeftTipEvent, [&](Counted* subject) {
        ++asked;
        dynamic_cast<Table&>(*subject).leftTip();
    });
    table().performAction();
    EXPECT_EQ(asked, 0);

    neighbour.setAvailableStars(5);
    table().performAction();
    // Seven frames make 0.875 s, one frame short of the second that leaving a tip takes. The click
    // in between must not start it over, as the next frame completes it.
    run(1 - kFrame);
    table().performAction();
    EXPECT_FALSE(neighbour.hasTipsAtTable(&table()));
    run();
    table().performAction();
    EXPECT_TRUE(find("BuildingBlocks/Tips"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(player().badges.getProgressForGoal(BadgeGoalType::TablesTipped), 1);
}

} // namespace
} // namespace simmer::test
