/*
 * Lists the social dialogs by name, together with functions that bring each into a state worth
 * looking at. Dialogs that load a list go through loaded, which clears what earlier dialogs left
 * and answers their request; the popups are built straight from a message. The lists appear both
 * filled and empty.
 */
#include "SocialFixture.h"
#include "screens/social/community/SocialView.h"
#include "screens/social/neighbors/NeighborsView.h"
#include "screens/social/news/NewsView.h"
#include "screens/social/notices/NewFriendView.h"
#include "screens/social/notices/NewGiftView.h"
#include "screens/social/wall/WallView.h"
#include "support/DialogTable.h"

namespace simmer::test {
namespace {

constexpr std::uint32_t kNow = GameTest::kStartTime;

/// As wide as a card gets.
PlayerLightInfoMessage veteran()
{
    return {8, "", 99, 0, 2, "Mamma Wilhelmina", 12345};
}

/// The dialog that `create` makes, once its list has come.
template <Message Request>
auto loaded(ServerMessage reply, auto create)
{
    // Copies the reply and the maker, since both parameters are gone by the time the table calls
    // this.
    return [=](GameTest& test) -> Ref<BaseView> {
        // Old calls, pending requests and kept friend pages are dropped first. With pages still
        // kept, the neighbor list would open without a request, and there would be nothing to
        // answer.
        test.host.takeCalls();
        ServerConnectionManager::sharedManager().ResetAll();
        GameTest::player().friends.reset();
        ScriptedServer server(test.host);
        const Ref<BaseView> dialog = create();
        server.answer<Request>(reply);
        return dialog;
    };
}

Ref<BaseView> ownWall()
{
    // The id is read when the dialog is made, not when the table is built.
    return WallView::create(GameTest::player().getID());
}

// A total of 12 with three rows leaves more to load. The rows are a new friend, one away for 120
// days, and one who cannot receive gifts.
const NeighborsMessage kNeighbors{
    12, {{card(4), kNow, kNow, true}, {veteran(), 0, kNow - 120 * kDay, true}, {card(5), 0, kNow, false}}};
const CommunityMessage kCommunity{{card(4), veteran(), card(5), card(6), card(7)}};
const WallMessage kPosts{
    12,
    {{3, kNow - 70, "What a lovely place! I left you a few tips, and I will be back tomorrow for the pancakes.",
      veteran()},
     {2, kNow - 7200, "Thank you all!", card(1)},
     {1, kNow - 3 * kDay, "Hello", card(5)}}};
const GiftNotificationMessage kMadeGift{1, kNow - 1500, kBaconAndEggs, 1, 120, true, veteran()};
// The ages run from 25 minutes to 9 days to vary the times shown, and the last gift is not
// accepted yet.
const NewsMessage kNews{{kMadeGift, FriendNotificationMessage{2, kNow - 7200, veteran()},
                         TipsNotificationMessage{3, kNow - kDay, card(4)},
                         GiftNotificationMessage{4, kNow - 9 * kDay, 4, 0, 0, false, card(5)}}};

Ref<BaseView> invitation(GameTest&)
{
    return NewFriendView::create(FriendNotificationMessage{1, kNow, veteran()});
}

Ref<BaseView> joinedFriend(GameTest&)
{
    return NewFriendView::create(NewFBFriendNotificationMessage{1, kNow, veteran()});
}

Ref<BaseView> gift(GameTest&)
{
    return NewGiftView::create(kMadeGift);
}

} // namespace

SIMMER_DIALOG_TABLE(SocialLists, {"Neighbors", loaded<GetNeighborsMessage>(kNeighbors, NeighborsView::create)},
                    {"NoNeighbors", loaded<GetNeighborsMessage>(NeighborsMessage{}, NeighborsView::create)},
                    {"Community", loaded<GetCommunityMessage>(kCommunity, SocialView::create)},
                    {"NoCommunity", loaded<GetCommunityMessage>(CommunityMessage{}, SocialView::create)},
                    {"Wall", loaded<GetWallMessage>(kPosts, ownWall)},
                    {"BareWall", loaded<GetWallMessage>(WallMessage{}, ownWall)},
                    {"News", loaded<GetNewsMessage>(kNews, NewsView::create)},
                    {"NoNews", loaded<GetNewsMessage>(NewsMessage{}, NewsView::create)}, {"Invitation", invitation},
                    {"JoinedFriend", joinedFriend}, {"NewGift", gift});

} // namespace simmer::test
