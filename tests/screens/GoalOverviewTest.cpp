/*
 * Opens the dialog of a goal and checks where its rows lead, what skipping a requirement costs and
 * whether texts and pictures fit. The fixture adds a goal with a fresh ID, opens it and keeps a
 * weak reference, so a closed dialog shows as a null `view`. Skips and finished goals act on the
 * shared player, where the tests read the gems and lookForFinishedGoals() to see the effect.
 */
#include "engine/Settings.h"
#include "model/Utility.h"
#include "screens/GameSceneLink.h"
#include "screens/restaurant/goals/GoalOverviewView.h"
#include "screens/restaurant/goals/GoalOverviewViewItem.h"
#include "support/DialogTable.h"
#include "ui/GoalRewards.h"

#include <fmt/format.h>

namespace simmer::test {
namespace {

using namespace testing;
using enum GoalRequirementType;

constexpr std::uint32_t kRedDoor = 601;

// Takes the place of the game scene and writes down a request for build mode as text, for example
// "tab 6 object 301 strip".
struct LinkedScene : Scene, GameSceneLink {
    void visitPlayer(std::uint32_t) override {}
    void showDesignView(DesignTab tab, std::uint32_t objectID, bool full) override
    {
        buildMode = fmt::format("tab {} object {} {}", static_cast<int>(tab), objectID, full ? "full" : "strip");
    }
    std::string buildMode;
};

class GoalOverviewTest : public GameTest {
protected:
    GoalOverviewTest() { Settings::get().setInt("PlayerAge", 30); }

    Weak<GoalOverviewView> openGoal(std::vector<GoalRequirement> requirements)
    {
        // Counting up first gives goals added in a loop different IDs, from 901 on, and leaves
        // `goalID` naming the latest.
        return open(GoalOverviewView::create(addGoal(++goalID, std::move(requirements)), false));
    }

    /// What a tap on the row of such a requirement leads to.
    std::string tapRow(GoalRequirementType type, std::uint32_t requiredID)
    {
        const auto game = make<LinkedScene>();
        Stage::get().replaceScene(game);
        step();
        openGoal({{type, requiredID, 5000, 0, "Row"}});
        tap("Row");
        wait(0.5);
        // An open dialog wins over the build mode text. An empty result means that the goal dialog
        // has closed and nothing was opened in its place.
        const auto dialogs = shownNodes<BaseView>();
        return dialogs.empty() ? game->buildMode : drive::className(*dialogs.front());
    }

