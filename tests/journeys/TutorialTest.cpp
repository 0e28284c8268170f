/*
 * Plays the tutorial as a newcomer would, through scripts of taps and waits, and checks the stored
 * step, the arrow, the glow and the tints along the way. The script for each step is kept apart,
 * so a test can stop after some step, launch again or disturb the game, and then play on from
 * there. Progress passes from one run to the next through the saved settings and game, so
 * earlierRun has to come before the play that continues it.
 */
#include "RestaurantJourney.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/CatalogueMessages.h"
#include "simulation/objects/Appliance.h"
#include "simulation/overlays/ContextMenu.h"
#include "ui/dialogs/DialogView.h"

#include <fmt/format.h>

namespace simmer::test {
namespace {

// The tapped point fits the usual window only; NewcomerOnAnOddScreen works out the height for
// other shapes.
constexpr char kAgeGate[] = R"(
    until AgeGateView
    tap 387 356
    tap 387 356
    wait 1
    tap AgeGateContinueButton
)";

/// What a player does in each step, from the third on.
const std::string kSteps[] = {
    R"(until "Tap the stove"
       wait 1
       tap TutorialNextButton
       wait 1
       tap-tile 2 0)",
    R"(until "starts in the cookbook"
       wait 1
       tap TutorialNextButton
       wait 1)",
    R"(until Cookbook
       tap CookbookButton
       until CookbookView
       tap "Bacon & Eggs"
       wait 2
       tap PrepareButton
       wait 2
       tap PrepareButton
       until sizzle
       wait 1
       tap TutorialNextButton
       wait 1)",
    R"(until Finish
       tap FinishButton
       tap PrepareButton
       wait 2
       tap ServeButton
       wait 2)",
    R"(until Delicious
       wait 1
       tap TutorialNextButton)",
    R"(until "first guest"
       wait 1
       tap TutorialNextButton
       wait 1)",
};
constexpr int kFirstStep = 3;
// An exclusive end: the six scripts belong to steps 3 to 8. A script added above has to move it
// along.
constexpr int kPastLastStep = 9;

// Joins the scripts from first up to but not including end, so steps(3, 5) gives kSteps[0] and
// kSteps[1]. Equal bounds give an empty script. The index is not checked, so both bounds must stay
// between kFirstStep and kPastLastStep.
std::string steps(int first, int end)
{
    std::string script;
    for (int step = first; step < end; ++step)
        script += kSteps[step - kFirstStep] + "\n";
    return script;
}

class Newcomer : public RestaurantJourney {
protected:
    static Appliance& stove() { return *world().getAllAppliances().front(); }
    // Told by counting: an empty stove's skin has no children and one with a dish has one, so
    // anything beyond that is the glow.
    static bool isGlowing() { return stove().getSkin()->children().size() > (stove().isEmpty() ? 0u : 1u); }

    // Compares only the horizontal position, to within one unit, because the arrow hangs above or
    // below its target. A null node or a second arrow on screen counts as a miss.
    static bool arrowIsOver(const Node* node)
    {
        const auto arrows = findAll("OrangeArrow");
        return node && arrows.size() == 1 &&
               std::abs(arrows.front()->parent()->toWorld({}).x - node->toWorld(node->size().center()).x) < 1;
    }

    // Checks that the tutorial is stored as completed and has also let go of the screen: no arrow,
    // no tint, and the main buttons back.
    void expectTutorialOver()
    {
        EXPECT_TRUE(Settings::get().getBool(settingsKey::kTutorialCompleted));
        EXPECT_FALSE(player().tutorialActive);
        EXPECT_EQ(find("OrangeArrow"), nullptr);
        EXPECT_EQ(scene().camera().color(), kWhite);
        EXPECT_TRUE(counter().isShown());
        // Views still open from the tutorial would otherwise decide which buttons are found.
        BaseView::clearTemporaryViews();
        EXPECT_TRUE(play("expect buttons MainScreenDesignButton"));
    }
};

