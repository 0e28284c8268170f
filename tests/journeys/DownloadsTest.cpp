/*
 * Checks how the game fetches pictures that the catalogue names, when it shows a progress bar and
 * what happens if they cannot be had. The fixture answers every download itself, notes the address
 * in asked and returns either a small white picture or, while isBroken is set, nothing.
 * addObjectsWithPictures() changes the catalogue's reply before the game is launched, and
 * watchProgressBar() follows the loading scene frame by frame.
 */
#include "engine/Sprite.h"
#include "protocol/messages/CatalogueMessages.h"
#include "support/Journey.h"
#include "support/Pictures.h"
#include "support/Screen.h"

namespace simmer::test {
namespace {

using testing::IsEmpty, testing::SizeIs;

class Downloads : public Journey {
protected:
    Downloads()
    {
        onDownload = [this](const std::string& url) {
            asked.push_back(url);
            return isBroken ? Bytes() : Image::filled(40, 20, {kWhite, 255}).encodePng();
        };
    }

    void addObjectsWithPictures(std::uint32_t count)
    {
        changeReply<ObjectsMessage>([count](ObjectsMessage& objects) {
            const std::vector<std::string> none(4, "empty");
            // Each new object has one picture to fetch; its other three places are marked "empty".
            // The file names run from new0.png upwards, which the tests use to find them in the
            // cache.
            for (std::uint32_t n = 0; n < count; ++n) {
                objects.items.push_back({.entryID = 9000 + n, .remoteSkinImages = none, .localSkinImages = none});
                objects.items.back().remoteSkinImages[0] = fmt::format("https://example.com/art/new{}.png", n);
            }
        });
    }

    /// Each reading that the bar shows until the loading scene is gone.
    std::vector<float> watchProgressBar()
    {
        std::vector<float> readings;
        EXPECT_TRUE(play("expect scene UpdateScene"));
        // The weak reference becomes empty when the loading scene is gone, which ends the loop.
        // The limit of 600 frames stops it if the scene never leaves.
        const Weak<Scene> loading = Stage::get().runningScene();
        for (int frame = 0; loading && frame < 600; ++frame, step()) {
            const auto bars = shownNodes<ProgressBar>();
            // Equal readings in a row are kept once. step() sits in the loop's header, so the
            // frame advances after this continue too.
            if (bars.empty() || (!readings.empty() && readings.back() == bars[0]->percentage()))
                continue;
            readings.push_back(bars[0]->percentage());
            EXPECT_TRUE(find("Downloading Updates..."));
            if (readings.size() == 25)
                saveScreenshot("Downloading");
        }
        return readings;
    }

    std::vector<std::string> asked;
    bool isBroken = false;
};

TEST_F(Downloads, ManyPicturesShowTheBarAndAreFetchedOnce)
{
    skipIntroduction();
    addObjectsWithPictures(40);
    ASSERT_TRUE(earlierRun([&] {
        const std::vector<float> readings = watchProgressBar();
        // Forty pictures give forty steps of 100 / 40 = 2.5 percent, from 2.5 up to 100.
        ASSERT_THAT(readings, SizeIs(40));
        EXPECT_NEAR(readings.front(), 2.5f, 0.001f);
        EXPECT_EQ(readings.back(), 100);
        ASSERT_THAT(asked, SizeIs(40));
        // The catalogue names the picture with https, but it is asked for with http.
        EXPECT_EQ(asked.front(), "http://example.com/art/new0.png");
    }));
    EXPECT_TRUE(fileExists(dataFolder / "cache/new39.png"));

    addObjectsWithPictures(0);
    ASSERT_TRUE(play("until GameScene"));
    EXPECT_THAT(asked, IsEmpty());
}

TEST_F(Downloads, TheBarNeedsTwentyPictures)
{
    for (const std::uint32_t count : {19, 20}) {
        // A new data folder for each round keeps the pictures of the first out of the second,
        // which would otherwise have fewer to fetch.
        const TempFolder folder;
        setup.game.dataFolder = folder.path();
        addObjectsWithPictures(count);
        EXPECT_TRUE(earlierRun([&] {
            // 19 pictures are fetched without a bar, 20 with one.
            EXPECT_EQ(watchProgressBar().empty(), count == 19);
            EXPECT_THAT(asked, SizeIs(count));
        }));
    }
}

TEST_F(Downloads, APictureThatCannotBeHadStopsTheRoadAfterThreeAtOnce)
{
    skipIntroduction();
    addObjectsWithPictures(10);
    isBroken = true;
    ASSERT_TRUE(play("until 'requires internet connection'\n wait 10\n expect dialogs '[\"ConnectionIssueView\"]'"));
    // A set, because the same picture may be asked for more than once. Only three of the ten have
    // been tried when the dialog stops the road.
    EXPECT_THAT(std::set(asked.begin(), asked.end()), SizeIs(3));
    isBroken = false;
    EXPECT_TRUE(play("tap ConnectionTryAgainButton\n until GameScene"));
}

TEST_F(Downloads, OfflineTheGameDoesWithout)
{
    skipIntroduction(9);
    addObjectsWithPictures(5);
    ASSERT_TRUE(earlierRun("until GameScene"));
    // The first session has stored the pictures. Without the files the next one has to ask for
    // them again, and gets nothing.
    for (int n = 0; n < 5; ++n)
        ASSERT_TRUE(removeFile(dataFolder / fmt::format("cache/new{}.png", n)));
    isBroken = true;
    EXPECT_TRUE(play("until GameScene\n expect offline true"));
    // Offline all five are tried and the failures do not stop the road, unlike in the test above.
    EXPECT_THAT(std::set(asked.begin(), asked.end()), SizeIs(5));
}

} // namespace
} // namespace simmer::test
