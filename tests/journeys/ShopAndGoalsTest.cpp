/*
 * Plays through buying coins and completing goals by way of the dialogs, and checks what a restart
 * keeps. Goal tests begin with hearOfTheFirstGoal(), which leaves the first goal open, while the
 * purchase uses openRestaurant(), where the goals are done. Later steps reopen the goal with
 * lookUp().
 */
#include "RestaurantJourney.h"
#include "simulation/objects/Appliance.h"
#include "support/Pictures.h"

namespace simmer::test {
namespace {

class ShopAndGoals : public RestaurantJourney {
protected:
    /// Starts past the tutorial and waits for the waitress to present "Open for Business".
    void hearOfTheFirstGoal()
    {
        skipIntroduction();
        ASSERT_TRUE(play("until GoalOverviewView \n wait 1 \n expect texts \"Open for Business\""));
    }

    // Finds the goal by its title in the list behind the goals button, so no dialog may cover that
    // button and the goal must still be active.
    void lookUp(const std::string& goal)
    {
        ASSERT_TRUE(play("tap MainScreenGoalsButton \n wait 1 \n tap \"" + goal + "\" \n until GoalOverviewView"));
    }
};

// The player has 10 gems: too few for the pack of 25, enough for the pack of 5, which brings 5000
// coins and leaves 5 gems.
TEST_F(ShopAndGoals, CoinsAreBoughtForGemsAndOutlastARestart)
{
    ASSERT_TRUE(earlierRun([this] {
        openRestaurant();
        tap(findAll("MainScreenAddButton").back());
        EXPECT_TRUE(play(R"(until BuyGemsView
                            tap "25 Gems"
                            until "You don't have enough gems!"
                            tap OkayButton
                            wait 1
                            tap "5 Gems")"));
        EXPECT_FALSE(shownNodes<RewardFlight>().empty());
        EXPECT_TRUE(play("wait 5 \n expect dialogs [] \n expect missing []"));
    }));
    EXPECT_TRUE(play("until GameScene \n expect coins 6000 \n expect gems 5"));
}

TEST_F(ShopAndGoals, SkippedRequirementsAreKeptAndFinishTheirGoal)
{
    ASSERT_TRUE(earlierRun([this] {
        hearOfTheFirstGoal();
        saveScreenshot("GoalAnnounced");
        EXPECT_TRUE(play("tap SkipButton \n wait 1 \n expect gems 9 \n expect dialogs GoalOverviewView"));
    }));
    ASSERT_TRUE(play("until GameScene \n wait 5"));
    // Dialogs opened by the start would cover the goals button that lookUp() taps.
    BaseView::clearTemporaryViews();
    lookUp("Open for Business");
    EXPECT_EQ(findAll("GoalOverviewReadyIcon").size(), 1U);

    // One requirement was skipped in the first run for a gem. The other is tried with 0 gems,
    // which must be refused, and then with exactly 1, which finishes the goal and pays 100 coins
    // and 10 experience.
    player().setGems(0);
    ASSERT_TRUE(play("tap SkipButton \n until NotEnoughView \n tap CloseButton \n wait 1"));
    player().setGems(1);
    lookUp("Open for Business");
    EXPECT_TRUE(play(R"(tap SkipButton
                        until GoalFinishedView
                        tap CloseButton
                        expect gems 0
                        expect coins 1100
                        expect experience 10
                        expect missing [])"));
}

TEST_F(ShopAndGoals, ADishRequirementOpensTheCookbookOfAnEmptyAppliance)
{
    hearOfTheFirstGoal();
    ASSERT_TRUE(play(R"(tap "Serve Bacon & Eggs"
                        until CookbookView
                        tap "Bacon & Eggs"
                        wait 1
                        expect dialogs [])"));
    const DishHandle cooking = world().getAllAppliances().front()->getDishDescription();
    ASSERT_TRUE(cooking);
    EXPECT_EQ(cooking->getID(), kBaconAndEggs);

    // The appliance is now busy with the dish from the first half, so the same tap has to end in a
    // message instead of the cookbook.
    lookUp("Open for Business");
    EXPECT_TRUE(play(R"(tap "Serve Bacon & Eggs"
                        until "You have not empty appliance to be able to cook Bacon & Eggs")"));
}

} // namespace
} // namespace simmer::test
