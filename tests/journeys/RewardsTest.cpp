/*
 * Plays through the payment of rewards and checks the balance afterwards: a prize must be paid
 * once, whether its dialog is answered or the game is sent away, reloaded, cut off from the server
 * or quit. Rewards holds the ways to earn a prize, and EveryPrize runs its tests over a table of
 * three prizes, comparing the player's Wealth before and after payment. The remaining tests cover
 * queued prizes, level-ups, collections and sales during an absence. Players begin with 1000
 * coins, 10 gems and no experience, so the expected balances are sums from there.
 */
#include "RestaurantJourney.h"
#include "model/catalogue/CollectiblesDB.h"
#include "screens/restaurant/rewards/LevelUpView.h"
#include "screens/restaurant/trophies/CollectiblesView.h"
#include "simulation/objects/Appliance.h"
#include "support/Catalogue.h"

#include <fmt/format.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;

// Thirty seconds away send the game through UpdateScene into a new GameScene, whereas the 5
// seconds used further down leave the scene and its dialog in place.
const std::string kReload = "background \n skip 30 \n foreground \n until UpdateScene \n until GameScene \n wait 1";

struct Wealth {
    std::uint32_t coins, gems, experience;

    std::string expectation() const
    {
        return fmt::format("expect coins {} \n expect gems {} \n expect experience {}", coins, gems, experience);
    }
};

class Rewards : public RestaurantJourney {
public:
    /// Cooks Bacon & Eggs, for 15 coins and 10 experience. Its plates are taken away, so that no customer pays.
    void cook()
    {
        // The cast is unchecked, so tile (2, 0) of the starting restaurant must hold an appliance.
        auto& stove = static_cast<Appliance&>(*world().getObjectAtTile(2, 0));
        stove.startCooking(DishesDB::sharedDB().findDescriptor(kBaconAndEggs));
        // finishCooking() cuts the cooking short, and performAction() moves the stove on until it
        // holds no dish. The bound of 1000 frames turns a stuck stove into a failed assertion
        // instead of an endless loop.
        for (int frames = 0; stove.getDishDescription() && frames < 1000; ++frames) {
            if (stove.getCurrentApplianceState() == ApplianceCooking)
                stove.finishCooking();
            stove.performAction();
            step();
        }
        ASSERT_FALSE(stove.getDishDescription());
        counter().takePlates(counter().getStoredAmount());
    }

    /// "Open for Business" pays 100 coins and 10 experience.
    void earnGoal()
    {
        // openRestaurant() marked goals 1 to 100 as finished, so goal 1 has to be reopened before
        // its two requirements can be skipped.
        player().goals.resetGoalProgress(1);
        player().goals.skipRequirement(1, 0);
        player().goals.skipRequirement(1, 1);
    }

    /// Bronze for spending 2500 coins pays a gem and 20 experience, which make level 2.
    void earnBadge()
    {
        // 3500 minus 2500 leaves the 1000 coins that the player began with, so any change in the
        // balance is the badge's own reward.
        player().setCoins(3500);
        player().useCoins(2500);
    }

    /// The fifth cooking pays 500 coins and 3 experience.
    void earnMastery()
    {
        // With the count at 4, one real cooking is the fifth. It also costs its 15 coins and
        // brings 10 experience, hence 985 and 10 as the unpaid state in the table.
        player().cookingLevels.setDishExperience(kBaconAndEggs, 0, 4);
        cook();
    }

    // Gems are the reward because cooking, mastery and "Open for Business" pay none, so each goal
    // added here shows up as exactly 5 gems. The ID must lie above the 100 goals that
    // openRestaurant() finishes.
    static void finishOnceThePlayerHas(std::uint32_t goalID, GoalRequirementType type, std::uint32_t amount)
    {
        addGoal(goalID, {{type, 0, amount}}, {{GoalRewardType::Gems, 5}});
        MainScreenInterface::getInstance().updateActiveGoals();
    }
};

// One row of the table: earn is called on the fixture to bring up the dialog, whose button claims
// the prize. The unpaid state includes what the earning itself costs or brings, so the difference
// to paid is the prize: {985, 10, 10} to {1485, 10, 13} is 500 coins and 3 experience.
struct Prize {
    std::string dialog;
    std::string button;
    void (Rewards::*earn)();
    Wealth unpaid;
    Wealth paid;
};

// GoogleTest names each test after this text through PrintToStringParamName(), so it must be
// unique in the table and hold nothing but letters, digits and underscores.
void PrintTo(const Prize& prize, std::ostream* out)
{
    *out << prize.dialog;
}

