/*
 * Follows gifts and invitations through the news list and through the popups that announce them.
 * Tests build messages with the small makers below, open a view, tap a button, and then answer or
 * fail the request it should have sent. A change to the player or the list is expected at a fixed
 * moment: in the list after the server agrees, in the popups partly before. Error dialogs have to
 * be closed between attempts, which expectError does.
 */
#include "SocialFixture.h"
#include "screens/social/news/NewsView.h"
#include "screens/social/notices/NewFriendView.h"
#include "screens/social/notices/NewGiftView.h"
#include "simulation/objects/Counter.h"

namespace simmer::test {
namespace {

// Shared by gifts and invitations, so that a match by id alone would confuse the two.
constexpr std::uint32_t kEntry = 50;
constexpr std::uint32_t kSender = 7;
constexpr std::uint32_t kUnknownGift = 9999;
constexpr std::uint32_t kPlates = 12;
constexpr std::uint32_t kPineCounter = 501;

// Twelve plates of a cooked dish. An accepted gift offers to be used, one not yet accepted to be
// accepted or declined.
GiftNotificationMessage madeGift(bool accepted = true)
{
    return {kEntry, GameTest::kStartTime, kBaconAndEggs, 1, kPlates, accepted, card(kSender)};
}

// A gift known by its id alone, without plates.
GiftNotificationMessage catalogueGift(std::uint32_t giftID)
{
    return {kEntry, GameTest::kStartTime, giftID, 0, 0, true, card(kSender)};
}

FriendNotificationMessage invitation()
{
    return {kEntry, GameTest::kStartTime, card(kSender)};
}

class News : public SocialFixture {
protected:
    void openWith(std::vector<ServerMessage> news)
    {
        open(NewsView::create());
        server.answer<GetNewsMessage>(NewsMessage{std::move(news)});
    }

    // Also closes the dialog, so that the next tap reaches the list again.
    static void expectError(const std::string& text)
    {
        EXPECT_TRUE(find(text)) << text;
        EXPECT_FALSE(isCovered());
        press("OkayButton");
    }

    static bool isEmpty() { return find("You don't have news yet."); }
    static std::size_t neighbors() { return player().friends.getLoadedFriends().size(); }
};

TEST_F(News, EveryKindHasItsRowAndLeadsToItsSender)
{
    const std::vector<ServerMessage> news{NewFBFriendNotificationMessage{1, kStartTime, card(3)},
                                          TipsNotificationMessage{2, kStartTime, card(4)}, madeGift(),
                                          FriendNotificationMessage{3, kStartTime, card(5)}};
    // Four entries give three visit buttons, since the friend who joined, sender 3, has none. The
    // buttons run against the order of the message: 5, 7, 4. A visit ends the list, so each round
    // opens it anew.
    for (std::size_t index = 0; const std::uint32_t sender : {5u, kSender, 4u}) {
        openWith(news);
        EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Diner 4", "Left a tip at your restaurant!",
                                                           "Diner 5 invites you to be neighbors!"}));
        ASSERT_EQ(findAll("VisitButton").size(), 3u);
        tap(findAll("VisitButton")[index++]);
        wait(0.5);
        expectVisitTo(sender);
    }
}

TEST_F(News, ASilentServerLooksLikeNoNews)
{
    open(NewsView::create());
    server.keepSilent();
    EXPECT_TRUE(isEmpty());
    EXPECT_FALSE(isLoading());
}

TEST_F(News, AUsedGiftReachesTheCounterOnlyOnceTheServerAgrees)
{
    openWith({madeGift()});
    // Without a counter to put the food on, the error comes at once and no request is sent.
    tap("UseButton");
    expectError(
        "Unable to use gift: Your restaurant doesn't have an empty counter. Buy a counter to server your food now?");
    EXPECT_EQ(server.waiting(), 0u);

    auto& counter = dynamic_cast<Counter&>(test::place(player(), kPineCounter, 2, 2));
    tap("UseButton");
    server.answer<UseGiftMessage>(UseGiftResultMessage{kFailed, kEntry});
    expectError("Unable to use gift: internal server error.");
    tap("UseButton");
    server.fail<UseGiftMessage>(3);
    expectError("Unable to use gift: internal server error.");
    tap("UseButton");
    // This agrees to entry 51, not the 50 that was asked about, so the counter must stay empty.
    server.answer<UseGiftMessage>(UseGiftResultMessage{kDone, kEntry + 1});
    EXPECT_EQ(counter.getStoredAmount(), 0u);

    tap("UseButton");
    EXPECT_EQ(server.answer<UseGiftMessage>(UseGiftResultMessage{kDone, kEntry}).entryID, kEntry);
    // All 12 plates arrive with the matching answer, and the entry leaves the list.
    EXPECT_EQ(counter.getStoredAmount(), kPlates);
    EXPECT_TRUE(isEmpty());
}

