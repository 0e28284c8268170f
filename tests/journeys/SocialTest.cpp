/*
 * Plays through neighbors, walls, gifts and invitations, first with a server that answers and then
 * with one that falls silent. Sociable taps through the screens and can question the server
 * directly to see what it recorded. OpenSocialScreen takes each entry of kScreens, silences the
 * server during loading or after a tap, and checks that no waiting indicator stays behind, be it
 * after the time-outs or after a reload. Its helpers build on one order: open and silence, let
 * time pass, restore the server, close the dialogs.
 */
#include "RestaurantJourney.h"
#include "engine/Settings.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/GiftMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "screens/social/community/SocialView.h"
#include "screens/social/gifts/MakeGiftView.h"
#include "screens/social/gifts/MyGiftsView.h"
#include "screens/social/gifts/SendGiftView.h"
#include "screens/social/invite/InviteView.h"
#include "screens/social/invite/InvitedFriendsView.h"
#include "screens/social/neighbors/NeighborsView.h"
#include "screens/social/news/NewsView.h"
#include "screens/social/notices/NewFriendView.h"
#include "screens/social/notices/NewGiftView.h"
#include "screens/social/wall/WallView.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/ProcessingView.h"

namespace simmer::test {
namespace {

using testing::IsEmpty;

class Sociable : public RestaurantJourney {
protected:
    /// Taps one after the other, with a second for each to take effect.
    [[nodiscard]] testing::AssertionResult taps(std::initializer_list<std::string> names)
    {
        // Names are put in quotes so that labels with spaces, such as "Tap here to write message",
        // stay one argument.
        std::string script;
        for (const std::string& name : names)
            script += "tap \"" + name + "\"\n wait 1 \n";
        return play(script);
    }

    // Asks the server itself under the game's session, so a check does not depend on what the
    // screens show. A reply of another type becomes an empty Reply, which makes the comparison
    // fail rather than dereference null.
    template <Message Reply>
    Reply fromServer(const ServerMessage& request) const
    {
        const ServerMessage reply =
            askServer(request, static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kSessionID)));
        return reply.as<Reply>() ? *reply.as<Reply>() : Reply{};
    }
};

TEST_F(Sociable, APlayerAloneHasTheHousesForNeighbors)
{
    openRestaurant();
    ASSERT_TRUE(taps({"MainScreenSocialButton", "SocialPopupCommunity", "SocialScreenVisitButton"}));
    ASSERT_FALSE(world().isOurRestaurant());
    // ID and name are noted while the house is on display; after the return home they serve to
    // find it among the neighbors and to question the server about it.
    const std::uint32_t house = world().getCurrentPlayer()->getID();
    const std::string name = world().getCurrentPlayer()->getRestaurantName();
    ASSERT_TRUE(taps({"GiveLikeButton", "AwayScreenFriendButton"}));
    EXPECT_TRUE(find("You have invited player to be your neighbor!"));

    ASSERT_TRUE(taps({"OkayButton", "HomeButton", "MainScreenSocialButton", "SocialPopupFriends"}));
    EXPECT_TRUE(find(name));
    ASSERT_TRUE(taps({"NeighborsScreenVisitButton", "AwayScreenWallButton", "Tap here to write message"}));
    ASSERT_TRUE(play("type Hello"));
    ASSERT_TRUE(taps({"PostButton", "CloseButton", "AwayScreenGiftButton", "SendGiftItem"}));
    EXPECT_TRUE(play("expect dialogs [] \n expect missing []"));

    EXPECT_EQ(sent<LeftTipsAndStarsMessage>().size(), 1u);
    EXPECT_EQ(fromServer<AvailableStars>(GetAvailableStars{house}).stars, 6);
    EXPECT_EQ(fromServer<WallMessage>(GetWallMessage{house}).posts.at(0).text, "Hello");
    EXPECT_EQ(fromServer<CanSendGiftMessage>(CheckCanSendGiftMessage{house}).result,
              CanSendGiftResult::AlreadySentToday);
}