class EveryPrize : public Rewards, public testing::WithParamInterface<Prize> {
protected:
    void earn()
    {
        openRestaurant();
        (this->*GetParam().earn)();
        ASSERT_TRUE(play("until " + GetParam().dialog));
        // With the dialog up, nothing may have been credited yet; otherwise the later checks could
        // not tell when the prize was paid.
        ASSERT_TRUE(play(GetParam().unpaid.expectation()));
    }

    void answerTwice()
    {
        // The point is worked out before the first tap, since that tap may take the button away
        // while the second must still land on the same place. The button has to be on screen,
        // because the result of find() is dereferenced.
        const Vec2 button = drive::visibleCenter(*find(GetParam().button)).value();
        tap(button);
        tap(button);
    }

    [[nodiscard]] testing::AssertionResult isPaidOnce() { return play(GetParam().paid.expectation()); }

    static bool isUp()
    {
        return std::ranges::any_of(shownNodes<BaseView>(),
                                   [](BaseView* view) { return drive::className(*view) == GetParam().dialog; });
    }
};

TEST_P(EveryPrize, IsPaidByItsButton)
{
    earn();
    answerTwice();
    EXPECT_TRUE(isPaidOnce());
    wait(5);
    EXPECT_FALSE(isUp());
    ASSERT_TRUE(play(kReload));
    EXPECT_TRUE(isPaidOnce());
    EXPECT_TRUE(play("expect missing []"));
}

// Payment is expected as soon as the game leaves the foreground. The dialog is still there on
// return, so its button must close it without a flight of rewards and without paying again.
TEST_P(EveryPrize, IsPaidOnGoingToTheBackgroundAndNotAgainByItsButton)
{
    earn();
    ASSERT_TRUE(play("background"));
    EXPECT_TRUE(isPaidOnce());
    ASSERT_TRUE(play("skip 5 \n foreground \n wait 1"));
    answerTwice();
    EXPECT_THAT(shownNodes<RewardFlight>(), testing::IsEmpty());
    wait(1);
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(isPaidOnce());
}

TEST_P(EveryPrize, OutlivesAReloadAfterAnAbsence)
{
    earn();
    ASSERT_TRUE(play(kReload));
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(isPaidOnce());
}

TEST_P(EveryPrize, OutlivesALostConnection)
{
    earn();
    // The save is what fails here: 700 seconds are past the point where the next one is due, and
    // the lost connection leads to UpdateScene.
    answerWith<ConsolidatedSaveMessage>(NoConnection{});
    ASSERT_TRUE(play("skip 700 \n until UpdateScene"));
    answerNormally<ConsolidatedSaveMessage>();
    ASSERT_TRUE(play("until GameScene \n wait 1"));
    EXPECT_TRUE(isPaidOnce());
}

TEST_P(EveryPrize, OutlivesQuitting)
{
    ASSERT_TRUE(earlierRun([&] { earn(); }));
    ASSERT_TRUE(play("until GameScene \n wait 1"));
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(isPaidOnce());
}

TEST_P(EveryPrize, IsInTheSaveThatAVisitBeginsWith)
{
    ASSERT_TRUE(earlierRun([&] {
        earn();
        visitHouse();
        answerTwice();
        EXPECT_TRUE(isPaidOnce());
        // The run ends at the neighbor's, so the next start has to find the prize in what was
        // saved when the visit began.
        killGame();
    }));
    ASSERT_TRUE(play("until GameScene \n wait 1"));
    EXPECT_TRUE(isPaidOnce());
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, EveryPrize,
    testing::Values(Prize{"GoalFinishedView", "ShareButton", &Rewards::earnGoal, {1000, 10, 0}, {1100, 10, 10}},
                    Prize{"BadgeEarnedView", "OkayButton", &Rewards::earnBadge, {1000, 10, 0}, {1000, 11, 20}},
                    Prize{"DishLevelUpView", "OkayButton", &Rewards::earnMastery, {985, 10, 10}, {1485, 10, 13}}),
    testing::PrintToStringParamName());

// Mastery and goal are both unpaid when the first run ends. Paid, they give 1000 - 15 + 500 + 100
// = 1585 coins and 10 + 3 + 10 = 23 experience, which is level 2. The 600 coins earned and the new
// level then finish goals 500 and 501, whose 5 gems each raise 10 to 20.
TEST_F(Rewards, QueuedRewardsAndTheGoalsThatTheirPaymentFinishesOutliveQuitting)
{
    const auto addFurtherGoals = [] {
        finishOnceThePlayerHas(500, GoalRequirementType::CoinsEarned, 600);
        finishOnceThePlayerHas(501, GoalRequirementType::LevelReached, 2);
    };
    ASSERT_TRUE(earlierRun([&] {
        openRestaurant();
        addFurtherGoals();
        earnMastery();
        earnGoal();
        EXPECT_TRUE(play("wait 1 \n expect dialogs DishLevelUpView \n expect level 1"));
    }));
    ASSERT_TRUE(play("until UpdateScene"));
    addFurtherGoals();
    ASSERT_TRUE(play("until GoalOverviewView \n tap CloseButton"));
    ASSERT_TRUE(play("until GoalFinishedView \n expect level 2 \n" + Wealth{1585, 10, 23}.expectation()));
    ASSERT_TRUE(play("tap ShareButton \n wait 5 \n until GoalFinishedView \n tap CloseButton \n wait 5"));
    EXPECT_TRUE(play(Wealth{1585, 20, 23}.expectation()));
}

