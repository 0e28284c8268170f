/*
 * Tests the book from which a dish is chosen for a stove. offer() hides the packaged dishes and
 * inserts numbered ones, which has to happen before openBook() builds the pages; the tests then
 * turn pages or tap tiles, and look at the stove, the coins and the tiles. For a dish without a
 * local picture, answerDownload() plays the server's reply. The tutorial mode is a static switch
 * of CookbookView and is set before the book is opened.
 */
#include "protocol/HTTPRequest.h"
#include "screens/restaurant/cookbook/CookbookItemView.h"
#include "screens/restaurant/cookbook/CookbookView.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "support/DialogTable.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/PageIndicatorBar.h"

namespace simmer::test {
namespace {

using namespace testing;

Appliance* addStove()
{
    WorldController::sharedController().setPlayer(&GameTest::player());
    // The cast to a reference throws if the placed object is not an appliance, so the result is
    // never null.
    return &dynamic_cast<Appliance&>(place(GameTest::player(), id::kStove, 2, 0));
}

class CookbookTest : public GameTest {
protected:
    /// Replaces the stove's dishes with "Dish 0", "Dish 1" … in that order.
    void offer(std::uint32_t count)
    {
        DishesDB& db = DishesDB::sharedDB();
        // A copy, taken before the packaged dishes are hidden, so the new dishes do not inherit
        // the hidden flag.
        const DishDescriptor model = *db.findDescriptor(kBaconAndEggs);
        for (const DishHandle& dish : db.getDishes(true))
            dish->setHidden(true);
        for (std::uint32_t index = 0; index < count; ++index) {
            const auto dish = dishes.emplace_back(std::make_shared<DishDescriptor>(model));
            // Ids and cooking times both rise with the index, so sorting by either keeps the order
            // of the vector.
            dish->setID(9000 + index);
            dish->setName("Dish " + std::to_string(index));
            dish->setCookingTime(60 + index);
            db.insertDish(dish);
        }
    }

    /// The first dish's picture has to come from the server.
    void offerWithoutPicture(const std::string& name)
    {
        offer(1);
        dishes[0]->setLocalDishImages(std::vector(9, name));
        dishes[0]->setRemoteDishImages(std::vector<std::string>(9, "http://example.com/pie.png"));
    }

    void answerDownload()
    {
        // The second argument of the newest load call is the id under which its response is
        // expected.
        HTTPRequest::sendLoadResponse(Image::filled(200, 100, {kBlack}).encodePng(),
                                      host.callsTo("HTTPRequest.Load").back().argument<int>(1));
        step(2);
    }

    // With exclude the current dish is left out of the book. Without it the book opens at that
    // dish's page.
    Weak<CookbookView> openBook(const DishHandle& current = {}, bool exclude = true)
    {
        return open(CookbookView::create(stove, current, exclude));
    }

    static void turn(const char* button)
    {
        tap(button);
        wait(0.5);
    }

    // Counts through the tiles of all pages, not just the open one; at() throws for an index
    // beyond the last.
    static CookbookItemView& tile(std::size_t index) { return *shownNodes<CookbookItemView>().at(index); }

