/*
 * Checks the lists of neighbors and of restaurants to visit, from the first request to the rows on
 * screen. Neighbor pages are kept by the player, not by the view, so closing and reopening the
 * list can show them without asking the server. Many tests therefore open a view, answer page 0
 * and then change the time, the player or the list to see whether the kept pages still hold. The
 * last test lays long names out in three kinds of row.
 */
#include "SocialFixture.h"
#include "screens/social/community/SocialView.h"
#include "screens/social/invite/InviteViewItem.h"
#include "screens/social/neighbors/NeighborsView.h"

namespace simmer::test {
namespace {

class Neighbors : public SocialFixture {
protected:
    // A friend for thirty days who was active just now and can receive gifts, so that a row is
    // neither new nor inactive unless a test changes it.
    static FriendMessage neighbor(std::uint32_t id) { return {card(id), kStartTime - 30 * kDay, kStartTime, true}; }

    // Both ids are included, so 11 to 20 gives ten players. The total is what the server claims to
    // have and may exceed the players sent.
    static NeighborsMessage page(std::uint32_t first, std::uint32_t last, std::uint32_t total)
    {
        NeighborsMessage reply{total, {}};
        for (std::uint32_t id = first; id <= last; ++id)
            reply.players.push_back(neighbor(id));
        return reply;
    }

    // Expects a request for page 0, so it fails if the list is served from pages already kept.
    void openWith(const NeighborsMessage& firstPage)
    {
        open(NeighborsView::create());
        EXPECT_EQ(server.answer<GetNeighborsMessage>(firstPage).page, 0u);
    }

    static void askForMore()
    {
        list().scrollToBottom();
        tap("Show more friends");
    }

