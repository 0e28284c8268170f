/*
 * Checks the catalogue tables by merging small messages into them, as from the cache or the
 * server, and then asking for lists, names and prices. Merging updates entries in place, and its
 * source decides whether an entry counts as new. The tables are shared, so each test starts from
 * the small catalogue that the fixture loads. The last tests turn to rules about the device: the
 * player's age and the size of the screen.
 */
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "model/ModelTest.h"
#include "model/Utility.h"
#include "model/catalogue/CatalogueMessages.h"
#include "model/catalogue/CollectiblesDB.h"
#include "model/catalogue/GameParametersDB.h"
#include "model/catalogue/LevelsManager.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/SettingsKeys.h"

namespace simmer::test {
namespace {

using catalogue::merge;
using catalogue::Source;
using Tables = ModelTest;
using DeviceRules = ModelTest;

// Keeps the order of the entries, which the tests compare as well. Goals name their id
// differently, and the requires test picks the right getter at compile time.
std::vector<std::uint32_t> idsOf(const auto& entries)
{
    std::vector<std::uint32_t> ids;
    for (const auto& entry : entries) {
        if constexpr (requires { entry->getGoalID(); })
            ids.push_back(entry->getGoalID());
        else
            ids.push_back(entry->getID());
    }
    return ids;
}

TEST_F(Tables, ListsObjectsByIdAndKeepsThemInPlace)
{
    ObjectsDB& objects = ObjectsDB::sharedDB();
    // Taken before the merge on purpose: the pointer must still be good afterwards and show the
    // new name and price.
    const ObjectDescriptor* table = objects.findDescriptor(id::kTable);
    merge(ObjectsMessage{{{.entryID = 30, .objectClass = 1, .unlockLevel = 7},
                          {.entryID = 10, .objectClass = 1, .unlockLevel = 7, .hidden = true},
                          {.entryID = 20, .objectClass = 1, .unlockLevel = 8},
                          {.entryID = id::kTable, .objectClass = 2, .name = "Stool", .priceType = 2, .price = 100000}}},
          Source::Cache);

    // The built-in table stays in this list although the message gives it class 2. The hidden
    // entry 10 is listed by class, but not by level below.
    EXPECT_THAT(idsOf(objects.objectsForClass(ObjectClass::Table)), ElementsAre(10, 20, 30, id::kTable));
    EXPECT_THAT(idsOf(objects.objectsForLevel(7)), ElementsAre(30));
    EXPECT_THAT(objects.objectsForClass(ObjectClass{99}), IsEmpty());
    EXPECT_EQ(objects.findDescriptor(40), nullptr);
    EXPECT_EQ(table->getName(), "Stool");
    EXPECT_EQ(table->getPriceValue(), 100000u);
    EXPECT_EQ(table->getLocalSkinImage(RotationAngle::MinusX), "object_pine_table_4.png")
        << "an empty list changes nothing";
}

// A list of five is refused as a whole, so a, c and d stay. Angle 5 lies outside the four places
// and is ignored, and angle 0 reads as an empty name. A crop frame of two values changes the first
// two and leaves the others at zero.
TEST_F(Tables, PictureListsKeepTheirLength)
{
    ObjectDescriptor object;
    object.setLocalSkinImages({"a", "b", "c", "d"});
    object.setLocalSkinImages({"1", "2", "3", "4", "5"});
    object.setLocalSkinImage("x", RotationAngle{5});
    object.setLocalSkinImage("y", RotationAngle::PlusX);
    object.setCropFrame({5, 6});

    EXPECT_THAT(object.getLocalSkinImages(), ElementsAre("a", "y", "c", "d"));
    EXPECT_THAT(object.getCropFrame(), ElementsAre(5, 6, 0, 0));
    EXPECT_EQ(object.getLocalSkinImage(RotationAngle{0}), "");
    EXPECT_EQ(DishesDB::sharedDB().findDescriptor(id::kEggs)->getLocalDishImage(DishStage{10}), "");
}

// Entry 50 was already visible from the cache, so the server's copy is no news. Entry 51 is first
// seen from the server, and 52 was hidden until the server showed it, so both are new. Entry 53 is
// hidden again by the server and drops out.
TEST_F(Tables, OnlyWhatTheServerMakesVisibleIsNew)
{
    const auto mergeBoth = [](std::uint32_t id, bool hidden, Source source) {
        merge(ObjectsMessage{{{.entryID = id, .hidden = hidden}}}, source);
        merge(DishesMessage{{{.entryID = id, .hidden = hidden}}}, source);
    };
    mergeBoth(50, false, Source::Cache);
    mergeBoth(50, false, Source::Server);
    mergeBoth(51, false, Source::Server);
    mergeBoth(52, true, Source::Cache);
    mergeBoth(52, false, Source::Server);
    mergeBoth(53, false, Source::Server);
    mergeBoth(53, true, Source::Server);

    EXPECT_THAT(idsOf(ObjectsDB::sharedDB().objectsNewlyAdded()), ElementsAre(51, 52));
    EXPECT_THAT(idsOf(DishesDB::sharedDB().dishesNewlyAdded()), ElementsAre(51, 52));
    EXPECT_FALSE(merge(GetObjectsMessage{}, Source::Server));
}

// Prices are matched to rows by position, so steps[7] lands on the eighth and last row. The
// message has nine prices, and the ninth must not add a row.
TEST_F(Tables, ExpansionPricesGoToTheBuiltInRows)
{
    ExpandPricesMessage prices{std::vector<ExpandPrice>(9, {500, 3})};
    prices.steps[7] = {9000, 40};
    merge(prices, Source::Server);

    const auto rows = ObjectsDB::sharedDB().objectsForClass(ObjectClass::Expansion);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[7]->getName(), "Expand to 23x25");
    EXPECT_EQ(rows[7]->getPriceValue(), 9000u);
    EXPECT_EQ(rows[7]->getUnlockLevel(), 40u);
    EXPECT_TRUE(rows[7]->isHidden());
}

// At level 5, dish 12 leads with 30 seconds; 13 and 11 both take 60, so the cheaper 13 goes first.
// Dishes 15 and 14 are still locked and come last, with 15 ahead although 14 takes only one
// second. The hidden 16 is left out.
TEST_F(Tables, CookbookPutsQuickAndCheapFirstAndLockedLast)
{
    const auto dish = [](std::uint32_t id, std::uint32_t seconds, std::uint32_t price, std::uint8_t level,
                         bool hidden = false) {
        return DishMessage{.entryID = id,
                           .appliance = 6,
                           .cookingPrice = price,
                           .cookingTime = seconds,
                           .unlockLevel = level,
                           .hidden = hidden};
    };
    merge(DishesMessage{{dish(11, 60, 10, 1), dish(12, 30, 50, 5), dish(13, 60, 5, 2), dish(14, 1, 1, 9),
                         dish(15, 99, 1, 6), dish(16, 1, 1, 5, true)}},
          Source::Cache);
    DishesDB& dishes = DishesDB::sharedDB();
    // The order depends on the locked flags, so they have to be brought up to date before the list
    // is asked for.
    dishes.updateLockedFlag(5);

    EXPECT_THAT(idsOf(dishes.dishesForAppliance(ApplianceClass::Kind6)), ElementsAre(12, 13, 11, 15, 14));
    EXPECT_THAT(idsOf(dishes.dishesForLevel(5)), ElementsAre(12));
}

// At level 4 with nothing finished, only 3 and 7 are on offer: 1 wants level 5, 2 waits for goal
// 7, and 4 is kept from a player whose age is not known. A second later goal 3 has run out, as the
// expiration moment itself no longer counts. Level 5, age 13 and the finished goal 7 then open 1,
// 4 and 2.
TEST_F(Tables, OffersGoalsByLevelPrerequisiteClockAndAge)
{
    addGoal(1, {})->setUnlockLevel(5);
    addGoal(2, {})->setUnlockGoal(7);
    addGoal(3, {})->setExpirationDate(kNow + 1);
    addGoal(4, {})->setHidden(GoalHidden::FromChildren);
    addGoal(5, {})->setHidden(GoalHidden::Always);
    addGoal(7, {});
    EXPECT_THAT(idsOf(GoalsDB::sharedDB().getCurrentGoals(4, {})), ElementsAre(3, 7));

    deviceClock::advance(1);
    Settings::get().setInt(settingsKey::kPlayerAge, 13);
    EXPECT_THAT(idsOf(GoalsDB::sharedDB().getCurrentGoals(5, {7})), ElementsAre(1, 2, 4));
}

// Type 18 is dropped, and the indices are given out after that, so the third requirement of the
// message gets index 1. The amounts 3 and 5 both become 1 for these types. Goal 41 is left without
// any requirement and is hidden for good, since nothing could finish it.
TEST_F(Tables, GoalsTakeOnlyRequirementsTheGameKnows)
{
    merge(GoalsMessage{{{.entryID = 40,
                         .requirements = {{.type = 18},
                                          {.type = 11, .amount = 3},
                                          {.type = 7, .amount = 5, .links = {{"test", {"store:x", "x"}}}}}},
                        {.entryID = 41, .requirements = {{.type = 0}}}}},
          Source::Cache);

    const GoalHandle goal = GoalsDB::sharedDB().findDescriptor(40);
    // The new id has to reach the requirements too, as the check for 42 below shows.
    goal->setGoalID(42);
    ASSERT_EQ(goal->getRequirements().size(), 2u);
    const GoalRequirement& install = goal->getRequirements()[1];
    EXPECT_EQ(goal->getRequirements()[0].getRequiredAmount(), 1u);
    EXPECT_EQ(install.getRequiredAmount(), 1u);
    EXPECT_EQ(install.getGoalID(), 42u);
    EXPECT_EQ(install.getRequirementIndex(), 1u);
    EXPECT_EQ(install.getInstallURL("test"), "store:x");
    EXPECT_EQ(install.getInstallURL("other"), "");
    EXPECT_EQ(GoalsDB::sharedDB().findDescriptor(41)->getHidden(), GoalHidden::Always);
    EXPECT_EQ(GoalRequirement::FromInt(-1), GoalRequirementType::None);
}

// The id 65537 is 0x10001, so its low 16 bits give 1. The bar runs from one tier to the next: 75
// lies between 50 and 100, so it shows (75 - 50) / (100 - 50) = 0.5, with 25 still missing.
TEST_F(Tables, BadgeTellsItsTierAndWhatIsMissing)
{
    merge(
        AchievementsMessage{{{.entryID = 65537, .goalType = 15, .bronzeGoal = 10, .silverGoal = 50, .goldGoal = 100}}},
        Source::Cache);
    const BadgeHandle badge = BadgesDB::sharedDB().findDescriptor(1);
    ASSERT_TRUE(badge) << "filed under the low half of its id";

    const std::tuple<std::uint32_t, std::string, float, std::string> cases[] = {
        {4, "Empty", 0.4f, "Buy 6 more floor tiles to earn the bronze badge."},
        {10, "Bronze", 0, "Buy 40 more floor tiles to earn the silver badge."},
        {75, "Silver", 0.5f, "Buy 25 more floor tiles to earn the gold badge."},
        {100, "Gold", 1, "You've earned the gold badge!"},
    };
    for (const auto& [progress, tier, bar, text] : cases) {
        EXPECT_EQ(badge->getBadgeIcon(progress), "Interface/BadgesScreen/BadgesScreen" + tier + "Badge.png");
        EXPECT_FLOAT_EQ(badge->getNextGoalProgress(progress), bar);
        EXPECT_EQ(badge->getDescription(progress), text);
    }
    // Types just outside the known range give an empty text.
    for (const std::uint32_t type : {0, 16}) {
        badge->setGoalType(BadgeGoalType{type});
        EXPECT_EQ(badge->getDescription(0), "");
    }
}

// The class decides which table the id is looked up in, so a radio given as a dish has no name or
// icon, yet its amount is still told in plates. The plural starts at 2, so zero reads as "0 item".
// An unknown class leaves everything empty.
TEST_F(Tables, GiftDescribesWhatItCarries)
{
    const std::tuple<GiftClass, std::uint32_t, std::uint32_t, std::string, std::string, std::size_t, std::string>
        cases[] = {
            {GiftClass::Dish, id::kStew, 1, "Stew", "dish_stew_9.png", 0, "1 plate"},
            {GiftClass::Dish, id::kRadio, 2, "", "", 0, "2 plates"},
            {GiftClass::Object, id::kRadio, 0, "Radio", "object_radio_1.png", 4, "0 item"},
            {GiftClass::Object, id::kStew, 2, "", "", 0, "2 items"},
            {GiftClass{3}, id::kStew, 2, "", "", 0, ""},
        };
    for (const auto& [giftClass, item, amount, name, icon, rectValues, amountText] : cases) {
        const GiftDescriptor gift(1, giftClass, item, amount, false, false);
        EXPECT_EQ(gift.getName(), name);
        EXPECT_EQ(gift.getIcon(), icon);
        EXPECT_EQ(gift.getIconRect().size(), rectValues);
        EXPECT_EQ(gift.getAmountString(), amountText);
    }
}

// A value marked F is stored times 100000, so 250000 is 2.5, and asking for it as an integer gives
// 2. 16777217 is 2^24 + 1, the first whole number a float cannot hold, so integers must not pass
// through one. After the second message "big" is gone, and the caller's default of 30 comes back.
TEST_F(Tables, ParametersAreExactAndReplacedAsAWhole)
{
    const GameParametersDB& parameters = GameParametersDB::sharedDB();
    merge(GameBalanceMessage{{{"rate", {'F', 250000}}, {"big", {'I', 16777217}}}}, Source::Server);
    EXPECT_EQ(parameters.getParameter("rate", 0), 2.5f);
    EXPECT_EQ(parameters.getIntParameter("rate", 0), 2);
    EXPECT_EQ(parameters.getIntParameter("big", 0), 16777217);

    merge(GameBalanceMessage{{{"small", {'I', 3}}}}, Source::Server);
    EXPECT_EQ(parameters.getParameter("small", 0), 3.0f);
    EXPECT_EQ(parameters.getIntParameter("big", 30), 30);
}

// Past the last level the experience needed is a huge number instead of zero, since zero would let
// a player rise at once.
TEST_F(Tables, LevelsOutsideTheTablesAreDefined)
{
    EXPECT_EQ(LevelsManager::sharedManager().getExperienceForLevel(0), 0u);
    EXPECT_EQ(LevelsManager::sharedManager().getExperienceForLevel(10), 900u);
    EXPECT_EQ(LevelsManager::sharedManager().getExperienceForLevel(11), 2100000000u);
    EXPECT_EQ(DishExpLevelsDB::sharedDB().getLevelRewardCoins(2), 1000u);
    EXPECT_EQ(DishExpLevelsDB::sharedDB().getLevelRewardStars(4), 0u);
    EXPECT_EQ(DishExpLevelsDB::sharedDB().getLevelExperience(4), UINT32_MAX);
}

// No age counts as under 13. Once 13 has been given and read, a later 12 does not take it back;
// only forgetting the age does.
TEST_F(DeviceRules, FirstAgeGivenHoldsUntilItIsForgotten)
{
    EXPECT_TRUE(Utility::IsUserUnder13());
    EXPECT_TRUE(player.isUnder13());

    Settings::get().setInt(settingsKey::kPlayerAge, 13);
    EXPECT_FALSE(Utility::IsUserUnder13());
    EXPECT_FALSE(player.isUnder13());

    Settings::get().setInt(settingsKey::kPlayerAge, 12);
    EXPECT_FALSE(Utility::IsUserUnder13());
    EXPECT_FALSE(player.isUnder13());

    Utility::ForgetUserAge();
    EXPECT_TRUE(Utility::IsUserUnder13());
    EXPECT_TRUE(useNewPlayer().isUnder13());
}

// A stage of 10 by 10 pixels has no real size yet, so the phone answer given for it must not be
// kept. At 1920 by 1080 the diagonal is about 2203 pixels, which at 320 dpi makes 6.884 inches.
// That result then stays, although 480 dpi would make it about 4.6.
TEST_F(DeviceRules, ScreenIsMeasuredOnceItHasASize)
{
    Stage::get().setPixelSize({10, 10});
    Stage::get().setDpi(320);
    EXPECT_TRUE(Utility::IsPhoneSizeDevice());
    // Drops the lines so far, so that the last check proves a single measurement from here on.
    log.take();

    Stage::get().setPixelSize({1920, 1080});
    EXPECT_FALSE(Utility::IsPhoneSizeDevice());
    Stage::get().setDpi(480);
    EXPECT_FALSE(Utility::IsPhoneSizeDevice());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("Screen size: 6.884")));
}

} // namespace
} // namespace simmer::test