TEST_F(News, AGiftThatTheCatalogueLacksIsShownButCannotBeUsed)
{
    openWith({catalogueGift(kUnknownGift)});
    // The gift's name is empty, which leaves a gap in the sentence. The row still shows, and no
    // asset is reported missing for it.
    EXPECT_TRUE(find("Diner 7 sent you !"));
    tap("UseButton");
    expectError("Unable to use gift: Invalid gift.");
    EXPECT_THAT(assets::missing(), testing::IsEmpty());
    // The popup, unlike the row, is not made at all for such a gift.
    EXPECT_FALSE(NewGiftView::create(catalogueGift(kUnknownGift)));
}

TEST_F(News, AGiftIsAcceptedWithoutAWordAndDeclinedAtTheServer)
{
    openWith({invitation(), madeGift(false)});
    EXPECT_FALSE(find("UseButton"));
    // Accepting a gift sends nothing, whereas accepting an invitation in this list asks the
    // server.
    tap("AcceptButton");
    EXPECT_EQ(server.waiting(), 0u);

    tap("DeclineButton");
    server.fail<DeclineGiftMessage>(3);
    expectError("Unable to decline gift: internal server error.");
    tap("DeclineButton");
    server.answer<DeclineGiftMessage>(DeclineGiftResultMessage{kFailed, kEntry});
    tap("DeclineButton");
    server.answer<DeclineGiftMessage>(DeclineGiftResultMessage{kDone, kEntry});
    EXPECT_FALSE(find("NewsScreenGiftItem"));
    // Removing by entry id alone would take the invitation along, as both carry 50.
    EXPECT_TRUE(find("NewsScreenInviteItem")) << "its entry id is the same, but of another kind";
}

TEST_F(News, AGiftGoesBackOnceADay)
{
    openWith({madeGift()});
    tap("GiftButton");
    // The server is first asked whether a gift may be sent. Failure and refusal end in a dialog;
    // the list of gifts follows just on Yes.
    server.fail<CheckCanSendGiftMessage>(3);
    expectError("Unable to use send: internal server error.");
    tap("GiftButton");
    server.answer<CheckCanSendGiftMessage>(CanSendGiftMessage{CanSendGiftResult::AlreadySentToday});
    expectError("Unable to use send: you already sent gift to this user today.");

    tap("GiftButton");
    EXPECT_EQ(server.answer<CheckCanSendGiftMessage>(CanSendGiftMessage{CanSendGiftResult::Yes}).playerID, kSender);
    server.answer<GetCustomGiftsMessage>(GiftsMessage{});
    tap("SendGiftItem");
    EXPECT_EQ(server.answer<SendGiftMessage>(SendGiftResultMessage{SendGiftResult::Sent}).recipientID, kSender);
}

TEST_F(News, InvitationsAreAnsweredAtTheServer)
{
    // The sender is already a neighbor, so accepting must leave the count at 1 and not add the
    // same player twice.
    player().friends.addFriend({card(kSender)}, false);
    // Two invitations with the same id: one answer must take a single row, so that the other is
    // left to decline.
    openWith({invitation(), invitation()});
    tap("AcceptButton");
    server.fail<ProcessInviteMessage>(3);
    expectError("Unable to update invitation status: internal server error.");
    tap("DeclineButton");
    server.answer<ProcessInviteMessage>(ProcessInviteResultMessage{kFailed, kEntry});

    const ProcessInviteResultMessage done{kDone, kEntry};
    tap("AcceptButton");
    EXPECT_EQ(server.answer<ProcessInviteMessage>(done).resolution, InviteResolution::Accept);
    EXPECT_EQ(neighbors(), 1u);
    tap("DeclineButton");
    EXPECT_EQ(server.answer<ProcessInviteMessage>(done).resolution, InviteResolution::Decline);
    // Declining takes away a sender who was counted as a neighbor.
    EXPECT_EQ(neighbors(), 0u);
    EXPECT_TRUE(isEmpty());
}