    Appliance* stove = addStove();
    std::vector<DishHandle> dishes;
};

TEST_F(CookbookTest, APageFillsItsLeftHalfFirstAndTurningStopsAtTheEnds)
{
    offer(9);
    openBook();
    // The column from the left and the row from the top.
    const auto cell = [](std::size_t index) {
        // Columns are 105 wide, so an x of 230 would be column 2.
        const Vec2 position = tile(index).position();
        return std::pair(static_cast<int>(position.x / 105), position.y > 127 ? 0 : 1);
    };
    // Eight dishes fill a page, so the ninth starts the next one. Positions count from the tile's
    // own page, which makes its cell {0, 0} again.
    const std::pair<int, int> expected[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {3, 0}, {2, 1}, {3, 1}, {0, 0}};
    for (std::size_t index = 0; index < dishes.size(); ++index)
        EXPECT_EQ(cell(index), expected[index]) << index;

    // Nine dishes make two pages, so the second turn has nowhere to go. One turn back then reaches
    // the first page, which shows that it was not counted.
    turn("CookbookNextPage");
    turn("CookbookNextPage");
    EXPECT_TRUE(find("Dish 8"));
    turn("CookbookPreviousPage");
    EXPECT_TRUE(find("Dish 0"));
    EXPECT_FALSE(find("Dish 8"));
}

TEST_F(CookbookTest, OnlyTheFirstUnlockedPickIsCooked)
{
    offer(4);
    dishes[3]->setUnlockLevel(7);
    const Weak<CookbookView> book = openBook(dishes[0]);
    EXPECT_FALSE(find("Dish 0"));
    // A locked dish shows its level, and tapping it must neither cook nor close the book.
    tap("Level 7");
    // Two taps without a wait between them: the second comes before the book has gone, and must
    // not cook or charge again.
    tap("Dish 1");
    tap("Dish 2");
    wait(0.5);
    EXPECT_EQ(stove->getDishDescription(), dishes[1]);
    EXPECT_EQ(player().getCoins(), 1000 - dishes[1]->getCookingPrice());
    EXPECT_FALSE(book);
}

TEST_F(CookbookTest, AGoalsDishOpensItsPageAndTheBookTurnsFromThere)
{
    offer(18);
    // Dish 17 is on the third page, after dishes 0 to 7 and 8 to 15. One turn back therefore shows
    // dish 8.
    openBook(dishes[17], false);
    EXPECT_TRUE(find("Dish 17"));
    EXPECT_EQ(tile(17).displayedColor(), kWhite);
    EXPECT_EQ(tile(16).displayedColor(), (Color{192, 192, 192}));
    turn("CookbookPreviousPage");
    tap("Dish 8");
    EXPECT_EQ(stove->getDishDescription(), dishes[8]);
}

TEST_F(CookbookTest, TheTutorialOffersItsDishAloneWhereverItIs)
{
    offer(10);
    dishes[9]->setName("Bacon & Eggs");
    CookbookView::setTutorialMode(true);
    openBook();
    // The dish is the tenth and so on the second page. The drag must not move the book away from
    // it, and its tile is the only control left.
    drag({400, 400}, {700, 400});
    wait(0.5);
    ASSERT_THAT(liveControls(), SizeIs(1));
    EXPECT_EQ(tile(8).displayedColor(), (Color{127, 127, 127}));
    EXPECT_EQ(tile(9).displayedColor(), kWhite);
    tap("Bacon & Eggs");
    EXPECT_EQ(stove->getDishDescription(), dishes[9]);
}

TEST_F(CookbookTest, TheTutorialDoesNotRestrictABookThatCannotCookItsDish)
{
    offer(2);
    dishes[1]->setUnlockLevel(2);
    CookbookView::setTutorialMode(true);
    // First there is no dish of the tutorial's name, then there is one that is locked until level
    // 2. Both times the other tiles and the close button must work, or the player would be stuck.
    for (const char* name : {"Porridge", "Bacon & Eggs"}) {
        dishes[1]->setName(name);
        const Weak<CookbookView> book = openBook();
        EXPECT_TRUE(tile(0).isEnabled());
        turn("CloseButton");
        EXPECT_FALSE(book) << name;
    }
}

TEST_F(CookbookTest, ATileShowsTheDishsFigures)
{
    offer(1);
    DishDescriptor& dish = *dishes[0];
    dish.setPlatePrice(7);
    dish.setPlatesNumber(30);
    dish.setExperience(15);
    dish.setCookingPrice(90);
    player().cookingLevels.setDishExperience(dish.getID(), 3, 0);
    openBook();
    // The 210 are 30 plates at 7 coins each, and the cooking time of 60 seconds is shown as one
    // minute.
    EXPECT_THAT(visibleTexts(), UnorderedElementsAre("Dish 0", "+210", "+15 XP", "1 min", "x30", "90", "3"));

    // Times are cut down to whole units: 3599 seconds are 59 minutes, and one second more is an
    // hour.
    const std::pair<std::uint32_t, const char*> times[] = {{59, "0 mins"},      {3599, "59 mins"}, {3600, "1 hour"},
                                                           {86399, "23 hours"}, {86400, "1 day"},  {172800, "2 days"}};
    for (const auto& [seconds, text] : times) {
        dish.setCookingTime(seconds);
        EXPECT_EQ(tile(0).getTimeString(), text);
    }
}

TEST_F(CookbookTest, AMissingPictureIsDownloadedAndKeptEvenIfTheBookHasClosed)
{
    offerWithoutPicture("late.png");
    const auto closed = openBook();
    // The book goes before the answer comes, yet the picture must still be stored.
    turn("CloseButton");
    EXPECT_FALSE(closed);
    answerDownload();
    EXPECT_TRUE(std::filesystem::exists(cache / "late.png"));

    // A new name, because the first picture is in the cache by now and would not be loaded again.
    dishes[0]->setLocalDishImages(std::vector<std::string>(9, "pie.png"));
    openBook();
    EXPECT_THAT(shownNodes<ActivityIndicator>(), SizeIs(1));
    answerDownload();
    EXPECT_THAT(shownNodes<ActivityIndicator>(), IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(cache / "pie.png"));
    EXPECT_NEAR(tile(0).children().back()->scaledSize().width, 55, 0.01);
}

TEST_F(CookbookTest, APictureNameCannotLeaveTheTemporaryFolder)
{
    // The name points out of the folder, so the picture is not even requested.
    offerWithoutPicture("../pie.png");
    openBook();
    EXPECT_THAT(host.callsTo("HTTPRequest.Load"), IsEmpty());
}

Ref<BaseView> cookbook(GameTest&)
{
    // Placed by the first call alone; later calls use the same stove and do not put another on its
    // cell.
    static Appliance* const stove = addStove();
    return CookbookView::create(stove, {}, true);
}

Ref<BaseView> tutorialCookbook(GameTest& test)
{
    CookbookView::setTutorialMode(true);
    return cookbook(test);
}

} // namespace

SIMMER_DIALOG_TABLE(Cookbook, {"Cookbook", cookbook}, {"TutorialCookbook", tutorialCookbook});

} // namespace simmer::test
