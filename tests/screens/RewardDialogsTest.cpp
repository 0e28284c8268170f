/*
 * Checks what reward dialogs show, what they pay and when they go. Most cases build a dialog from
 * chosen rewards, open and tap it, then compare the player's wealth, the texts in reading order
 * and the rewards in flight. Payment hangs on the dialog's end and not on its button: dropping one
 * unseen pays as well, and nothing pays twice. The later cases cover the trophy lists, the daily
 * bonus reels and the manage rows, which keep their own rules about progress, sets and draws.
 */
#include "DisplayFixture.h"
#include "base/BuildSettings.h"
#include "base/Random.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/GameCenter.h"
#include "screens/restaurant/ManageView.h"
#include "screens/restaurant/rewards/AwayResultsView.h"
#include "screens/restaurant/rewards/BadgeEarnedView.h"
#include "screens/restaurant/rewards/DailyBonusView.h"
#include "screens/restaurant/rewards/DishLevelUpView.h"
#include "screens/restaurant/rewards/GoalFinishedView.h"
#include "screens/restaurant/rewards/LevelUpView.h"
#include "screens/restaurant/trophies/BadgesView.h"
#include "screens/restaurant/trophies/CollectiblesView.h"
#include "simulation/objects/Counter.h"
#include "support/Sounds.h"
#include "ui/widgets/LevelUpViewItem.h"

namespace simmer::test {
namespace {

using namespace testing;
using enum GoalRewardType;

// An ID meant to match no catalogue entry. Rewards that carry it must still be handled: as a
// goal's object it is drawn and reaches the inventory.
constexpr std::uint32_t kUnknown = 987654;
/// Coins, gems and experience.
using Wealth = std::array<std::uint32_t, 3>;

class RewardDialogs : public DisplayFixture {
protected:
    // What a new player owns. The expected totals below start from it, so 1120 coins means 120
    // were paid.
    static constexpr Wealth kAtFirst{1000, 10, 0};

    static Wealth wealth() { return {player().getCoins(), player().getGems(), player().getExperience()}; }
    static std::size_t flights() { return shownNodes<RewardFlight>().size(); }

    // Builds the goal here instead of taking one from GoalsDB, so a test picks exact rewards and a
    // name without changing the shared catalogue.
    static Ref<GoalFinishedView> goalPaying(std::vector<GoalReward> rewards, const std::string& name = "Soup Day")
    {
        GoalDescriptor goal;
        goal.setName(name);
        goal.setRewards(std::move(rewards));
        return make<GoalFinishedView>(goal);
    }

    /// From the top down, and then from the left.
    static std::vector<std::string> textsIn(Node* node)
    {
        std::vector<Label*> labels;
        forEachDescendant(node, [&](Node& each) {
            if (auto* label = dynamic_cast<Label*>(&each))
                labels.push_back(label);
        });
        // Labels have different parents, so their positions are compared in world coordinates.
        // Rounding y puts labels of one row together despite small offsets: 100.2 and 99.8 both
        // become 100, and x then decides. The minus sign puts the higher row first.
        std::ranges::sort(labels, {}, [](const Label* label) {
            const Vec2 at = label->parent()->toWorld(label->position());
            return std::pair{-std::round(at.y), at.x};
        });
        std::vector<std::string> texts;
        for (const Label* label : labels)
            texts.push_back(label->text());
        return texts;
    }

