/*
 * Takes dishes through their life on a stove: ingredients, preparation, cooking, plating and
 * serving to a counter. Cooking's helpers place stoves and start the steps, `run` lets a step play
 * out, `skip` moves through cooking and spoiling times, and `reload` checks what a save preserves.
 * Steps change a stove's state when they end, so a test must let time pass between taps. The
 * presenter records payments, rewards and questions, and take() hands over what has gathered since
 * the last call, so tests also use it to discard earlier events.
 */
#include "Restaurant.h"

namespace simmer::test {
namespace {

constexpr auto kNoCounter = "Your restaurant doesn't have an empty counter. Buy a counter to server your food now?";

class Cooking : public Restaurant {
protected:
    // Stoves stand in row 0 and are told apart by their column, with column 0 as the default.
    static Appliance& stove(int x = 0) { return at<Appliance>(x, 0); }
    static ApplianceState state(int x = 0) { return stove(x).getCurrentApplianceState(); }

    // A step lasts one second and the state changes at its end, so without the run a following
    // check or tap would meet the old state.
    static void tapAndWait(int x = 0)
    {
        stove(x).performAction();
        run(1);
    }

    /// A new stove on which the dish has this moment begun to cook.
    static void cook(const DishHandle& dish, int x = 0)
    {
        // The run lets the ingredients arrive, the first tap prepares them and the second starts
        // the cooking. Together they take three seconds, which also pass for stoves that are
        // already cooking.
        put<Appliance>(kStove, x, 0).startCooking(dish);
        run(1);
        tapAndWait(x);
        tapAndWait(x);
    }
};

TEST_F(Cooking, ADishLivesItsWholeLifeAcrossAReload)
{
    SoundRecorder sounds;
    put(kCounter, 3, 0);
    put(kStove, 0, 0).setSelected(true);
    EXPECT_THAT(buttons(), ElementsAre("Edit", "Cookbook"));
    tap("CookbookButton");
    stove().startCooking(eggs);
    // The stove is taken, so this does nothing: 15 coins are paid once, for the eggs.
    stove().startCooking(stew);
    EXPECT_EQ(player().getCoins(), 985);

    // Stops one frame before the step ends. The bar stands at 87.5%, as a frame is an eighth of a
    // second.
    run(1 - kFrame);
    EXPECT_EQ(state(), ApplianceEmpty);
    ASSERT_EQ(shownNodes<ProgressBar>().size(), 1);
    EXPECT_EQ(shownNodes<ProgressBar>()[0]->percentage(), 87.5f);
    run();
    EXPECT_THAT(buttons(), ElementsAre("Trash", "Prepare"));
    EXPECT_TRUE(find("dish_bacon_eggs_1") && find("dish_bacon_eggs_icon_1"));
    stove().performAction();
    EXPECT_FALSE(find("ActionIconBackground"));
    tapAndWait(); // a second tap during the step counts for nothing
    EXPECT_EQ(state(), AppliancePrepared);
    tapAndWait();

    skip(250);
    reload();
    // With the 250 seconds before the reload this makes 599 of the 600 that eggs take, so the time
    // already cooked was saved.
    skip(349);
    EXPECT_EQ(std::pair(state(), stove().getLeftCookingTime()), std::pair(ApplianceCooking, 1u));
    skip(1);
    EXPECT_EQ(state(), ApplianceCooked);
    tapAndWait();
    skip(100'000);
    EXPECT_TRUE(find("IngredientsServe")) << "a plated dish keeps";
    tapAndWait();

    EXPECT_TRUE(stove().isEmpty() && !stove().getDishDescription());
    EXPECT_EQ(std::pair(at<Counter>(3, 0).getStoredDish(), at<Counter>(3, 0).getStoredAmount()), std::pair(eggs, 8u));
    // Four steps at 2 points each and 3 for serving: 4 * 2 + 3 = 11.
    EXPECT_EQ(player().getExperience(), 11);
    EXPECT_EQ(player().badges.getProgressForGoal(BadgeGoalType::DishesCooked), 1);
    EXPECT_THAT(presenter.take(), ElementsAre("cookbook", "-15 coins", "+2 xp", "+2 xp", "+2 xp", "+2 xp", "+3 xp"));
    const auto chop = testing::MatchesRegex("Sounds/Chop[12].ogg");
    EXPECT_THAT(sounds.take(), ElementsAre("Sounds/Button.ogg", "Sounds/StoveOn.ogg", chop, chop, "Sounds/StoveOff.ogg",
                                           "Sounds/DishReady.ogg"));
}

TEST_F(Cooking, ADishSpoilsAfterItsCookingTimeOnceMoreOrAnHour)
{
    int x = 0;
    // Counted from the start of cooking. Eggs cook for 600 seconds and keep for the hour: 600 +
    // 3600 = 4200. Stew cooks for 7200, longer than an hour, and keeps that long again: 14400.
    for (const auto& [dish, spoilsAfter] : {std::pair{eggs, 4200}, {stew, 14400}}) {
        cook(dish, ++x);
        skip(spoilsAfter - 1);
        EXPECT_EQ(state(x), ApplianceCooked);
        skip(1);
        EXPECT_EQ(stove(x).getTitleString(), dish->getName() + " (Spoiled)");
    }
}

TEST_F(Cooking, ASelectedStoveShowsTheTimeLeft)
{
    cook(stew);
    stove().setSelected(true);
    // At most two units are shown, so 3725 seconds, which is 1h 2m 5s, loses its seconds.
    for (const auto& [left, text] : {std::pair{7200, "2h "}, {3725, "1h 2m "}, {125, "2m 5s"}, {60, "1m "}}) {
        skip(stove().getLeftCookingTime() - left);
        EXPECT_THAT(visibleTexts(), Contains(text));
        ASSERT_EQ(shownNodes<ProgressBar>().size(), 1);
        // The stew takes 7200 seconds, so one percent is 72 of them; with 3725 left the bar stands
        // at about 48.3.
        EXPECT_NEAR(shownNodes<ProgressBar>()[0]->percentage(), 100 - left / 72.0, 0.01);
    }
    skip(60);
    EXPECT_FALSE(find("ContextMenuTimerbar"));
}

TEST_F(Cooking, OddClocksAndCookingTimesDoNoHarm)
{
    cook(eggs);
    // The clock now reads earlier than the start of cooking. The time left stays at the full 600
    // instead of growing to 5600.
    skip(-5000);
    EXPECT_EQ(std::pair(state(), stove().getLeftCookingTime()), std::pair(ApplianceCooking, 600u));
    EXPECT_EQ(stove().getLongTimeProgress(), 0);
    // With no cooking time there is nothing to divide by; the progress counts as complete.
    eggs->setCookingTime(0);
    EXPECT_EQ(stove().getLongTimeProgress(), 1);
}

TEST_F(Cooking, ASaveDuringAStepLosesNoDish)
{
    put(kCounter, 3, 0);
    put<Appliance>(kStove, 0, 0).startCooking(eggs);
    reload();
    EXPECT_EQ(state(), ApplianceIngredients);
    EXPECT_TRUE(find("dish_bacon_eggs_icon_1"));
    tapAndWait();
    stove().performAction();
    skip(50);
    reload();
    // The save fell in the step that starts the cooking. The dish comes back cooking with its full
    // time, and the 50 seconds are not taken off.
    EXPECT_EQ(stove().getLeftCookingTime(), 600);

    skip(600);
    tapAndWait();
    stove().performAction();
    run(0.5f);
    reload();
    // Saved halfway through serving, the dish is still on the stove and not on the counter, so it
    // is neither lost nor doubled.
    EXPECT_EQ(std::pair(state(), stove().getDishDescription()), std::pair(ApplianceReadyToServe, eggs));
    EXPECT_EQ(at<Counter>(3, 0).getStoredAmount(), 0);
}

TEST_F(Cooking, ServingNeedsACounterFromStartToEnd)
{
    DishExpLevelsDB::sharedDB().addExperienceLevel(1, 1, 0, 0);
    cook(eggs);
    skip(600);
    tapAndWait();
    presenter.take();
    tapAndWait();
    presenter.confirm();
    EXPECT_THAT(presenter.take(), ElementsAre(kNoCounter, "counter catalogue"));

    Counter& first = put<Counter>(kCounter, 3, 0);
    stove().performAction();
    // The counter was free when serving began and is taken before it ends. The dish then has to
    // stay on the stove.
    first.store(stew, 2);
    run(1);
    EXPECT_THAT(presenter.take(), ElementsAre(kNoCounter));
    EXPECT_EQ(state(), ApplianceReadyToServe);

    Counter& second = put<Counter>(kCounter, 4, 0);
    second.store(stew, 3);
    tapAndWait();
    // The two portions of stew end up together on the first counter, 2 + 3 = 5, which leaves the
    // second for the eggs.
    EXPECT_EQ(std::pair(first.getStoredAmount(), second.getStoredDish()), std::pair(5u, eggs));
    EXPECT_THAT(presenter.take(), ElementsAre("mastered Eggs", "+3 xp"));
}

TEST_F(Cooking, FinishingCostsAGemForEveryTwoHoursBegun)
{
    // One second over two hours, so a second gem is due.
    stew->setCookingTime(7201);
    cook(stew);
    stove().setSelected(true);
    EXPECT_THAT(buttons(), ElementsAre("Trash", "", "Finish x2"));
    cook(eggs, 1);
    cook(eggs, 2);
    stove().updateContextMenu();
    // Cooking the eggs took six seconds and brought the stew below two hours, so it costs one gem
    // now. All three stoves cost 1 + 1 + 1.
    EXPECT_THAT(buttons(), ElementsAre("Trash", "", "Finish x1", "Finish All x3"));

    presenter.take();
    player().setGems(2);
    // Finishing all costs 3 gems and is refused with 2, spending nothing. The single finish after
    // it costs 1 and touches the selected stove alone.
    tap(bar().getButtons()[3]);
    tap(bar().getButton(ContextButtonGems));
    EXPECT_THAT(presenter.take(), ElementsAre("not enough gems", "-1 gems"));
    EXPECT_THAT((std::array{state(0), state(1)}), ElementsAre(ApplianceCooked, ApplianceCooking));
    EXPECT_THAT(buttons(), ElementsAre("Trash", "Prepare"));

    player().setGems(2);
    stove(1).setSelected(true);
    tap(bar().getButtons()[3]);
    EXPECT_EQ(std::tuple(state(1), state(2), player().getGems()), std::tuple(ApplianceCooked, ApplianceCooked, 0));
}

TEST_F(Cooking, RecoveringCostsFiveGemsADishAndRestartsTheClock)
{
    for (int x = 0; x < 3; ++x)
        cook(eggs, x);
    skip(4200);
    stove().setSelected(true);
    EXPECT_THAT(buttons(), ElementsAre("Trash", "", "Recover x5", "Recover All x15"));
    tap(bar().getButtons()[2]);
    stove(1).setSelected(true);
    tap(bar().getButtons()[3]);
    // One dish for 5 gems and then the other two for 10; the 15 offered at first no longer
    // applies.
    EXPECT_EQ(player().getGems(), 5);
    // Ten seconds short of the 4200 after which eggs spoil, so recovery gave them the whole span
    // again.
    skip(4190);
    EXPECT_THAT((std::array{state(0), state(1), state(2)}), testing::Each(ApplianceCooked));
}

TEST_F(Cooking, TrashAbandonsTheStepAndRefundsNothing)
{
    // Enough for one dish of eggs but not two: 5 coins remain, so the second attempt below fails
    // unless trashing refunded something.
    player().setCoins(20);
    put<Appliance>(kStove, 0, 0).startCooking(eggs);
    run(1);
    stove().setSelected(true);
    tap("PrepareButton");
    tap("TrashButton");
    presenter.confirm();
    // Longer than the abandoned step would have taken. Had it gone on, it would have earned a
    // second "+2 xp".
    run(2);
    EXPECT_THAT(shownNodes<ProgressBar>(), IsEmpty());
    EXPECT_THAT(buttons(), ElementsAre("Edit", "Cookbook"));

    stove().startCooking(eggs);
    EXPECT_FALSE(stove().getDishDescription());
    EXPECT_THAT(presenter.take(),
                ElementsAre("-15 coins", "+2 xp", "Trash Dish dish_bacon_eggs_9.png", "not enough coins"));
}

TEST_F(Cooking, ANeighboursStovesStandStill)
{
    cook(eggs);
    put<Appliance>(kStove, 1, 0).startCooking(stew);
    run(1);
    visit();
    // Far beyond the 4200 seconds in which eggs would cook and spoil at home.
    skip(10'000);
    EXPECT_EQ(state(), ApplianceCooking);
    EXPECT_TRUE(find("dish_bacon_eggs_3") && find("dish_stew_1"));
    EXPECT_FALSE(find("ActionIconBackground"));
}

} // namespace
} // namespace simmer::test