TEST_F(News, ALongSentenceIsCutBetweenCharacters)
{
    auto gift = madeGift();
    gift.sender.restaurantName.clear();
    // An é is two bytes in UTF-8, so the name has 400. The 254 bytes looked for are 127 whole
    // characters; a cut at 255 would split the next one. The text is found twice, in the row and
    // in the popup.
    for (int i = 0; i < 200; ++i)
        gift.sender.restaurantName += "é";
    openWith({gift});
    open(NewGiftView::create(gift));
    EXPECT_EQ(findAll(gift.sender.restaurantName.substr(0, 254)).size(), 2u);
}

using Notices = News;

TEST_F(Notices, AnInviterIsANeighborUnlessDeclined)
{
    // Accepting and visiting both keep the inviter as a neighbor without a request, and doing both
    // counts the player once.
    open(NewFriendView::create(invitation()));
    EXPECT_TRUE(find("Diner 7 invites you to be neighbors!"));
    press("AcceptButton");
    open(NewFriendView::create(invitation()));
    press("VisitButton");
    expectVisitTo(kSender);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_EQ(neighbors(), 1u);

    open(NewFriendView::create(invitation()));
    tap("DeclineButton");
    // The neighbor goes before the server has answered. The popup stays open through a lost
    // request and closes on the answer, even on a refusal.
    EXPECT_EQ(neighbors(), 0u);
    server.fail<ProcessInviteMessage>();
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(BaseView::viewsOpened(), 1);
    const auto sent = server.answer<ProcessInviteMessage>(ProcessInviteResultMessage{kFailed, kEntry});
    EXPECT_EQ(sent.entryID, kEntry);
    EXPECT_EQ(sent.resolution, InviteResolution::Decline);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
}

TEST_F(Notices, AFriendWhoJoinedPaysOnceEvenIfThePopupIsDropped)
{
    const NewFBFriendNotificationMessage joined{kEntry, kStartTime, card(kSender)};
    // The reward is measured, not written down, so the test holds for any amount.
    const std::uint32_t before = player().getGems();
    open(NewFriendView::create(joined));
    EXPECT_TRUE(find("Diner 7 accepted your game invitation and became your friend."));
    EXPECT_EQ(player().getGems(), before);
    tap("OkayButton");
    const std::uint32_t reward = player().getGems() - before;
    EXPECT_TRUE(find(std::to_string(reward)));
    // The first tap paid and showed the amount. This one must close the popup without paying
    // again, or the sum below would be more than two rewards.
    tap("OkayButton");
    BaseView::settleAll();
    wait(3);
    EXPECT_EQ(BaseView::viewsOpened(), 0);

    open(NewFriendView::create(joined));
    // Dropped without a tap, the second popup still pays its reward.
    BaseView::clearQueue();
    EXPECT_EQ(player().getGems(), before + 2 * reward);
}

TEST_F(Notices, AGiftsDeclineIsSentFourTimes)
{
    open(NewGiftView::create(madeGift()));
    EXPECT_THAT(visibleTexts(), testing::ElementsAre(testing::StartsWith("Diner 7 sent you 12 plates of Bacon")));
    tap("DeclineButton");
    server.fail<DeclineGiftMessage>(3);
    // After three failures the overlay is still up, because a fourth attempt is waiting. In the
    // news list the third failure already ends in the error.
    EXPECT_TRUE(isCovered());
    server.answer<DeclineGiftMessage>(DeclineGiftResultMessage{kFailed, kEntry});
    expectError("Unable to decline gift: internal server error.");

    tap("DeclineButton");
    server.fail<DeclineGiftMessage>(3);
    EXPECT_EQ(server.answer<DeclineGiftMessage>(DeclineGiftResultMessage{kDone, kEntry}).entryID, kEntry);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
}

TEST_F(Notices, OnlyAcceptingTheMarkedGiftLeadsToTheGifts)
{
    // The mark asks for the gifts to be shown on closing, but it takes effect on accepting and not
    // on visiting.
    const auto openMarked = [] { open(NewGiftView::create(madeGift()))->showMyGiftsViewOnClose(); };
    open(NewGiftView::create(madeGift()));
    press("AcceptButton");
    openMarked();
    press("VisitButton");
    expectVisitTo(kSender);
    EXPECT_EQ(server.waiting(), 0u);

    openMarked();
    press("AcceptButton");
    wait(0.5);
    EXPECT_TRUE(find("My Gifts"));
}

} // namespace
} // namespace simmer::test