    // Gives the first argument of the latest call, or an empty text if there was no call, so
    // comparing with "" checks that nothing was shared.
    std::string lastTextTo(const std::string& method) const
    {
        const auto calls = host.callsTo("FacebookSharing." + method);
        return calls.empty() ? "" : calls.back().argument<std::string>(0);
    }
};

TEST_F(RewardDialogs, ARewardIsPaidHoweverItsDialogIsDropped)
{
    // Each way ends a dialog without a tap on its buttons. The map also supplies the name that a
    // failed expectation prints.
    const std::map<std::string, std::function<void(BaseView&)>> ways{
        {"never shown", [](BaseView&) {}},
        {"shown on nothing", [](BaseView& view) { view.show(nullptr); }},
        {"destroyed", [](BaseView& view) { view.show(scene()), view.destroyView(); }},
        {"its scene replaced", [](BaseView& view) { view.show(scene()), startScene(); }},
        {"settled twice", [](BaseView& view) { view.show(scene()), BaseView::settleAll(), BaseView::clearQueue(); }},
    };
    for (const auto& [name, drop] : ways) {
        const std::uint32_t before = player().getCoins();
        // The only reference is a temporary that dies at the end of this statement, so a dialog
        // that was never shown is released here.
        drop(*goalPaying({{Coins, 70}}));
        step(2);
        EXPECT_EQ(player().getCoins(), before + 70) << name;
        EXPECT_EQ(flights(), 0U) << name;
        closeDialogs();
        // The second look at the coins catches a dialog that pays once when dropped and again when
        // the rest is closed.
        EXPECT_EQ(player().getCoins(), before + 70) << name;
    }
}

TEST_F(RewardDialogs, ARewardNeverGoesToAnotherProfile)
{
    const auto view = goalPaying({{Coins, 70}});
    // The player for whom the dialog was made is replaced while the dialog lives on. Ending it
    // later must not add the 70 coins to whoever is current by then.
    world().setPlayer(std::make_unique<Player>(DataBuffer(emptyRecord(3))));
    useNewPlayer(2);
    view->destroyView();
    EXPECT_EQ(wealth(), kAtFirst);
}

TEST_F(RewardDialogs, AGoalShowsFourKnownRewardsAndPaysThemAll)
{
    const auto view = open(goalPaying({{Coins, 100},
                                       {GoalRewardType{9}, 55},
                                       {Object, kUnknown},
                                       {Coins, 20},
                                       {Object, id::kStove},
                                       {Gems, 4},
                                       {Experience, 7}}));
    // Type 9 is skipped, so the four places go to 100 coins, the unknown object, 20 coins and the
    // stove. Objects show a count of 1. The gems and the experience find no place but are paid all
    // the same: 1000 + 120 coins, 10 + 4 gems and 7 experience.
    EXPECT_THAT(textsIn(view.get()), ElementsAre("Goal Achieved", "Soup Day", "100", "1", "20", "1"));

    // The spot is taken while the button is still there. Tapping it after closing shows that a
    // dialog which has already paid doesn't share as well.
    const Vec2 share = *drive::visibleCenter(*find("ShareButton"));
    tap("CloseButton");
    tap(share);
    EXPECT_EQ(wealth(), (Wealth{1120, 14, 7}));
    EXPECT_THAT(player().getInventory(), ElementsAre(kUnknown, id::kStove));
    EXPECT_EQ(flights(), 4U);
    EXPECT_EQ(lastTextTo("setMessage"), "");
    wait(3.8);
    // The dialog stays while its rewards fly, then leaves and is gone within the next 0.8 seconds.
    EXPECT_FALSE(view->isLeaving());
    wait(0.8);
    EXPECT_FALSE(view);
    EXPECT_EQ(wealth(), (Wealth{1120, 14, 7}));
}

TEST_F(RewardDialogs, ShareStandsInForNextFromThirteen)
{
    // 12 and 13 lie on either side of the limit, and 0 counts as too young. Both kinds of dialog
    // must agree.
    for (const int age : {0, 12, 13}) {
        setAge(age);
        for (const Ref<BaseView>& view : {Ref<BaseView>(LevelUpView::create()), Ref<BaseView>(goalPaying({}))}) {
            open(view);
            EXPECT_THAT(liveAmong({"NextButton", "ShareButton"}), ElementsAre(age < 13 ? "NextButton" : "ShareButton"));
            closeDialogs();
        }
    }
}

TEST_F(RewardDialogs, SharingPostsTheNewsAndDoesWhatClosingDoes)
{
    const auto level = open(LevelUpView::create());
    tap("ShareButton");
    EXPECT_EQ(lastTextTo("setMessage"),
              std::string("I just reached level 1 in #SimmerStreet. Build your dream restaurant, too! @Brightpan ") +
                  build::kGamePageLink);
    EXPECT_EQ(lastTextTo("setLink"), build::kWebLink);
    EXPECT_THAT(lastTextTo("setPictureLink"), EndsWith(std::string(build::kServerHost) + "/newlevel.png"));
    EXPECT_TRUE(level->isLeaving());
    wait(1);
    EXPECT_THAT(log.take(), Contains(EndsWith("Show Interstititials Callback")));

    // The second tap falls on a dialog that has been shared already. The host therefore sees two
    // shares in all, one for the level and one for this goal, and the 2 gems are paid once: 10 + 2
    // = 12.
    open(goalPaying({{Gems, 2}}));
    tap("ShareButton");
    tap("ShareButton");
    EXPECT_EQ(lastTextTo("setMessage"), "I just finished goal 'Soup Day' in #SimmerStreet. Make your own now and let's "
                                        "be neighbors! @Brightpan");
    EXPECT_THAT(host.callsTo("FacebookSharing.ShareOnFacebookMessage"), SizeIs(2));
    EXPECT_EQ(player().getGems(), 12U);
    wait(5);

    // The 22 characters before the name and the 232 x make 254 bytes. The é that follows takes two
    // bytes in UTF-8, so the shortened message must stop before it instead of keeping half a
    // character.
    open(goalPaying({}, std::string(232, 'x') + "é and more"));
    tap("ShareButton");
    EXPECT_THAT(lastTextTo("setMessage"), AllOf(SizeIs(254), EndsWith("x")));
}

TEST_F(RewardDialogs, ALevelShowsAtMostTwoObjectsAndFillsUpWithDishes)
{
    struct Case {
        std::size_t objects, dishes;
        std::string shown;
    };
    std::uint32_t level = 200;
    // Three tiles at most, two of them objects: 5 objects alone give "oo", 1 object and 4 dishes
    // give "odd", and 3 of both give "ood".
    for (const Case& row : {Case{5, 0, "oo"}, {1, 4, "odd"}, {0, 4, "ddd"}, {3, 3, "ood"}, {0, 1, "d"}, {0, 0, ""}}) {
        // A fresh level for each row keeps objects and dishes left over from earlier rows out of
        // this one.
        ++level;
        for (std::size_t i = 0; i < row.objects; ++i) {
            ObjectDescriptor& object = *ObjectsDB::sharedDB().objectsForClass(ObjectClass::Table).at(i);
            object.setUnlockLevel(level), object.setHidden(false), object.setName("o" + std::to_string(i));
        }
        for (std::size_t i = 0; i < row.dishes; ++i) {
            DishDescriptor& dish = *DishesDB::sharedDB().getDishes(true).at(i);
            dish.setUnlockLevel(level), dish.setName("d" + std::to_string(i));
        }
        open(make<LevelUpView>(level));

        std::string shown;
        std::set<std::string> names;
        float offCentre = 0;
        for (LevelUpViewItem* tile : shownNodes<LevelUpViewItem>()) {
            // Adds the first letter of the tile's name, o or d. A repeated name still adds a
            // letter but doesn't enlarge the set, so the two sizes differ as soon as something is
            // drawn twice.
            shown += names.insert(textsIn(tile).front()).first->front();
            // Offsets to the left and right of the middle cancel out in a centred row, so the sum
            // has to be near zero for any number of tiles.
            offCentre += tile->toWorld({}).x - scene()->width() / 2;
        }
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(names.size(), shown.size()) << "none is drawn twice";
        EXPECT_NEAR(offCentre, 0, 0.1);
        EXPECT_EQ(find("AwesomeLabel") == nullptr, shown.empty());
        EXPECT_EQ(find(fmt::format("There aren't new available items on {} level", level)) != nullptr, shown.empty());
        closeDialogs();
    }
}

TEST_F(RewardDialogs, ALevelIsReportedToThePlayServicesAndSounds)
{
    GameCenter::onGameCenterLogin();
    SoundRecorder sounds;
    // The view is made and dropped without being shown; the reports and the sound don't wait for
    // it to appear.
    make<LevelUpView>(10);
    std::vector<int> percentages;
    for (const auto& call : host.calls())
        if (call.method.ends_with("postAchievement"))
            percentages.push_back(call.argument<int>(1));
    // Level 10 is 40, 20 and 10 percent of levels 25, 50 and 100. Achievements already reached are
    // reported as 100 and not more.
    EXPECT_THAT(percentages, ElementsAre(100, 100, 40, 20, 10));
    EXPECT_THAT(sounds.take(), ElementsAre("Sounds/LevelUp.ogg"));
}

TEST_F(RewardDialogs, ABadgeNamesItsTierAndFliesOnlyWhatItPays)
{
    const auto badge = std::make_shared<BadgeDescriptor>();
    badge->setGoalType(BadgeGoalType::DishesCooked);
    // The three values run from bronze through silver to gold here and in the two calls below.
    // Gold thus asks for 500 dishes and pays 3 gems and 9 experience, while bronze pays 0 gems and
    // 6 experience.
    badge->setGoalAmounts(5, 50, 500);
    badge->setGemsRewards(0, 2, 3);
    badge->setExperienceRewards(6, 0, 9);
    EXPECT_THAT(textsIn(BadgeEarnedView::create(badge, BadgeType::Gold)),
                ElementsAre("Congratulations", "You earned a gold trophy by:", "Cooking 500 dishes!",
                            "Your Rewards:", "3", "9"));
    // The gold dialog was a temporary that nobody opened, yet its reward has arrived after a step.
    step();
    EXPECT_EQ(wealth(), (Wealth{1000, 13, 9}));

    // A goal type without a text of its own leaves its label empty, in the third place where
    // "Cooking 500 dishes!" stood before.
    badge->setGoalType(BadgeGoalType{16});
    const auto view = open(BadgeEarnedView::create(badge, BadgeType::Bronze));
    EXPECT_EQ(textsIn(view.get()).at(2), "");
    tap("OkayButton");
    EXPECT_EQ(wealth(), (Wealth{1000, 13, 15}));
    // Bronze pays no gems, so one reward flies: the experience icon leaves its place and the gem
    // icon stays.
    EXPECT_EQ(flights(), 1U);
    EXPECT_TRUE(find("BuildingBlocks/GemIcon"));
    EXPECT_FALSE(find("BuildingBlocks/ExperienceIcon") || find("OkayButton"));
}

TEST_F(RewardDialogs, MasteryShowsABadgeForEachLevelAndPaysWithoutASound)
{
    player().cookingLevels.setDishExperience(kBaconAndEggs, 3, 45);
    const auto view = open(DishLevelUpView::create(DishesDB::sharedDB().findDescriptor(kBaconAndEggs)));
    EXPECT_THAT(findAll("DishExperienceBadge"), SizeIs(3));
    EXPECT_THAT(textsIn(view.get()), ElementsAre("Bacon & Eggs", "2000", "10"));
    // The recorder starts after the dialog has opened, so it hears what the tap causes and nothing
    // from before.
    SoundRecorder sounds;
    tap("OkayButton");
    EXPECT_TRUE(view->isLeaving());
    EXPECT_EQ(wealth(), (Wealth{3000, 10, 10}));
    EXPECT_THAT(sounds.take(), IsEmpty());
}

TEST_F(RewardDialogs, AwayResultsKeepTheRadioInTheCornerAndTellWhenTheyAreGone)
{
    int gone = 0;
    const auto listening = events::listen(kAwayResultDialogHideEvent, [&](Counted*) { ++gone; });
    // Dropped without ever being shown, this view must still announce that it is gone, or
    // listeners would wait for good.
    AwayResultsView::create(1, 1);
    step();
    EXPECT_EQ(gone, 1);

    // INT32_MAX tries the largest amount an int can hold; it has to appear in full, without a sign
    // or a cut.
    const auto view = open(AwayResultsView::create(12345, INT32_MAX));
    EXPECT_THAT(textsIn(view.get()), ElementsAre("12345", "2147483647"));
    const Node* radio = find("TutorialRadio");
    ASSERT_TRUE(radio);
    // The radio's origin lies in the corner of the world, and its point (100, 0) lands at x = 100,
    // so the dialog neither shifts nor scales it.
    EXPECT_LT(radio->toWorld({}).length(), 0.01);
    EXPECT_NEAR(radio->toWorld({100, 0}).x, 100, 0.01);
    tap("OkayButton");
    wait(1);
    EXPECT_EQ(gone, 2);
}

TEST_F(RewardDialogs, BadgesListTheOwnProgressAlsoOnAVisit)
{
    BadgesDB::sharedDB().findDescriptor(2)->setHidden(true);
    player().badges.setProgressForType(BadgeGoalType::CoinsSpent, 26250);
    player().badges.setProgressForType(BadgeGoalType::TablesAndChairsBought, 100);
    // From here on another restaurant is on show, but the list must go on reading the progress
    // that was set on the own player.
    visit(7);
    open(BadgesView::create());

    const auto rows = shownNodes<BadgesItemView>();
    ASSERT_THAT(rows, SizeIs(BadgesDB::sharedDB().getAllBadges(false).size() - 1));
    EXPECT_THAT(textsIn(rows[0]), ElementsAre("Big Spender", HasSubstr("23750 more coins")));
    EXPECT_THAT(textsIn(rows[1]), Contains("Perfect Host"));
    // The rows own the last bars found, one each, so counting back from the end skips bars
    // elsewhere on the screen. With 26250 coins spent, 23750 are missing to 50000. A bar of 50
    // percent fits a start at an earlier goal of 2500: 23750 of 47500 are done.
    EXPECT_FLOAT_EQ(shownNodes<ProgressBar>().end()[-std::ssize(rows)]->percentage(), 50);
    EXPECT_FLOAT_EQ(shownNodes<ProgressBar>().end()[1 - std::ssize(rows)]->percentage(), 100);
    EXPECT_TRUE(find("BronzeBadge") && find("GoldBadge") && find("EmptyBadge"));
    EXPECT_FALSE(drive::visibleCenter(*rows.back())) << "the list starts at its top";
}

TEST_F(RewardDialogs, ACardIsCollectedWhileItsSetIsComplete)
{
    // A short set with an unknown reward and a missing picture.
    const CollectibleHandle set = CollectiblesDB::sharedDB().findDescriptor(1);
    set->setItems({set->getItems()[0], {12, "", "Nowhere.png", 10}});
    set->setObjectReward(kUnknown);
    set->setExperienceReward(4);
    player().collectibles.setCollectedAmountForItem(11, 2);
    player().collectibles.setCollectedAmountForItem(12, 3);
    visit(7);
    open(CollectiblesView::create());
    CollectiblesItemView* card = shownNodes<CollectiblesItemView>().front();
    // A point in the card's own coordinates, converted once, so both taps fall on the same spot
    // whatever happens to the button in between.
    const Vec2 collect = card->toWorld({357, 19});
    // Looks the picture up anew on each call, so it doesn't rely on a node from before the
    // collecting.
    const auto opacityOfFirst = [&] { return find(set->getItems()[0].getLocalIcon())->opacity(); };

    tap(collect);
    EXPECT_THAT(textsIn(card), ElementsAre("500", "4", "Spice Rack", "1", "2"));
    EXPECT_EQ(opacityOfFirst(), 255);
    // Each collection takes one of every item and pays 500 coins and 4 experience. From 2 and 3
    // items, two rounds leave 0 and 1. The set is then incomplete: the missing item turns faint
    // and the button goes.
    tap(collect);
    EXPECT_THAT(textsIn(card), ElementsAre("500", "4", "Spice Rack", "0", "1"));
    EXPECT_EQ(opacityOfFirst(), 128);
    EXPECT_THAT(liveAmong({"CollectButton"}), IsEmpty());
    EXPECT_EQ(wealth(), (Wealth{2000, 10, 8}));
}

TEST_F(RewardDialogs, TheReelsStopOnThePrizeDrawnAndPayItMultiplied)
{
    struct Case {
        long roll, pick;
        std::string icon, amount, total;
        Wealth after;
    };
    // By chance: 100 coins (40), 20 experience (20), 300 coins (15), pancakes (15), 1 gem (10).
    const Case cases[]{
        {99, 4, "DailyBonusCoin", "100", "200", {1200, 10, 0}},
        {15, 3, "DailyBonusExperience", "20", "40", {1200, 10, 40}},
        {9, 4, "DailyBonusGem", "1", "2", {1200, 12, 40}},
        {14, 3, "pancakes", "50", "100", {1200, 12, 40}},
    };
    // The dish prize needs a counter to be stored on. The cast holds because the ID comes from the
    // objects of the Counter class.
    const auto& counter = static_cast<Counter&>(
        test::place(player(), ObjectsDB::sharedDB().objectsForClass(ObjectClass::Counter).front()->getID(), 1, 1));
    goHome();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.icon);
        // The first draw gets the roll. In the second, draws has just become 2, so it gets the
        // pick; later ones get 0.
        setRandomSource([&, draws = 0]() mutable { return draws++ == 0 ? row.roll : draws == 2 ? row.pick : 0; });
        const auto view = open(DailyBonusView::create(2));
        // The prize is settled once the view is created, so the source can be reset before the
        // lever is pulled.
        setRandomSource({});
        tap("Lever");
        wait(3.1);
        // A second pull while the reels turn must not start them again: they still stop about 0.3
        // seconds later.
        tap("Lever");
        EXPECT_THAT(textsIn(view.get()), ElementsAre("-", "x2", "-"));
        wait(0.3);
        EXPECT_THAT(textsIn(view.get()), ElementsAre(row.amount, "x2", row.total));
        // One icon for each of the three reels. Nodes outside a dialog, such as icons of the
        // restaurant behind it, are left out.
        EXPECT_EQ(std::ranges::count_if(findAll(row.icon), &Node::nearest<BaseView>), 3);
        wait(3.5);
        EXPECT_FALSE(view);
        // Doubling gives 200 coins, then 40 experience, then 2 gems. The pancakes leave the wealth
        // as it is, and their 100 portions turn up on the counter after the loop.
        EXPECT_EQ(wealth(), row.after);
    }
    EXPECT_EQ(counter.getStoredAmount(), 100U);
}