// Cooking and the goal bring 10 experience each, and 20 make level 2. The level-up has to come
// before goal 500, which level 1 already satisfies, and must not return after the trip to the
// background.
TEST_F(Rewards, ALevelIsCelebratedOnceAheadOfWhatElseWaits)
{
    openRestaurant();
    cook();
    ASSERT_TRUE(play("expect level 1 \n expect dialogs []"));
    earnGoal();
    finishOnceThePlayerHas(500, GoalRequirementType::LevelReached, 1);
    ASSERT_TRUE(play(R"(until "Open for Business"
                        tap ShareButton
                        expect level 2
                        wait 5
                        expect texts "Reached Level 2"
                        expect texts Pancakes
                        background
                        foreground
                        tap ShareButton
                        wait 3
                        expect dialogs []
                        wait 1
                        expect dialogs GoalFinishedView
                        tap CloseButton
                        wait 5)"));
    EXPECT_TRUE(shownNodes<LevelUpView>().empty());
    EXPECT_TRUE(play("expect level 2 \n" + Wealth{1085, 15, 20}.expectation()));
    EXPECT_THAT(hostCalls("LevelComplete"), ElementsAre(testing::HasSubstr("\"1\"")));
}

TEST_F(Rewards, TheRatePromptAfterALevelGoesByTheOwnLevel)
{
    openRestaurant();
    visitHouse();
    // Tries up to three more houses, 2 to 4, until the visited owner has level 3. A prompt that
    // looked at the visited owner's level would then appear at the player's first level-up, where
    // no dialog is expected.
    for (int level = 0; level < 3 && world().getCurrentPlayer()->getLevel() < 3; ++level) {
        scene().visitPlayer(kHouse + 1 + std::uint32_t(level));
        wait(1);
    }
    ASSERT_GE(world().getCurrentPlayer()->getLevel(), 3U);
    player().addExperience(20);
    ASSERT_TRUE(play("until LevelUpView \n tap CloseButton \n wait 5 \n expect dialogs []"));
    player().addExperience(40);
    ASSERT_TRUE(play("until LevelUpView \n tap CloseButton \n until RateUsView"));
}

TEST_F(Rewards, ACollectionIsGatheredAndRedeemedOnce)
{
    openRestaurant();
    const CollectibleHandle spices = CollectiblesDB::sharedDB().findDescriptor(1);
    for (int dishes = 0; dishes < 1000 && !player().collectibles.canRedeemCollectible(1); ++dishes)
        player().collectibles.cookDish();
    // One piece of the first item is left, so a single redemption uses it up and the second tap
    // finds the collection incomplete.
    player().collectibles.setCollectedAmountForItem(spices->getItems().front().getID(), 1);

    ASSERT_TRUE(play("tap MenuButton \n wait 1 \n tap PopupTrophies \n until BadgesView \n tap CloseButton \n wait 1"));
    ASSERT_TRUE(play("tap MenuButton \n wait 1 \n tap PopupCollectibles \n until CollectiblesView"));
    // The point is given in the item view's own coordinates and converted once, so both taps hit
    // the same spot whatever the first one changes.
    const Vec2 collect = shownNodes<CollectiblesItemView>().front()->toWorld({357, 19});
    tap(collect);
    tap(collect);
    ASSERT_TRUE(play(kReload));
    EXPECT_TRUE(play("expect level 2 \n expect missing [] \n" + Wealth{1500, 10, 40}.expectation()));
    EXPECT_THAT(player().getInventory(), ElementsAre(spices->getObjectReward()));
    EXPECT_FALSE(player().collectibles.canRedeemCollectible(1));
}

// Four plates at 6 coins make the 24 that the dialog shows. The balance is 1024 after OkayButton,
// not 1048, because the button only acknowledges the sale.
TEST_F(Rewards, WhatSoldDuringAnAbsenceIsShownAndNotPaidAgain)
{
    openRestaurant();
    stock(4);
    ASSERT_TRUE(play(R"(background
                        skip 3600
                        foreground
                        until AwayResultsView
                        expect texts 4
                        expect texts 24
                        tap OkayButton
                        wait 1
                        expect coins 1024)"));
}

} // namespace
} // namespace simmer::test