TEST_F(Newcomer, PlaysFromAnEmptyFolderToAnExpansionAndFindsItAllAgain)
{
    // The first expansion is made cheap and open at level 1, so that a newcomer can buy it.
    changeReply<ExpandPricesMessage>([](auto& prices) { prices.steps.front() = {.price = 300, .level = 1}; });
    ASSERT_TRUE(earlierRun([&] {
        ASSERT_TRUE(play(kAgeGate + steps(kFirstStep, kPastLastStep) + R"(
            expect coins 985
            expect gems 9
            expect experience 10
            until GoalOverviewView
            tap CloseButton
            until 991
            tap MainScreenDesignButton
            wait 1
            tap DesignViewTables
            wait 1
            tap "Pine Table"
            wait 1
            tap-tile 1 3
            tap-tile 1 3
            expect experience 11
            tap MainScreenDesignButton
            wait 1
            tap Expand0Left
            until PromptView
            tap YesButton
            wait 1
            expect missing []
        )"));
        // Guests go on eating during the script, so the sum allows for the plates sold: with six
        // of the eight left, two were paid for. The table cost 100 and the expansion 300.
        EXPECT_EQ(player().getCoins(), 985 + (8 - counter().getStoredAmount()) * kPlatePrice - 100 - 300);
    }));

    ASSERT_TRUE(play("until GameScene \n wait 1 \n expect experience 11 \n expect gems 9 \n expect missing []"));
    EXPECT_FALSE(player().tutorialActive);
    EXPECT_EQ(player().getRestaurantWidth(), 9);
    EXPECT_EQ(player().getRestaurantHeight(), 11);
    ASSERT_NE(world().getObjectAtTile(1, 3), nullptr);
    EXPECT_EQ(world().getObjectAtTile(1, 3)->getTitleString(), "Pine Table");
}

// The parameter is the step at which the player quits, which has not been played yet.
class NewcomerWhoQuit : public Newcomer, public testing::WithParamInterface<int> {};

TEST_P(NewcomerWhoQuit, GoesOnFromThatStep)
{
    // For step 3 the joined script is empty, and the player quits right after the age gate.
    ASSERT_TRUE(earlierRun(kAgeGate + steps(kFirstStep, GetParam()) + "wait 1"));
    ASSERT_TRUE(play("until GameScene"));
    EXPECT_EQ(Settings::get().getInt(settingsKey::kTutorialStep), GetParam());
    EXPECT_FALSE(isGlowing());
    ASSERT_TRUE(play(steps(GetParam(), kPastLastStep)));
    expectTutorialOver();
    EXPECT_EQ(counter().getStoredAmount(), 8u);
}

INSTANTIATE_TEST_SUITE_P(InStep, NewcomerWhoQuit, testing::Range(kFirstStep, kPastLastStep));

class NewcomerOnAnOddScreen : public Newcomer, public testing::WithParamInterface<Size> {};

TEST_P(NewcomerOnAnOddScreen, GetsPastTheAgeGateToTheStove)
{
    // Has to be set before the first play, which opens the window.
    setup.game.windowSize = GetParam();
    ASSERT_TRUE(play("until AgeGateView"));
    // The arrows of the tens are just below the middle of the screen, whatever its height.
    const float arrowY = Stage::get().designSize().height / 2 - 27;
    ASSERT_TRUE(play(fmt::format("tap 387 {0} \n tap 387 {0} \n wait 1 \n tap AgeGateContinueButton \n", arrowY) +
                     steps(kFirstStep, kFirstStep + 2)));
    EXPECT_GT(Settings::get().getInt(settingsKey::kPlayerAge), 12);
}

INSTANTIATE_TEST_SUITE_P(Shape, NewcomerOnAnOddScreen, testing::Values(Size{1280, 320}, Size{320, 4096}),
                         [](const auto& shape) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are written without decimals, as in 1280x320.
                             return fmt::format("{:.0f}x{:.0f}", shape.param.width, shape.param.height);
                         });

