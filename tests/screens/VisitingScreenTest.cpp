/*
 * Plays a visit to another player's restaurant against a scripted server and checks what the
 * visitor sees and what is reported back. A test calls visit or arrive, answers or fails the
 * waiting requests for stars and friend status, and lets the scene step before it reads the
 * screen. Offers and stars hang on those answers, so reading before the step would show the screen
 * as it was. Later tests leave the restaurant while requests or unreported gifts are still open,
 * and check that nothing reaches the wrong player.
 */
#include "DisplayFixture.h"
#include "simulation/objects/Table.h"
#include "ui/widgets/Particle.h"

namespace simmer::test {
namespace {

using testing::Contains, testing::ElementsAre, testing::FieldsAre, testing::IsEmpty, testing::IsSupersetOf;

class Visiting : public DisplayFixture {
protected:
    static constexpr std::uint32_t kHost = 42;

    // Answers both requests a visit makes, then steps once so that the answers show. The owner is
    // returned for tests that change the host or read it afterwards.
    Player& arrive(FriendStatus status, std::uint8_t stars = 0)
    {
        Player& owner = visit(kHost);
        server.answer<GetAvailableStars>(AvailableStars{stars});
        server.answer<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{status});
        step();
        return owner;
    }

    // The names stand in the order in which the expected lists of the tests are written.
    static std::vector<std::string> offers() { return liveAmong({"GiftButton", "WallButton", "FriendButton"}); }
    static std::size_t starsShown() { return findAll("AwayScreenStar").size(); }
    /// As (player, tips, stars).
    auto batches() { return server.waiting<LeftTipsAndStarsMessage>(); }
};

TEST_F(Visiting, ShowsTheHostAndLeadsHome)
{
    Player& owner = arrive(FriendStatus::Neighbor, 9);
    owner.setRestaurantName("The Extraordinary Dumpling House");
    owner.addPopularity(1234);
    owner.setAvatar(2);
    owner.setCanSendGift(true);
    step(2);
    saveScreenshot("VisitingScreen");
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"The Extraordinary Dumpling House", "1", "30%", "1234"}));
    EXPECT_TRUE(find("AvatarPortrait2"));
    // Nine stars are available but no more than seven are drawn; the log keeps the full number.
    EXPECT_EQ(starsShown(), 7);
    EXPECT_THAT(log.take(), Contains("Stars available: 9"));

    tap("PhotoButton");
    tap("HomeButton");
    EXPECT_THAT(game().reports, ElementsAre("photo", "home"));
    tap("MenuButton");
    wait(0.4);
    saveScreenshot("VisitingMenu");
    EXPECT_THAT(liveAmong({"Trophies", "Collectibles", "Settings", "Help"}), ElementsAre("Settings", "Help"));
    tap(Vec2{600, 300});

    // Twelve and thirteen lie on either side of the limit for Invite. Gifts is missing at both
    // ages, because this menu belongs to a visit.
    setAge(12);
    tap("SocialButton");
    wait(0.4);
    EXPECT_THAT(liveAmong({"Community", "Friends", "Invite", "Gifts"}), ElementsAre("Community", "Friends"));
    tap(Vec2{600, 300});
    setAge(13);
    tap("SocialButton");
    wait(0.4);
    saveScreenshot("VisitingSocial");
    EXPECT_THAT(liveAmong({"Community", "Friends", "Invite", "Gifts"}), ElementsAre("Community", "Friends", "Invite"));
}

TEST_F(Visiting, OffersDependOnFriendshipAndAge)
{
    // The friend button needs a stranger and an age of 13, the wall button a neighbor and the same
    // age. The gift button asks for a neighbor who takes gifts, at 12 as well: {Neighbor, 12,
    // true} leaves just GiftButton. Age 0 is treated like being too young.
    const struct {
        FriendStatus status;
        int age;
        bool takesGifts;
        std::vector<std::string> offers;
    } cases[] = {
        {FriendStatus::Neighbor, 13, true, {"GiftButton", "WallButton"}},
        {FriendStatus::Neighbor, 13, false, {"WallButton"}},
        {FriendStatus::Neighbor, 12, true, {"GiftButton"}},
        {FriendStatus::Stranger, 13, true, {"FriendButton"}},
        {FriendStatus::Stranger, 0, true, {}},
    };
    for (const auto& [status, age, takesGifts, expected] : cases) {
        setAge(age);
        visit(kHost).setCanSendGift(takesGifts);
        // One lost request must not settle the matter: no offer shows yet, and the answer below
        // still finds a request to reply to.
        server.fail<GetPlayerFriendStatus>();
        step(2);
        EXPECT_THAT(offers(), IsEmpty()) << "before the answer";
        server.answer<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{status});
        step();
        EXPECT_EQ(offers(), expected) << "at " << age;
    }
}