    std::uint32_t goalID = 900;
};

TEST_F(GoalOverviewTest, EachRowLeadsToWhereItIsFulfilled)
{
    // An ID the catalogue lacks, such as 99999, still opens build mode for an owned item, but in
    // full and with object 0; for a dish it leads nowhere. A type without a place to go, here
    // ClientServed, leaves the goal dialog open.
    const std::tuple<GoalRequirementType, std::uint32_t, const char*> cases[] = {
        {DishServed, kBaconAndEggs, "ErrorView"},
        {DishServed, 99999, ""},
        {ItemPurchased, id::kStove, "tab 6 object 301 strip"},
        {ItemOwned, kRedDoor, "tab 0 object 601 strip"},
        {ItemOwned, 99999, "tab 0 object 0 full"},
        {KindPurchased, 5, "tab 2 object 0 full"},
        {KindOwned, 77, "tab 0 object 0 full"},
        {FriendAdded, 0, "InviteView"},
        {NameChanged, 0, "ProfileView"},
        {AppRated, 0, "RateUsView"},
        {RestaurantSize, 4, "tab 8 object 0 strip"},
        {ClientServed, 0, "GoalOverviewView"},
    };
    for (const auto& [type, requiredID, expected] : cases)
        EXPECT_EQ(tapRow(type, requiredID), expected) << static_cast<int>(type) << " " << requiredID;

    Settings::get().setInt("PlayerAge", 9);
    // The rows above may have had the age read already, so it must be forgotten for the 9 to
    // count. A child is not led to InviteView.
    Utility::ForgetUserAge();
    EXPECT_EQ(tapRow(FriendAdded, 0), "");
}

TEST_F(GoalOverviewTest, AnInstallLinkIsOpenedAndRemembered)
{
    InstallLinks links;
    links["test"].link = "https://example.com/app";
    openGoal({GoalRequirement(AppInstalled, 0, 1, 0, "Row", "", links)});
    tap("InstallButton");
    EXPECT_EQ(Settings::get().getString("InstallRequirement"), "https://example.com/app");
    EXPECT_THAT(host.callsTo("Platform.openURL"), SizeIs(1));
}

TEST_F(GoalOverviewTest, SkippingCostsGemsAndTheLastSkipClosesTheDialog)
{
    // Amounts are cut, not rounded: 2'500'000 reads 2M and 999'999 reads 999K. The two costs must
    // differ, as the skip buttons are found by their price.
    const auto view = openGoal({{CoinsEarned, 0, 2'500'000, 7}, {ClientServed, 0, 999'999, 4}});
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"0/2M", "0/999K"}));
    // 10 gems less 4 leave 6, one too few for the other skip.
    tap("4");
    EXPECT_EQ(player().getGems(), 6);
    EXPECT_FALSE(find("0/999K"));
    tap("7");
    EXPECT_THAT(visibleTexts(), Contains("Sorry, you do not have enough gems!"));
    shownNodes<BaseView>().back()->hide();
    wait(0.5);

    player().setGems(7);
    tap("7");
    wait(0.5);
    EXPECT_FALSE(view);
    EXPECT_EQ(player().getGems(), 0);
    EXPECT_THAT(player().goals.lookForFinishedGoals(), Contains(goalID));
}

TEST_F(GoalOverviewTest, WhatWasFinishedMeanwhileIsNotChargedFor)
{
    const auto view = openGoal({{ClientServed, 0, 1, 4}});
    player().goals.clientServed();
    // This call takes the goal as finished. The skip after it must neither cost gems nor make the
    // goal count as finished a second time.
    player().goals.lookForFinishedGoals();
    tap("SkipButton");
    wait(0.5);
    EXPECT_FALSE(view);
    EXPECT_EQ(player().getGems(), 10);
    EXPECT_THAT(player().goals.lookForFinishedGoals(), IsEmpty());
}

TEST_F(GoalOverviewTest, ARewardOfAnUnknownTypeIsNotShown)
{
    open(GoalOverviewView::create(addGoal(900, {}, {{GoalRewardType{9}, 77}, {GoalRewardType::Gems, 3}}), false));
    EXPECT_TRUE(find("+ 3"));
    EXPECT_FALSE(find("+ 77"));
}

TEST_F(GoalOverviewTest, EveryPackagedGoalFitsItsBoxes)
{
    const auto goals = GoalsDB::sharedDB().getGoals();
    ASSERT_THAT(goals, Not(IsEmpty()));
    for (const GoalHandle& goal : goals) {
        runEmptyScene();
        open(GoalOverviewView::create(goal, false));
        saveScreenshot(fmt::format("Goal{:02}", goal->getGoalID()));
        for (const Label* label : shownNodes<Label>())
            EXPECT_EQ(label->lineCount(), 1) << label->text();
        // The parent of the first reward's text holds the rewards, and a negative x would mean
        // that they stick out on the left. front() needs a goal with at least one reward.
        const Node* rewards = find(rewardText(goal->getRewards().front()))->parent();
        EXPECT_GE(rewards->position().x, 0) << goal->getName();
    }
    EXPECT_THAT(assets::missing(), IsEmpty());
}

TEST_F(GoalOverviewTest, TheWaitressKeepsClearOfTheDialogOnEveryScreen)
{
    for (const Size screen : {Size{1024, 768}, Size{1280, 720}, Size{2048, 1536}}) {
        SCOPED_TRACE(screen.width);
        // The art for this screen size has to be in use before the scene and the dialog are built
        // from it.
        usePackagedArt(screen);
        runEmptyScene();
        const auto view = open(GoalOverviewView::create(GoalsDB::sharedDB().findDescriptor(1), true));
        ASSERT_TRUE(view);
        const Node* waitress = find("Waitress");
        ASSERT_TRUE(waitress);
        EXPECT_EQ(waitress->toWorld({}), (Vec2{0, 0}));
        const Node* dialog = find("PopupBackground");
        ASSERT_TRUE(dialog);
        EXPECT_LT(waitress->toWorld({waitress->width(), 0}).x, dialog->toWorld({}).x);
        BaseView::clearTemporaryViews();
    }
}

Ref<BaseView> firstGoal(GameTest&)
{
    return GoalOverviewView::create(GoalsDB::sharedDB().findDescriptor(1), true);
}

Ref<BaseView> longGoal(GameTest&)
{
    const auto goal =
        addGoal(900,
                {{ItemOwned, id::kStove, 2, 0, "Own 2 stoves", "Find them in build mode."},
                 {LevelReached, 0, 1, 0, "Reach level 1", "That was quick."},
                 {NameChanged, 0, 1, 0, "Name the place", "Something tasty."}},
                {{GoalRewardType::Object, id::kChair}, {GoalRewardType::Object, 99999}, {GoalRewardType::Gems, 3}});
    goal->setName("A Goal With a Rather Long Name");
    return GoalOverviewView::create(goal, false);
}

} // namespace

SIMMER_DIALOG_TABLE(Goals, {"FirstGoal", firstGoal}, {"LongGoal", longGoal});

} // namespace simmer::test
