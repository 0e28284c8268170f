/*
 * Supplies reward and trophy dialogs, in full and sparse states, to a shared dialog table. Each
 * builder first puts the settings, the player or the catalogue into the state its dialog should
 * show, then creates the dialog and returns it without showing it. The order matters because the
 * views are created from that state. Entries that need no preparation are lambdas in the table
 * itself.
 */
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "screens/restaurant/ManageView.h"
#include "screens/restaurant/rewards/AwayResultsView.h"
#include "screens/restaurant/rewards/BadgeEarnedView.h"
#include "screens/restaurant/rewards/DailyBonusView.h"
#include "screens/restaurant/rewards/DishLevelUpView.h"
#include "screens/restaurant/rewards/GoalFinishedView.h"
#include "screens/restaurant/rewards/LevelUpView.h"
#include "screens/restaurant/trophies/BadgesView.h"
#include "screens/restaurant/trophies/CollectiblesView.h"
#include "support/DialogTable.h"

namespace simmer::test {
namespace {

using enum GoalRewardType;

Ref<BaseView> levelUp(GameTest&)
{
    // An age of 30 is well over the limit of 13 from which a level or goal dialog offers sharing
    // in place of the plain next button.
    Settings::get().setInt(settingsKey::kPlayerAge, 30);
    return make<LevelUpView>(2);
}

Ref<BaseView> badgeEarned(GameTest&)
{
    return BadgeEarnedView::create(BadgesDB::sharedDB().findDescriptor(3), BadgeType::Gold);
}

Ref<BaseView> dishLevelUp(GameTest&)
{
    GameTest::player().cookingLevels.setDishExperience(kBaconAndEggs, 2, 15);
    return DishLevelUpView::create(DishesDB::sharedDB().findDescriptor(kBaconAndEggs));
}

Ref<BaseView> goalFinished(GameTest&)
{
    Settings::get().setInt(settingsKey::kPlayerAge, 30);
    const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(1);
    // One reward of each kind, four in all, which is also the most that the goal dialog draws at
    // once.
    goal->setRewards({{Coins, 15000}, {Gems, 3}, {Experience, 250}, {Object, id::kStove}});
    return GoalFinishedView::create(goal);
}

Ref<BaseView> badges(GameTest&)
{
    PlayerBadges& progress = GameTest::player().badges;
    progress.setProgressForType(BadgeGoalType::CoinsSpent, 30000);
    progress.setProgressForType(BadgeGoalType::GemsSpent, 300);
    progress.setProgressForType(BadgeGoalType::TablesAndChairsBought, 40);
    return BadgesView::create();
}

Ref<BaseView> noBadges(GameTest&)
{
    // Hiding the badges one by one, instead of emptying the catalogue, leaves the view with
    // entries that it must pass over.
    for (const BadgeHandle& badge : BadgesDB::sharedDB().getAllBadges(true))
        badge->setHidden(true);
    return BadgesView::create();
}

Ref<BaseView> collectibles(GameTest&)
{
    // Holding 12 of each item in the first set makes that set complete, so its card can be
    // collected.
    for (const CollectibleItem& item : CollectiblesDB::sharedDB().findDescriptor(1)->getItems())
        GameTest::player().collectibles.setCollectedAmountForItem(item.getID(), 12);
    return CollectiblesView::create();
}

Ref<BaseView> noCollectibles(GameTest&)
{
    for (const CollectibleHandle& collection : CollectiblesDB::sharedDB().getAllCollectibles(true))
        collection->setHidden(true);
    return CollectiblesView::create();
}

Ref<BaseView> manage(GameTest&)
{
    const auto view = ManageView::create("Stove");
    view->addItem("Finish cooking now", 3, {});
    // A price of 0 makes a free row, which carries no price label, between two rows that cost
    // gems. The long text also tries the width of a row.
    view->addItem("Throw the dish away and start a new one", 0, {});
    view->addItem("Freshen it up", 12, {});
    return view;
}

} // namespace

// Each entry pairs a name with a function that builds the dialog on demand, so the preparation for
// one entry runs when that entry is built and not when the table is declared.
SIMMER_DIALOG_TABLE(Rewards, {"LevelUp", levelUp}, {"LevelUpEmpty", [](GameTest&) { return make<LevelUpView>(200); }},
                    {"AwayResults", [](GameTest&) { return AwayResultsView::create(412, 128540); }},
                    {"BadgeEarned", badgeEarned}, {"DishLevelUp", dishLevelUp}, {"GoalFinished", goalFinished},
                    {"GoalFinishedPlain",
                     [](GameTest&) { return GoalFinishedView::create(GoalsDB::sharedDB().findDescriptor(2)); }},
                    {"Badges", badges}, {"BadgesEmpty", noBadges}, {"Collectibles", collectibles},
                    {"CollectiblesEmpty", noCollectibles},
                    {"DailyBonus", [](GameTest&) { return DailyBonusView::create(2); }}, {"Manage", manage},
                    {"ManageEmpty", [](GameTest&) { return ManageView::create("Stove"); }});

} // namespace simmer::test