TEST_F(Visiting, TheWallAndTheGiftAreTheHosts)
{
    arrive(FriendStatus::Neighbor).setCanSendGift(true);
    step();
    choose("WallButton");
    // The wall asked for is the host's, not the visitor's own.
    EXPECT_THAT(server.waiting<GetWallMessage>(), ElementsAre(FieldsAre(kHost, 0)));
    // The wall has to go first, or it would be listed beside SendGiftView below.
    closeDialogs();
    choose("GiftButton");
    EXPECT_THAT(dialogs(), ElementsAre("SendGiftView"));
}

TEST_F(Visiting, APhotoHidesEverythingAndEndsTheOfferToInvite)
{
    arrive(FriendStatus::Stranger, 3);
    game().away->hideInterface();
    wait(0.3);
    EXPECT_THAT(liveControls(), IsEmpty());
    EXPECT_THAT(visibleTexts(), IsEmpty());
    game().away->showInterface();
    wait(0.3);
    // The controls come back after the photo, but the offer to a stranger does not.
    EXPECT_THAT(liveAmong({"Home", "GiveLike", "FriendButton"}), ElementsAre("Home", "GiveLike"));
}

TEST_F(Visiting, ANoticeSlidesInWhereItCoversNoButtonAndLeaves)
{
    arrive(FriendStatus::Neighbor).setCanSendGift(true);
    const auto notice = Sprite::create("Interface/Shared/CollectibleItemReceived.png");
    notice->setAnchor({1, 1});
    game().away->showNotification(notice);
    wait(1);
    saveScreenshot("VisitingNotice");
    // The box is in the coordinates of the away screen. Converting two opposite corners, not just
    // the origin, carries any scaling over into the size, so that it can be compared with the
    // scene and the controls.
    const Rect box = notice->boundingBox();
    const Vec2 low = game().away->toWorld(box.origin());
    const Vec2 high = game().away->toWorld({box.right(), box.top()});
    const Rect onScreen{low.x, low.y, high.x - low.x, high.y - low.y};
    EXPECT_LE(onScreen.right(), scene()->width());
    for (const auto& [name, location] : liveControls())
        EXPECT_FALSE(onScreen.contains(location)) << name;
    wait(3);
    // About four seconds after it was shown, the notice has left the scene by itself.
    EXPECT_FALSE(notice->parent());
}

// Three stars are at hand. The first tap gives one without a tip, as there is no table. Acting on
// a table gives the second with a tip, leaving one star shown. The next GiveLike spends the third
// and tips the other table, and the last tap finds nothing to give. That makes 2 tips, 3 stars and
// a popularity of 3.
TEST_F(Visiting, StarsAndTipsAreReportedTogetherThreeSecondsAfterTheLast)
{
    Player& owner = arrive(FriendStatus::Stranger, 3);
    tap("GiveLike");
    EXPECT_THAT(shownNodes<Particle>(), IsEmpty()) << "no table to tip";
    wait(2);

    ObjectDescriptor* table = ObjectsDB::sharedDB().findDescriptor(id::kTable);
    LocationObject* tapped = world().placeObject(table, 2, 2, true);
    LocationObject* other = world().placeObject(table, 4, 4, true);
    tapped->performAction();
    step();
    EXPECT_TRUE(tapped->isShortTimeProgress());
    EXPECT_EQ(shownNodes<Particle>().size(), 1);
    EXPECT_EQ(starsShown(), 1);
    tap("GiveLike");
    EXPECT_TRUE(other->isShortTimeProgress());
    tap("GiveLike");
    EXPECT_EQ(owner.getPopularity(), 3);

    // Well over three seconds have passed since the first star but fewer than three since the
    // last, so each gift must restart the countdown.
    wait(2.7);
    EXPECT_THAT(batches(), IsEmpty());
    wait(5);
    EXPECT_THAT(batches(), ElementsAre(FieldsAre(kHost, 2, 3)));
    server.answer<LeftTipsAndStarsMessage>(LeftTipsAndStarsResultMessage{RequestResult::Done, RequestResult::Failed});
    // The reply holds separate results for popularity and tips, and a failure of one does not hide
    // the other.
    EXPECT_THAT(log.take(), IsSupersetOf({"Popularity updated with result: 1", "Tips updated with result: 2"}));
}

