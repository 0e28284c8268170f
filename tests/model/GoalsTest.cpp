/*
 * Checks how player actions turn into goal progress, and when a goal is handed out as finished.
 * Actions reach the goals through GoalsManager or through the player, and lookForFinishedGoals
 * then returns each finished goal once and opens those that waited for it. Errands outside the
 * game, such as installing or rating an app, are remembered in the settings until the player comes
 * back. The server's copy and the saved section can replace the progress held here.
 */
#include "engine/Settings.h"
#include "model/ModelTest.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/ProgressMessages.h"

namespace simmer::test {
namespace {

using Type = GoalRequirementType;

// Requirements about a kind of object carry the kind in the field that otherwise holds an item's
// id.
constexpr auto kAppliances = static_cast<std::uint32_t>(ObjectKind::Appliances);
// The entry under "test" is the one that counts here; the other must never finish a requirement.
const InstallLinks kLinks{{"other", {"store:theirs", "their.app"}}, {"test", {"store:ours", "our.app"}}};

struct Goals : ModelTest {
    GoalsManager& goals = player.goals;
    Settings& settings = Settings::get();

    // Stores the link as if the player had just been sent to the store, then asks whether the
    // errand is done.
    bool comeBackFromStore(const std::string& link)
    {
        settings.setString(settingsKey::kInstallRequirement, link);
        return goals.isInstallAppRequirementFinished();
    }