TEST_F(RewardDialogs, TheDailyBonusMakesDoWithAnyPrizeButNotWithNone)
{
    for (const DailyBonusHandle& prize : DailyBonusDB::sharedDB().getAllBonuses(true))
        prize->setHidden(true);
    EXPECT_FALSE(DailyBonusView::create(1));

    const DailyBonusHandle dish = DailyBonusDB::sharedDB().findDescriptor(4);
    // A chance of 0 would never win a draw against others, but as the one prize left it has to be
    // given.
    dish->setHidden(false), dish->setChance(0);
    for (const std::uint32_t dishID : {kBaconAndEggs, kUnknown}) {
        dish->setItemID(dishID);
        const auto view = open(DailyBonusView::create(1));
        tap("Lever");
        wait(7);
        EXPECT_FALSE(view) << "without a counter nothing is stored";
    }
}

TEST_F(RewardDialogs, ManageRowsStandCentredAndAnswerWithTheirDialog)
{
    std::vector<DialogView*> accepted;
    const auto view = ManageView::create("my stove");
    view->addItem("Free", 0, {});
    view->addItem("Dear", 12, [&](DialogView* dialog) { accepted.push_back(dialog); });
    open(view);
    EXPECT_THAT(textsIn(view), ElementsAre("MANAGE MY STOVE", "Free", "Dear", "for", "12"));
    const auto rows = shownNodes<ManageViewItem>();
    // The first row ends 4 above the middle and the second begins 4 below it, so the pair is
    // centred with a gap of 8.
    EXPECT_EQ(rows[0]->boundingBox().y, 4);
    EXPECT_EQ(rows[1]->boundingBox().top(), -4);
    for (Node* button : findAll("PopupAcceptButton"))
        tap(button);
    // The free row has an empty handler, which must be tolerated. The dear one gets the dialog
    // itself as its argument, and accepting takes no gems: charging the 12 is left to the handler.
    EXPECT_THAT(accepted, ElementsAre(view.get()));
    EXPECT_EQ(wealth(), kAtFirst);
}

} // namespace
} // namespace simmer::test