TEST_F(Sociable, AChildReachesNoWallInvitationOrSharing)
{
    // Looks for the entrances by name, and the same check is made at home, at a stranger's and at
    // a neighbor's, as the buttons on offer may differ between them.
    const auto expectNoneOnOffer = [] {
        for (const char* entrance :
             {"WallButton", "SocialPopupInvite", "AwayScreenFriendButton", "Facebook", "Twitter"})
            EXPECT_FALSE(find(entrance)) << entrance;
    };
    openRestaurant(12);
    ASSERT_TRUE(taps({"MainScreenSocialButton"}));
    expectNoneOnOffer();
    ASSERT_TRUE(taps({"SocialPopupCommunity", "SocialScreenVisitButton", "MainScreenSocialButton"}));
    ASSERT_FALSE(world().isOurRestaurant());
    expectNoneOnOffer();

    // The friend status is set before the next visit, so the house is then shown as that of a
    // neighbor.
    answerWith<GetPlayerFriendStatus>(GetPlayerFriendStatusResult{FriendStatus::Neighbor});
    ASSERT_TRUE(taps({"SocialPopupCommunity", "CloseButton", "HomeButton"}));
    visitHouse();
    expectNoneOnOffer();

    ASSERT_TRUE(taps({"HomeButton"}));
    // The screens are checked after each round, since one could open and close again unnoticed.
    // Calls and requests stay on record, so one look at the end is enough. HasFailure() ends the
    // loop at the first failure instead of repeating it.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        ASSERT_TRUE(play("monkey 1"));
        EXPECT_THAT(shownNodes<WallView>(), IsEmpty());
        EXPECT_THAT(shownNodes<InviteView>(), IsEmpty());
    }
    EXPECT_THAT(hostCalls("Sharing"), IsEmpty());
    EXPECT_THAT(sent<InviteNeighborMessage>(), IsEmpty());
}

// The name becomes part of the test's name and must be unique. An empty action means that the
// screen is tested while loading but has no tap to wait for.
struct SocialScreen {
    const char* name;
    /// Null for the visiting screen.
    Ref<BaseView> (*create)();
    /// What makes the screen ask the server something once it has loaded.
    std::string action = {};
};

void PrintTo(const SocialScreen& screen, std::ostream* out)
{
    *out << screen.name;
}

// The same person stands behind the neighbor, the wall post, the gift and the invitation. The two
// constants below copy it, so it has to be defined before them.
const PlayerLightInfoMessage kSomebody{1, "", 5, 0, 1, "Diner", 0};
const GiftNotificationMessage kFern{1, 0, 4, 0, 0, true, kSomebody};
const FriendNotificationMessage kInvitation{1, 0, kSomebody};

// Turns each View::create() into a function of one type, so that different screens fit the same
// table.
template <class View>
Ref<BaseView> plain()
{
    return View::create();
}

// The player is looked up when the test calls this, not when the table is built before any game
// runs.
Ref<BaseView> ownWall()
{
    return WallView::create(Player::getCurrentPlayer()->getID());
}

Ref<BaseView> sendGift()
{
    return SendGiftView::create(Player::getCurrentPlayer(), false);
}

// Uses the same counter that openAndSilence() stocks before it opens the screen.
Ref<BaseView> makeGift()
{
    return MakeGiftView::create(Player::getCurrentPlayer()->getAllCounters().front(), {});
}

// Where there is an action, its last tap is meant to send the request that is left waiting. The
// steps before it fill in what that tap needs, such as the text of a post.
const SocialScreen kScreens[] = {
    {"Visit", nullptr, "tap GiveLikeButton \n tap AwayScreenFriendButton"},
    {"Community", plain<SocialView>},
    {"Neighbors", plain<NeighborsView>, "tap EditButton \n tap RemoveButton"},
    {"Invite", plain<InviteView>, "tap \"Enter friend’s Chef ID\" \n type ABCDEF \n tap InviteFriendsInvite.png"},
    {"InvitedFriends", []() -> Ref<BaseView> { return InvitedFriendsView::create({"1"}, {"2"}, {}); }},
    {"WallPost", ownWall, "tap \"Tap here to write message\" \n type Hi \n tap PostButton"},
    {"WallDelete", ownWall, "tap DeleteButton"},
    {"News", plain<NewsView>, "tap UseButton"},
    {"NewFriend", []() -> Ref<BaseView> { return NewFriendView::create(kInvitation); }, "tap DeclineButton"},
    {"NewGift", []() -> Ref<BaseView> { return NewGiftView::create(kFern); }, "tap DeclineButton"},
    {"SendGift", sendGift, "tap SendGiftItem"},
    {"MyGifts", plain<MyGiftsView>, "tap MyGiftsItem"},
    {"MakeGift", makeGift, "tap OkayButton"},
};