    bool comeBackFromRating()
    {
        settings.setString(settingsKey::kRateUsRequirement, "Scheduled");
        return goals.isRateUsAppRequirementFinished();
    }
};

// All the goals are on offer from the start, so an action that counted for the wrong type would finish one too many.
TEST_F(Goals, EveryRequirementTypeFinishesByItsOwnActionAlone)
{
    // After almost the requirement must still be open, and after finish it must be met. Where it
    // can be, almost is a near miss, such as the wrong dish, a door among the appliances, or 99 of
    // 100 coins.
    struct Case {
        GoalRequirement requirement;
        std::function<void()> almost;
        std::function<void()> finish;
    };
    // For types where the same action simply has to happen twice.
    const auto twice = [](Type type, std::uint32_t id, std::function<void()> action) {
        return Case{{type, id, 2}, action, action};
    };
    // With every app reported as installed, only the stored link can tell the two install errands
    // apart.
    host.answer("Platform.IsAppInstalled", true);
    const Case cases[] = {
        {{Type::DishServed, id::kEggs, 1}, [&] { goals.dishServed(id::kStew); }, [&] { goals.dishServed(id::kEggs); }},
        {{Type::ItemPurchased, id::kChair, 1},
         [&] { goals.itemPurchased(id::kTable); },
         [&] { goals.itemPurchased(id::kChair); }},
        {{Type::ItemOwned, id::kRadio, 2},
         [&] { player.storeItem(id::kRadio), player.storeItem(id::kTrophy); },
         [&] { place(player, id::kRadio, 0, 0); }},
        {{Type::FriendAdded, 0, 3}, [&] { goals.friendAdded(2); }, [&] { goals.friendAdded(1); }},
        {{Type::KindPurchased, kAppliances, 2},
         [&] { goals.itemPurchased(id::kStove), goals.itemPurchased(id::kDoor); },
         [&] { goals.itemPurchased(id::kOven); }},
        {{Type::KindOwned, kAppliances, 2},
         [&] { place(player, id::kStove, 1, 0); },
         [&] { player.storeItem(id::kOven); }},
        {{Type::AppInstalled, 0, 5, 0, "", "", kLinks},
         [&] { comeBackFromStore("store:theirs"); },
         [&] { comeBackFromStore("store:ours"); }},
        twice(Type::ClientServed, 99, [&] { goals.clientServed(); }),
        twice(Type::UserRegistered, 0, [&] { goals.userRegistered(); }),
        twice(Type::NameChanged, 0, [&] { goals.nameChanged(); }),
        {{Type::AppRated, 0, 1}, [&] { goals.isRateUsAppRequirementFinished(); }, [&] { comeBackFromRating(); }},
        twice(Type::LevelReached, 0, [&] { player.addExperience(50); }),
        {{Type::CoinsEarned, 0, 100},
         [&] { player.addCoins(99, true), player.addGems(1, true); },
         [&] { player.addCoins(1, false); }},
        {{Type::RestaurantSize, 4, 1},
         [&] { player.setRestaurantSize(9, 11); },
         [&] { player.setRestaurantSize(11, 13); }},
        twice(Type::TipsGiven, 0, [&] { goals.giveTips(); }),
        twice(Type::TipsCollected, 0, [&] { goals.tipsCollected(); }),
        twice(Type::GiftSent, 0, [&] { goals.giftSended(); }),
    };
    // The type's number serves as the goal's id, so a failure names the type.
    const auto goalOf = [](const Case& each) { return static_cast<std::uint32_t>(each.requirement.getGoalType()); };
    for (const Case& each : cases)
        addGoal(goalOf(each), {each.requirement});

    for (const Case& each : cases) {
        each.almost();
        EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty()) << goalOf(each);
    }
    // Each look must return the one goal just finished; goals from earlier rounds were handed out
    // then and must not come again.
    for (const Case& each : cases) {
        each.finish();
        EXPECT_THAT(goals.lookForFinishedGoals(), ElementsAre(goalOf(each)));
    }
    EXPECT_EQ(goals.getFinishedGoals().size(), 17u);
}

// Goal 2 waits for goal 1 and has no progress until then. The client served before it opened does
// not count for it, so it starts at 0.
TEST_F(Goals, NeedsEveryRequirementAndThenOpensTheNextGoal)
{
    addGoal(1, {{Type::ClientServed, 0, 1}, {Type::LevelReached, 0, 5}});
    addGoal(2, {{Type::ClientServed, 0, 1}})->setUnlockGoal(1);
    goals.clientServed();
    EXPECT_THAT(goals.getProgressForGoal(1), ElementsAre(1, 1));
    EXPECT_THAT(goals.getProgressForGoal(2), IsEmpty());
    EXPECT_FALSE(goals.isGoalFinished(1));

    // Goal 1 has no requirement with index 2, and there is no goal 3, so the first two calls must
    // change nothing.
    goals.skipRequirement(1, 2);
    goals.skipRequirement(3, 0);
    goals.skipRequirement(1, 1);
    EXPECT_TRUE(goals.isGoalFinished(1));
    EXPECT_THAT(goals.lookForFinishedGoals(), ElementsAre(1));
    EXPECT_THAT(goals.getProgressForGoal(2), ElementsAre(0));
}

TEST_F(Goals, FinishedGoalPaysOnceUnlessItIsReset)
{
    addGoal(1, {{Type::ClientServed, 0, 1}});
    goals.clientServed();
    ASSERT_THAT(goals.lookForFinishedGoals(), ElementsAre(1));

    // The goal is already paid, so skipping its requirement must not start it anew.
    goals.skipRequirement(1, 0);
    EXPECT_THAT(goals.getProgressForGoal(1), IsEmpty());
    EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty());

    // Listed as finished, and with its requirement met as well.
    DataBuffer section;
    for (const std::uint32_t value : {1, 1, 1, 1, 1, 1})
        section.writeInt(value);
    section.reset();
    goals.parse(section);
    EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty());

    // A reset takes the goal off the finished list and clears its progress too, so it needs a new
    // client before it can pay again.
    goals.resetGoalProgress(1);
    EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty());
    goals.clientServed();
    EXPECT_THAT(goals.lookForFinishedGoals(), ElementsAre(1));
}

// The chair is taken away again, but its progress stays at 1. Registration follows the signed-in
// setting, so it reads 1 and not the 3 added. Coins stop at the largest value, where one more
// would otherwise wrap round to 0.
TEST_F(Goals, ProgressFromTheProfileNeverFallsButRegistrationIsSet)
{
    addGoal(1, {{Type::ItemOwned, id::kChair, 5},
                {Type::UserRegistered, 0, 1},
                {Type::RestaurantSize, 2, 1},
                {Type::CoinsEarned, 0, 1}});
    player.storeItem(id::kChair);
    goals.increaseProgressBy(Type::UserRegistered, 3);
    goals.coinsEarned(UINT32_MAX);
    goals.coinsEarned(1);
    player.takeStoredItem(id::kChair);
    player.setRestaurantSize(3, 3);
    settings.setBool(settingsKey::kSignedin, true);

    EXPECT_THAT(goals.getProgressForGoal(1), ElementsAre(1, 1, 0, UINT32_MAX));
}