TEST_F(Visiting, LeavingReportsAtOnceToThePlayerLeft)
{
    arrive(FriendStatus::Stranger, 3);
    tap("GiveLike");
    goHome();
    EXPECT_THAT(batches(), ElementsAre(FieldsAre(kHost, 0, 1)));
    // Outlasts the three second countdown, which must not send the same star again after the
    // report on leaving.
    wait(5);
    EXPECT_EQ(batches().size(), 1);
}

TEST_F(Visiting, StarsAreAskedForThreeTimesAVisitAndNotOffline)
{
    for (int round = 0; round < 2; ++round) {
        // The host already has five stars locally, yet none are drawn without an answer. The
        // second round shows that the three attempts are counted anew for a new visit.
        visit(kHost).setAvailableStars(5);
        server.fail<GetAvailableStars>(3);
        EXPECT_THAT(server.waiting<GetAvailableStars>(), IsEmpty());
        EXPECT_EQ(starsShown(), 0);
    }
    GlobalVariables::offlineMode = true;
    visit(kHost);
    EXPECT_THAT(server.waiting<GetAvailableStars>(), IsEmpty());
}

TEST_F(Visiting, LateAnswersAreNotAppliedToTheNextPlayerOrScene)
{
    visit(kHost);
    visit(kHost + 1).setCanSendGift(true);
    // Two visits leave two sets of requests. These replies go to the first visit's and must not
    // change the screen of the second host.
    server.answer<GetAvailableStars>(AvailableStars{5});
    server.answer<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{FriendStatus::Neighbor});
    step();
    EXPECT_EQ(starsShown(), 0);
    EXPECT_THAT(offers(), IsEmpty());

    server.answer<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{FriendStatus::Stranger});
    step();
    tap("FriendButton");
    step(2);
    goHome();
    // The invitation is answered after the visitor has left, so it may neither open a dialog nor
    // leave the overlay up.
    server.answer<InviteNeighborMessage>(InviteNeighborResultMessage{InviteNeighborResultType::Invited});
    wait(0.5);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_FALSE(isCovered());

    runEmptyScene();
    // With the visit's scene gone, late stars must not land on the visitor's own player either.
    server.answer<GetAvailableStars>(AvailableStars{5});
    server.answer<GetAvailableStars>(AvailableStars{5});
    EXPECT_EQ(player().getAvailableStars(), 0);
}

TEST_F(Visiting, EveryEndOfAnInvitationLiftsTheOverlayAndSaysWhatHappened)
{
    // An empty text stands for an end without a dialog. The button must be back after success too,
    // which lets the loop below start again from the same state.
    const auto expectEnd = [](const std::string& text) {
        wait(0.5);
        EXPECT_FALSE(isCovered());
        EXPECT_TRUE(text.empty() ? dialogs().empty() : find(text) != nullptr) << text;
        closeDialogs();
        EXPECT_THAT(offers(), ElementsAre("FriendButton"));
    };
    // The numbers are cast to the result type below. 7 stands for a result without a text of its
    // own, which ends silently.
    const std::pair<int, std::string> results[] = {
        {1, "You have invited player to be your neighbor!"},
        {2, "Unable to invite user: user with this ID not found."},
        {3, "Unable to invite user: user already your neighbor."},
        {4, "Unable to invite user: you already sent invite for this user."},
        {5, "Unable to invite user: user blocked you."},
        {7, ""},
    };
    arrive(FriendStatus::Stranger);
    for (const auto& [result, text] : results) {
        tap("FriendButton");
        step(2);
        EXPECT_THAT(offers(), IsEmpty());
        EXPECT_THAT(server.waiting<InviteNeighborMessage>(),
                    ElementsAre(FieldsAre(InviteNeighborType::ByPlayerID, "", kHost)));
        server.answer<InviteNeighborMessage>(InviteNeighborResultMessage{InviteNeighborResultType(result)});
        expectEnd(text);
    }

    tap("FriendButton");
    // Three failures use up the attempts and end in the same message as being offline.
    server.fail<InviteNeighborMessage>(3);
    expectEnd("Unable to invite user: internal server error.");

    GlobalVariables::offlineMode = true;
    tap("FriendButton");
    expectEnd("Unable to invite user: internal server error.");
}

} // namespace
} // namespace simmer::test
