/*
 * Drives the wall screen against a server whose answers the tests hand out one by one. A test
 * opens the wall with a first page, taps, answers or fails the request that follows, and then
 * checks the rows, the text field and the stored count of posts. Pages run from the newest id
 * down, and the larger ones hold ten posts, so that posts moving between pages can be followed by
 * number.
 */
#include "SocialFixture.h"
#include "engine/widgets/TextField.h"
#include "screens/social/wall/WallView.h"

namespace simmer::test {
namespace {

constexpr std::uint32_t kOwnID = 1;

class Wall : public SocialFixture {
protected:
    /// Post 12 reads "Post 12" and is by player 112.
    static WallMessage page(std::uint32_t newest, std::uint32_t oldest, std::uint32_t total)
    {
        // page(12, 3, 12) gives the ten posts 12 down to 3 and says that the wall has 12. `oldest`
        // must be at least 1: with 0 the unsigned id would wrap round and the loop would not end.
        WallMessage reply{total, {}};
        for (std::uint32_t id = newest; id >= oldest; --id)
            reply.posts.push_back({id, kStartTime - kDay, fmt::format("Post {}", id), card(100 + id)});
        return reply;
    }

    void openWith(std::uint32_t owner, const WallMessage& firstPage)
    {
        // Opening the view sends the request for the first page, which has to name the same owner.
        open(WallView::create(owner));
        EXPECT_EQ(server.answer<GetWallMessage>(firstPage).ownerID, owner);
    }

    static TextField& field() { return *shownNodes<TextField>().at(0); }
    static std::size_t rows() { return shownNodes<WallViewItem>().size(); }