TEST_F(Goals, ExpiredGoalStillFinishesButHiddenOnesWait)
{
    for (const std::uint32_t id : {1, 2, 3})
        addGoal(id, {{Type::ClientServed, 0, 2}});
    // All three goals get their first client while still on offer; expiry and hiding come in the
    // middle.
    goals.clientServed();
    GoalsDB::sharedDB().findDescriptor(1)->setExpirationDate(kNow);
    GoalsDB::sharedDB().findDescriptor(2)->setHidden(GoalHidden::FromChildren);
    GoalsDB::sharedDB().findDescriptor(3)->setHidden(GoalHidden::Always);
    goals.clientServed();
    settings.setInt(settingsKey::kPlayerAge, 12);
    EXPECT_THAT(goals.lookForFinishedGoals(), ElementsAre(1));

    // Goal 2 finishes without another client, so its progress was counted while it was hidden.
    // Goal 3 stays back at any age.
    settings.setInt(settingsKey::kPlayerAge, 13);
    EXPECT_THAT(goals.lookForFinishedGoals(), ElementsAre(2));
}

TEST_F(Goals, ErrandsCompleteOneRequirementAndClearTheirSetting)
{
    const GoalRequirement install(Type::AppInstalled, 0, 1, 0, "", "", kLinks);
    addGoal(1, {{Type::ClientServed, 0, 1}, {Type::AppRated, 0, 1}, install});
    addGoal(2, {{Type::AppRated, 0, 1}, install});

    // The app is not installed yet, so the errand fails, but the link has to stay in the settings:
    // the next call succeeds without storing it again.
    EXPECT_FALSE(comeBackFromStore("store:ours"));
    EXPECT_THAT(host.takeCalls(), Contains("Platform.IsAppInstalled(\"our.app\")"));
    host.answer("Platform.IsAppInstalled", true);
    EXPECT_TRUE(goals.isInstallAppRequirementFinished());
    EXPECT_TRUE(comeBackFromRating());

    // Both settings are cleared by their success, so one errand cannot be counted twice. Goal 2
    // has the same requirements and gets nothing.
    EXPECT_FALSE(goals.isInstallAppRequirementFinished());
    EXPECT_FALSE(goals.isRateUsAppRequirementFinished());
    EXPECT_TRUE(settings.getBool(settingsKey::kAppRatingDisabled));
    EXPECT_THAT(goals.getProgressForGoal(1), ElementsAre(0, 1, 1));
    EXPECT_THAT(goals.getProgressForGoal(2), ElementsAre(0, 0));
}

TEST_F(Goals, ServersCopyReplacesOurs)
{
    addGoal(1, {{Type::ClientServed, 0, 1}});
    addGoal(2, {{Type::ClientServed, 0, 9}, {Type::GiftSent, 0, 9}, {Type::AppRated, 0, 1}});
    goals.clientServed();
    settings.setString(settingsKey::kRateUsRequirement, "Scheduled");

    const ServerMessage finished = FinishedGoalsMessage{{1}};
    // Goal 2 has three requirements but gets one value, so the others must start at 0. Goal 77 is
    // not in the catalogue and should only leave a warning.
    const ServerMessage progress = GoalsProgressMessage{{{1, {1}}, {2, {4}}, {77, {1}}}};
    // Each callback also gets the other's reply and a null one, and has to leave the goals alone
    // for both.
    for (const ServerMessage* reply : {&finished, &progress, static_cast<const ServerMessage*>(nullptr)}) {
        goals.updateFinishedGoalsCallback(reply);
        goals.updateGoalsProgressCallback(reply);
    }
    goals.giftSended();

    EXPECT_THAT(goals.getProgressForGoal(1), IsEmpty());
    // The server's 4 replaces our 1, the gift came after the replies, and the last 1 is the rating
    // scheduled before them.
    EXPECT_THAT(goals.getProgressForGoal(2), ElementsAre(4, 1, 1));
    EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty());
    EXPECT_THAT(goals.lookForFinishedGoals(), IsEmpty());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("Warning: Goal Descriptor not found for goal: 77")));
}

} // namespace
} // namespace simmer::test