TEST_F(Newcomer, CanTouchOnlyWhatTheArrowPointsAt)
{
    // One side has to be a std::string, as two character arrays cannot be added.
    ASSERT_TRUE(play(kAgeGate + std::string("until TutorialView \n wait 1 \n tap TutorialNextButton \n wait 1")));
    EXPECT_TRUE(isGlowing());
    EXPECT_TRUE(arrowIsOver(&stove()));
    EXPECT_EQ(stove().getSkin()->displayedColor(), kWhite);
    EXPECT_NE(counter().getSkin()->displayedColor(), kWhite);
    // None of these is the stove, so the taps must neither open a dialog nor select anything.
    ASSERT_TRUE(play("tap-tile 4 3 \n tap-tile -1 7 \n tap MainScreenDesignButton \n wait 1 \n expect dialogs []"));
    EXPECT_EQ(scene().hand().selected(), nullptr);

    ASSERT_TRUE(play("tap-tile 2 0 \n until TutorialView \n wait 1"));
    EXPECT_EQ(find("OrangeArrow"), nullptr);
    ASSERT_TRUE(play("tap TutorialNextButton \n wait 1 \n tap-tile 4 3 \n tap 20 400"));
    // The stove is selected by now, but a drag must not carry it off, or the later steps would
    // miss it at tile 2 0.
    drag(stove().toWorld({0, 25}), middleOf({2, 3}));
    EXPECT_EQ(scene().hand().selected(), &stove());
    EXPECT_EQ(stove().getLocation(), (Tile{2, 0}));
    EXPECT_FALSE(isGlowing());

    // The arrow has to give way to a dialog that comes in between, and return to the cookbook
    // button once it is gone.
    const auto dialog = ErrorView::create("In between.");
    dialog->show(&scene());
    step(2);
    EXPECT_EQ(find("OrangeArrow"), nullptr);
    dialog->hide();
    wait(1);
    EXPECT_TRUE(arrowIsOver(ContextMenu::Instance().getButton(ContextButtonCookbook)));
}

TEST_F(Newcomer, MayTrashASpoiledDishOnlyWhenTheGemsDoNotRecoverIt)
{
    // Steps 3 to 5 start the dish, and the long skip spoils it.
    ASSERT_TRUE(play(kAgeGate + steps(kFirstStep, 6) + "skip 4000 \n until Recover"));
    EXPECT_FALSE(ContextMenu::Instance().getButton(ContextButtonTrash)->isEnabled());
    // One gem short of the cost, recovering is out of reach, and trashing is the only way on.
    player().setGems(Appliance::kRecoverCost - 1);
    step(2);
    EXPECT_TRUE(arrowIsOver(ContextMenu::Instance().getButton(ContextButtonTrash)));
    // Trashing takes the place of step 6, which finishes and serves the dish, so the scripts go on
    // with step 7.
    ASSERT_TRUE(play("tap TrashButton \n until PromptView \n tap YesButton \n" + steps(7, kPastLastStep)));
    expectTutorialOver();
}

TEST_F(Newcomer, WhoseDishGotDoneBeforeTheStepWasStoredCanServeIt)
{
    ASSERT_TRUE(earlierRun(kAgeGate + steps(kFirstStep, 6) + "background \n skip 100"));
    // Puts the stored step back to 5, the one that starts the dish, although the saved stove
    // already has it done.
    beforeLaunch = [] { Settings::get().setInt(settingsKey::kTutorialStep, 5); };
    ASSERT_TRUE(play("until Prepare \n wait 1 \n tap PrepareButton \n wait 2 \n tap ServeButton \n until Delicious"));
}

TEST_F(Newcomer, WithoutAStoveIsLetGo)
{
    ASSERT_TRUE(play(kAgeGate + std::string("until TutorialView \n wait 1")));
    // The stove goes while the text is still up, so the next step finds nothing to point at.
    world().removeObject(&stove());
    ASSERT_TRUE(play("tap TutorialNextButton \n wait 1"));
    expectTutorialOver();
}

TEST_F(Newcomer, InAStepWithoutATextIsLetGo)
{
    beforeLaunch = [] { Settings::get().setInt(settingsKey::kTutorialStep, kPastLastStep); };
    ASSERT_TRUE(play(kAgeGate + std::string("wait 1")));
    expectTutorialOver();
}

TEST_F(Newcomer, LeavesNoLockOrTintToTheNextScene)
{
    ASSERT_TRUE(play(kAgeGate + steps(kFirstStep, 5)));
    // Stored as completed in the middle of step 5, so the next scene starts without a tutorial
    // that could clear up after the old one.
    Settings::get().setBool(settingsKey::kTutorialCompleted, true);
    ASSERT_TRUE(play("background \n skip 30 \n foreground \n until UpdateScene \n until GameScene \n wait 0.5"));
    expectTutorialOver();
    ASSERT_TRUE(play("tap-tile 2 0 \n expect buttons EditButton"));
    // The menu is a shared instance used by both scenes, so a tint left on it would show here.
    EXPECT_EQ(ContextMenu::Instance().displayedColor(), kWhite);
}

} // namespace
} // namespace simmer::test