    static void post(const std::string& text)
    {
        field().setText(text);
        tap("PostButton");
    }
};

TEST_F(Wall, OffersToDeleteOnTheOwnWallAndToVisitOtherAuthors)
{
    auto posts = page(2, 1, 2);
    // Post 2 stays with player 102 and post 1 becomes the player's own, so the single visit button
    // belongs to post 2.
    posts.posts[1].author = card(kOwnID);
    openWith(7, posts);
    EXPECT_FALSE(find("DeleteButton"));
    press("VisitButton");
    expectVisitTo(102);
    EXPECT_EQ(setting(settingsKey::kPostsAmount), -1) << "not the own wall";

    openWith(kOwnID, posts);
    // On the own wall both posts can be deleted, whoever wrote them, but there is no visit button
    // for oneself.
    EXPECT_EQ(findAll("DeleteButton").size(), 2u);
    EXPECT_EQ(findAll("VisitButton").size(), 1u);
}

TEST_F(Wall, APostGoesOnTopAsTypedAndTheNextPageRepeatsNothing)
{
    openWith(7, page(12, 3, 12));
    // Blanks and line breaks alone count as empty, and the refusal comes before anything is sent.
    post(" \n ");
    EXPECT_TRUE(find("Unable to post wall: message is empty or too short."));
    EXPECT_EQ(server.waiting(), 0u);
    press("OkayButton");

    list().scrollToBottom();
    post(" ! ");
    EXPECT_TRUE(isCovered());
    // The post gets id 13 from the reply. Its blanks are sent and shown untrimmed, unlike in the
    // check for emptiness.
    const auto sent = server.answer<PostWallMessage>(PostWallResultMessage{kDone, 13});
    EXPECT_EQ(sent.ownerID, 7u);
    EXPECT_EQ(sent.text, " ! ");
    EXPECT_EQ(field().text(), "");
    EXPECT_GT(heightOnScreen(" ! "), heightOnScreen("Post 12"));
    EXPECT_TRUE(find(player().getRestaurantName()));

    list().scrollToBottom();
    const float before = heightOnScreen("Post 3");
    tap("Show more messages");
    // The new post has pushed the others down by one, so page 1 now begins with post 3, which is
    // already shown. Ten rows, the new one and posts 2 and 1 make 13.
    EXPECT_EQ(server.answer<GetWallMessage>(page(3, 1, 13)).page, 1u);
    // Rows added below must not move what the player is reading.
    EXPECT_FLOAT_EQ(heightOnScreen("Post 3"), before);
    EXPECT_EQ(rows(), 13u);
}

TEST_F(Wall, ARefusedPostIsTriedAgainWithTheTextThatWasSent)
{
    openWith(7, {});
    post("First");
    server.answer<PostWallMessage>(PostWallResultMessage{kFailed});
    // Typed while the first text is still on its way. The second answer below needs no second tap,
    // as the view sends the refused text again by itself.
    field().setText("Second");
    server.answer<PostWallMessage>(PostWallResultMessage{kDone, 1});
    EXPECT_TRUE(find("First"));
    // The field no longer holds what was sent, so success must not clear it.
    EXPECT_EQ(field().text(), "Second");

    tap("PostButton");
    // Without any answer the post ends in the error, and the typed text stays for another attempt.
    server.keepSilent();
    EXPECT_TRUE(find("Unable to post wall: internal server error."));
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(field().text(), "Second");
    EXPECT_EQ(rows(), 1u);
}

TEST_F(Wall, EachFailedDeletionIsReportedAndClosingStoresTheCount)
{
    const char* const error = "Unable to delete post wall: internal server error.";
    openWith(kOwnID, page(5, 5, 1));
    // Offline just for the tap: the error shows at once, with no answer from the server.
    GlobalVariables::offlineMode = true;
    tap("DeleteButton");
    GlobalVariables::offlineMode = false;
    EXPECT_TRUE(find(error));
    EXPECT_FALSE(isCovered());
    press("OkayButton");

    // One tap leads to three requests. The first two fail in different ways and leave one message
    // each, the third succeeds and removes the row.
    tap("DeleteButton");
    server.fail<DeleteWallMessage>();
    server.answer<DeleteWallMessage>(DeleteWallResultMessage{kFailed, 5});
    EXPECT_EQ(findAll(error).size(), 2u);
    EXPECT_EQ(server.answer<DeleteWallMessage>(DeleteWallResultMessage{kDone, 5}).entryID, 5u);
    EXPECT_EQ(rows(), 0u);

    // Set to a wrong count first, so that the 0 below can only come from closing the view.
    player().setPostsAmount(1);
    press("CloseButton");
    EXPECT_EQ(player().getPostsAmount(), 0u);
    EXPECT_EQ(setting(settingsKey::kPostsAmount), 0);
}

TEST_F(Wall, ADeletionDoesNotHideThePostThatMovesUpAPage)
{
    openWith(kOwnID, page(11, 2, 11));
    tap("DeleteButton");
    server.answer<DeleteWallMessage>(DeleteWallResultMessage{kDone, 11});
    // Deleting post 11 leaves nine rows and moves post 1 up from page 1 to page 0. Page 0 is
    // therefore asked for again, and only post 1 is new in it.
    EXPECT_EQ(server.answer<GetWallMessage>(page(10, 1, 10)).page, 0u);
    EXPECT_EQ(rows(), 10u);
}

TEST_F(Wall, StoresNoCountBeforeAPageHasComeOrForAReplacedPlayer)
{
    player().setPostsAmount(4);
    open(WallView::create(kOwnID));
    // After three failures the view stops asking and takes its loading sign away. With no page
    // there is no count to store, so the 4 stays.
    server.fail<GetWallMessage>(3);
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(isLoading());
    press("CloseButton");
    EXPECT_EQ(player().getPostsAmount(), 4u);

    openWith(kOwnID, page(2, 1, 2));
    // The player that the wall was opened for is gone by the time it closes, so its count of 2
    // must not be stored.
    Player::shutdown();
    press("CloseButton");
    EXPECT_EQ(setting(settingsKey::kPostsAmount), -1);
}

} // namespace
} // namespace simmer::test