    static std::size_t rows() { return shownNodes<NeighborsViewItem>().size(); }
};

TEST_F(Neighbors, NobodyToList)
{
    openWith({});
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("Friends", "Your Friends", "You don't have neighbors yet."));
    EXPECT_FALSE(find("EditButton"));
    EXPECT_FALSE(isLoading());
    // An empty list is stored as 0, which differs from the -1 of a player whose list never came.
    EXPECT_EQ(setting(settingsKey::kFriendsAmount), 0);
}

TEST_F(Neighbors, FurtherPagesJoinBelowWithoutMovingTheRows)
{
    // Ten of 25 neighbors are sent, and the stored amount takes the total, not the ten.
    openWith(page(11, 20, 25));
    EXPECT_TRUE(find("Diner 11"));
    EXPECT_EQ(setting(settingsKey::kFriendsAmount), 25);

    askForMore();
    // A second tap while the page is on its way must not send a second request.
    tap("Show more friends");
    EXPECT_TRUE(isLoading());
    EXPECT_EQ(server.waiting(), 1u);
    const float before = heightOnScreen("Diner 20");
    EXPECT_EQ(server.answer<GetNeighborsMessage>(page(21, 30, 25)).page, 1u);
    // New rows are added below, so a row already on screen has to keep its height.
    EXPECT_FLOAT_EQ(heightOnScreen("Diner 20"), before);

    askForMore();
    EXPECT_EQ(server.answer<GetNeighborsMessage>(page(31, 35, 25)).page, 2u);
    list().scrollToBottom();
    // Pages of 10, 10 and 5 reach the total of 25, and the button for more disappears.
    EXPECT_EQ(rows(), 25u);
    EXPECT_FALSE(find("Show more friends"));
}

TEST_F(Neighbors, APageAskedForTwiceCountsOnce)
{
    // This view and the one opened by openWith both ask for page 0. The second answer must replace
    // the first page and not be counted as page 1.
    open(NeighborsView::create());
    openWith(page(11, 20, 25));
    server.answer<GetNeighborsMessage>(page(11, 20, 25));
    EXPECT_EQ(player().friends.getLoadedPages(), 1u);
}

TEST_F(Neighbors, PagesLastFiveMinutesAndOutlastAFailedRefresh)
{
    openWith(page(11, 12, 2));
    press("CloseButton");
    open(NeighborsView::create());
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_EQ(rows(), 2u);
    press("CloseButton");

    // 400 seconds is past the 300 for which pages last. The old rows are held back while the
    // refresh runs and return once three attempts have failed.
    deviceClock::setVirtual(kStartTime + 400);
    open(NeighborsView::create());
    EXPECT_EQ(rows(), 0u);
    server.fail<GetNeighborsMessage>(3);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(rows(), 2u);
    press("CloseButton");

    // The failed refresh did not make the pages fresh, so this opening asks again. The answer
    // replaces the old page: still two rows, one with the new name.
    auto renamed = page(11, 12, 2);
    renamed.players[0].player.restaurantName = "Grill";
    openWith(renamed);
    EXPECT_TRUE(find("Grill"));
    EXPECT_EQ(rows(), 2u);
    EXPECT_EQ(player().friends.getOutdatedPage(), 0u);
}

TEST_F(Neighbors, RowsTellWhoIsNewAndWhoHasStayedAway)
{
    auto reply = page(11, 13, 3);
    // Whole days count: exactly 8 days is inactive, while ten seconds less is not. The third
    // neighbor became a friend ten seconds less than a day ago and is marked as new.
    reply.players[0].lastActivity -= 8 * kDay;
    reply.players[1].lastActivity -= 8 * kDay - 10;
    reply.players[2].friendsSince = kStartTime - kDay + 10;
    reply.players[2].canReceiveGifts = false;
    openWith(reply);

    // A panel is recognized by its width of 400 among the parts in a row's first child, so a
    // change to that layout leaves this list empty.
    std::vector<Color> panels;
    for (const Node* row : shownNodes<NeighborsViewItem>())
        for (const auto& part : row->children().at(0)->children())
            if (part->width() == 400)
                panels.push_back(part->color());
    EXPECT_EQ(panels, (std::vector<Color>{{247, 247, 247}, {229, 254, 185}, {178, 253, 240}}));
    EXPECT_THAT(visibleTexts(), testing::Contains(testing::StartsWith("Inactive")).Times(1));
    EXPECT_TRUE(find("Inactive for 8 days"));
    EXPECT_EQ(findAll("GiftButton").size(), 2u);

    press("VisitButton");
    expectVisitTo(13);
}

TEST_F(Neighbors, SendingAGiftTakesTheRowsGiftButtonAway)
{
    openWith(page(11, 11, 1));
    press("GiftButton");
    // Even with no custom gifts in the answer there is an item to send.
    server.answer<GetCustomGiftsMessage>(GiftsMessage{});
    tap("SendGiftItem");
    EXPECT_EQ(server.answer<SendGiftMessage>(SendGiftResultMessage{SendGiftResult::Sent}).recipientID, 11u);
    EXPECT_FALSE(find("GiftButton"));
    EXPECT_TRUE(find("VisitButton"));
}

TEST_F(Neighbors, OnlyAConfirmedRemovalTakesTheRow)
{
    openWith(page(11, 12, 2));
    tap("EditButton");
    EXPECT_FALSE(find("VisitButton") || find("GiftButton") || find("EditButton"));

    tap("RemoveButton");
    EXPECT_TRUE(isCovered());
    // A lost request, a refusal and being offline all have to lift the overlay, leave both rows
    // and open no further dialog.
    server.fail<RemoveNeighborMessage>();
    tap("RemoveButton");
    server.answer<RemoveNeighborMessage>(RemoveNeighborResultMessage{kFailed, 12});
    GlobalVariables::offlineMode = true;
    tap("RemoveButton");
    GlobalVariables::offlineMode = false;
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(BaseView::viewsOpened(), 1);
    EXPECT_EQ(rows(), 2u);

    tap("RemoveButton");
    EXPECT_EQ(server.answer<RemoveNeighborMessage>(RemoveNeighborResultMessage{kDone, 12}).playerID, 12u);
    EXPECT_EQ(findAll("RemoveButton").size(), 1u) << "still editing";
    tap("DoneButton");
    EXPECT_TRUE(find("VisitButton"));
    press("CloseButton");
    // The stored amount follows the removal, from 2 to 1.
    EXPECT_EQ(setting(settingsKey::kFriendsAmount), 1);
}

TEST_F(Neighbors, ARemovalDoesNotHideWhoeverMovesUpAPage)
{
    // Ten of eleven neighbors are loaded. Without 11, player 21 moves from page 1 up to page 0, so
    // asking for page 1 next would miss that player. The list asks for page 0 again instead and
    // gets 12 to 21.
    openWith(page(11, 20, 11));
    tap("EditButton");
    tap("RemoveButton");
    server.answer<RemoveNeighborMessage>(RemoveNeighborResultMessage{kDone, 11});
    EXPECT_EQ(server.answer<GetNeighborsMessage>(page(12, 21, 10)).page, 0u);
    EXPECT_EQ(rows(), 10u);
}

TEST_F(Neighbors, LeavesAReplacedPlayerAlone)
{
    open(NeighborsView::create());
    // The request was made for the player before, so its answer must neither fill the new player's
    // friends nor set the stored amount.
    useNewPlayer(2);
    server.answer<GetNeighborsMessage>(page(11, 12, 2));
    press("CloseButton");
    EXPECT_EQ(player().friends.getLoadedPages(), 0u);
    EXPECT_EQ(setting(settingsKey::kFriendsAmount), -1);
}

using Community = SocialFixture;

TEST_F(Community, ListsRestaurantsToVisit)
{
    open(SocialView::create());
    // Two failures are within the allowed attempts, and the third is answered.
    server.fail<GetCommunityMessage>(2);
    server.answer<GetCommunityMessage>(CommunityMessage{{card(4), card(5), card(6), card(7), card(8), card(9)}});
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(visibleTexts(),
                testing::IsSupersetOf({"Checkout other restaurants in Duvuvoveziv!", "Diner 4", "Level 5", "40"}));
    list().scrollToBottom();
    press("VisitButton");
    expectVisitTo(9);
}

TEST_F(Community, StaysEmptyWithoutPlayersOrAnswer)
{
    open(SocialView::create());
    server.answer<GetCommunityMessage>(CommunityMessage{});
    EXPECT_THAT(visibleTexts(), testing::ElementsAre("Community"));
    press("CloseButton");

    open(SocialView::create());
    server.fail<GetCommunityMessage>(3);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(isLoading());
}

using PlayerRows = SocialFixture;

/// The first fits at three quarters of its size; the second, as wide as sixteen letters get, does not.
const std::vector<PlayerLightInfoMessage> kLongNames{{4, "", 99, 0, 2, "Mamma Wilhelmina", 12345},
                                                     {5, "", 99, 0, 2, "WWWWWWWWWWWWWWWW", 12345}};

// Finds both labels by their text, as every long name comes with the count 12345. The ASSERT
// leaves just this helper, not the calling test.
void expectNameClearOfCount(Node* row)
{
    Label* name = nullptr;
    Label* count = nullptr;
    forEachDescendant(row, [&](Node& node) {
        auto* label = dynamic_cast<Label*>(&node);
        if (label && label->text() == "12345")
            count = label;
        for (const auto& card : kLongNames)
            if (label && label->text() == card.restaurantName)
                name = label;
    });
    ASSERT_TRUE(name && count);
    SCOPED_TRACE(name->text());
    EXPECT_FALSE(name->boundingBox().intersects(count->boundingBox()));
    if (name->text() == kLongNames[0].restaurantName) {
        // A cut label would be narrower than its text set at full size. The second name is left
        // out because it is expected to be cut.
        EXPECT_LE(makeText(name->text(), font::kQlassik)->width(), name->width()) << "cut";
    }
}

TEST_F(PlayerRows, ALongNameIsMadeSmallerBeforeItIsCutAndStaysClearOfTheCount)
{
    open(SocialView::create());
    server.answer<GetCommunityMessage>(CommunityMessage{kLongNames});
    ASSERT_THAT(shownNodes<SocialViewItem>(), testing::SizeIs(2));
    for (auto* row : shownNodes<SocialViewItem>())
        expectNameClearOfCount(row);
    press("CloseButton");

    open(NeighborsView::create());
    // One neighbor is new and the other nine days away, so names are also measured beside those
    // marks.
    server.answer<GetNeighborsMessage>(NeighborsMessage{
        2, {{kLongNames[0], kStartTime, kStartTime, true}, {kLongNames[1], 0, kStartTime - 9 * kDay, true}}});
    ASSERT_THAT(shownNodes<NeighborsViewItem>(), testing::SizeIs(2));
    for (auto* row : shownNodes<NeighborsViewItem>())
        expectNameClearOfCount(row);

    for (const auto& card : kLongNames)
        expectNameClearOfCount(InviteViewItem::create(card, nullptr).get());
}

} // namespace
} // namespace simmer::test