/// Each screen is caught twice: while it loads, and while it waits for the answer to a tap.
class OpenSocialScreen : public Sociable, public testing::WithParamInterface<SocialScreen> {
protected:
    void SetUp() override
    {
        // Sooner than it would, so that four of its time-outs pass before the game's own timers, such as the save's,
        // come round.
        setup.adjustHost = [](DesktopOptions& host) { host.timeoutSeconds = 60; };
        // Each list gets one entry, so the actions find something to tap: a neighbor to remove, a
        // post to delete, a gift to use. The answers are in place before the restaurant opens, in
        // case it already asks for them.
        answerWith<GetNeighborsMessage>(NeighborsMessage{1, {{kSomebody}}});
        answerWith<GetWallMessage>(WallMessage{1, {{1, 0, "Hello", kSomebody}}});
        answerWith<GetNewsMessage>(NewsMessage{{kFern}});
        answerWith<GetUserGiftsMessage>(UserGiftsMessage{{kFern}});
        openRestaurant();
    }

    void silenceServer()
    {
        // A restaurant to visit still comes: without it there would be no visiting screen.
        onRequest = [this](ByteView request, const LocalServer& server) {
            // The latest entry in requests is taken to be the one being answered, so it is judged
            // by its type without reading the raw bytes.
            const bool isVisit =
                requests.back().as<GetPlayerMessage>() || requests.back().as<GetAdditionalDataMessage>();
            return isVisit ? server(request) : LocalReply(Silence{});
        };
    }

    // Silencing before the screen is created catches its loading; silencing after a second catches
    // the answer to its action. The visit is started first in either case, and the server still
    // answers its two requests. The plates give the gift screen something to offer.
    void openAndSilence(bool afterLoading)
    {
        stock(100);
        if (!GetParam().create)
            scene().visitPlayer(kHouse);
        if (!afterLoading)
            silenceServer();
        if (GetParam().create)
            GetParam().create()->show(&scene());
        ASSERT_TRUE(play("wait 1"));
        if (afterLoading && !GetParam().action.empty()) {
            silenceServer();
            ASSERT_TRUE(play(GetParam().action + "\n wait 1"));
            // Exactly one: the tap must show that it is waiting, and not stack a second indicator
            // on the first.
            EXPECT_THAT(shownNodes<ProcessingView>(), testing::SizeIs(1));
        }
    }

    /// The host gives up on each silent request after a minute (see SetUp()), and no screen sends one more than four
    /// times.
    void timeOut()
    {
        // The half second after each skip lets the game notice the time-out and send again before
        // the next minute passes.
        for (int send = 0; send < 4; ++send)
            ASSERT_TRUE(play("skip 60 \n wait 0.5"));
    }

    // Game updates must be enabled again as well, since a screen that gave up without restoring
    // them would leave the restaurant standing still.
    void expectNothingWaits()
    {
        EXPECT_THAT(shownNodes<ProcessingView>(), IsEmpty());
        EXPECT_THAT(shownNodes<ActivityIndicator>(), IsEmpty());
        EXPECT_TRUE(Platform::isGameUpdateEnabled());
    }

    static void closeDialogs()
    {
        // Hiding one dialog can let a queued one appear, so this goes on until none is open, with
        // 4 seconds for each to leave.
        while (BaseView::viewsOpened() > 0) {
            shownNodes<BaseView>().at(0)->hideAll();
            wait(4);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Each, OpenSocialScreen, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

TEST_P(OpenSocialScreen, GivesUpOnASilentServer)
{
    for (const bool afterLoading : {false, true}) {
        // A failed ASSERT inside a helper leaves just that helper, so this check is needed to stop
        // the test too.
        ASSERT_NO_FATAL_FAILURE(openAndSilence(afterLoading));
        timeOut();
        expectNothingWaits();
        // Both passes share one game, so the server has to answer again before the next screen is
        // opened. Visiting the player's own ID leads home from the visiting screen.
        onRequest = {};
        closeDialogs();
        scene().visitPlayer(player().getID());
        ASSERT_TRUE(play("wait 1 \n expect buttons MainScreenSocialButton"));
    }
}

TEST_P(OpenSocialScreen, LeavesNothingBehindInAReload)
{
    for (const bool afterLoading : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(openAndSilence(afterLoading));
        onRequest = {};
        // Without this the 100 plates could sell during the absence, and the report of the sales
        // would open a dialog of its own.
        counter().clear();
        ASSERT_TRUE(play("background \n skip 31 \n foreground \n until UpdateScene \n until GameScene \n wait 1"));
        closeDialogs();
        // The silent requests from before the reload run out only now. Since the dialogs were
        // closed just before, anything that appears afterwards was brought up by one of them.
        timeOut();
        EXPECT_TRUE(play("expect dialogs [] \n expect buttons MainScreenSocialButton"));
        expectNothingWaits();
    }
}

} // namespace
} // namespace simmer::test
