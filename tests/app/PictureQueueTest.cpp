/*
 * Feeds catalogue and goal messages to the picture queue, then checks the local names in the
 * messages it returns and the downloads it keeps waiting. The first test sends the same pair of
 * names through an object and a goal, so one row covers both. The second shows which pictures
 * share a download when their address is the same.
 */
#include "app/loading/PictureQueue.h"

#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GoalMessages.h"
#include "support/Pictures.h"

namespace simmer::test {
namespace {

const std::string kPackaged = "Splash/SplashTitle.png";

TEST(PictureQueue, NamesEachPictureAndQueuesOnlyWhatIsMissingAndSafe)
{
    usePackagedArt();
    const std::string outside = assets::resolve(kPackaged);
    const struct {
        std::string remote, local, becomes;
        bool isQueued = false;
    } cases[] = {
        {"http://a/new.png", kPackaged, kPackaged},
        {"https://a/b/new.png", "old.png", "new.png", true},
        {"http://a/b\\new.jpg", "empty", "new.jpg", true},
        {"empty", "old.png", ""},
        {"a/new.png", "old.png", "old.png"},
        // Local names that lead out of the search paths.
        {"", outside, "empty"},
        {"", "../NotRetina/" + kPackaged, "empty"},
        {"", "Splash\\..\\x.png", "empty"},
        {"", "dots..png", "dots..png"},
        {"http://a/new.png", outside, "new.png", true},
        // Downloads that are no file, or would hide one of the game's own.
        {"http://a/", "old.png", ""},
        {"http://a/..", "", ""},
        {"http://a/objects.dat", "", ""},
        {"http://a/help_strings.XML", "", ""},
        {"http://a/Characters0.plist", "", ""},
        {"http://a/x.fnt", "", ""},
        {"http://a/x.ttf", "", ""},
        {"http://a/Background.mp3", "", ""},
        {"http://a/Characters12.png", "", ""},
        {"http://a/CharactersPoster.png", "", "CharactersPoster.png", true},
    };
    for (const auto& [remote, local, becomes, isQueued] : cases) {
        SCOPED_TRACE(remote + " " + local);
        PictureQueue queue;
        const auto objects =
            queue.collectFrom(ObjectsMessage{{{.remoteSkinImages = {remote}, .localSkinImages = {local}}}});
        const auto goals = queue.collectFrom(GoalsMessage{{{.remoteIconURL = remote, .localIconURL = local}}});
        EXPECT_EQ(objects.as<ObjectsMessage>()->items[0].localSkinImages[0], becomes);
        EXPECT_EQ(goals.as<GoalsMessage>()->items[0].localIconURL, becomes);
        // One for the object and one for the goal: these two do not share a download.
        ASSERT_EQ(queue.waiting(), isQueued ? 2u : 0u);
        if (isQueued) {
            const auto item = queue.take();
            // Holds for the row given with https too, so the queue hands that address out as http.
            EXPECT_TRUE(item.remoteAddress.starts_with("http://a/"));
            EXPECT_EQ(item.fileName, becomes);
        }
    }
}

TEST(PictureQueue, DishesShareADownloadAndIconsDoNot)
{
    const std::string url = "https://a/same.png";
    PictureQueue queue;
    // Three uses of one address across two dishes, icon included, make one download and two
    // duplicates.
    queue.collectFrom(DishesMessage{{{.remoteImages = {url, url}}, {.remoteIcons = {url}}}});
    EXPECT_EQ(queue.waiting(), 1u);
    EXPECT_EQ(queue.duplicates(), 2u);

    queue.collectFrom(AchievementsMessage{{{.remoteIconURL = url}}});
    queue.collectFrom(CollectiblesMessage{{{.items = {{.remoteIconURL = url}, {.remoteIconURL = url}}}}});
    queue.take();
    // The dishes' download and three icons made four. Taking one leaves three, while the peak
    // stays at four.
    EXPECT_EQ(queue.waiting(), 3u);
    EXPECT_EQ(queue.peak(), 4u);
}

} // namespace
} // namespace simmer::test
