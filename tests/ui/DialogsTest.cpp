/*
 * Checks what the dialogs do when used: which callback runs and how often, what is paid, which
 * flags are cleared and where the player is sent next. The fixture installs itself as the
 * presenter, so requests for the coin shop or a goal's overview end up as strings in one list
 * instead of opening anything. The tests open a view, tap its controls by name, let time pass for
 * it to close, and then compare texts, player state and that list.
 */
#include "engine/Settings.h"
#include "model/catalogue/GameParametersDB.h"
#include "model/catalogue/ObjectsDB.h"
#include "support/GameTest.h"
#include "support/Sounds.h"
#include "ui/UiPresenter.h"
#include "ui/dialogs/DialogView.h"
#include "ui/dialogs/NewItemsView.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/dialogs/PromptView.h"
#include "ui/dialogs/RateUsView.h"
#include "ui/menus/TasksPopupView.h"

namespace simmer::test {
namespace {

using namespace testing;

class DialogsTest : public GameTest, UiPresenter {
protected:
    DialogsTest() { install(this); }

    void showCoinShop(Node*, ShopStart start) override
    {
        // The start position is the only thing that tells the two shops apart here, so it is
        // recorded as the word that the tests expect.
        opened.emplace_back(start == ShopStart::LeftEnd ? "gems" : "coins");
    }
    void showGoalOverview(Node*, const GoalHandle& goal) override { opened.push_back(goal->getName()); }

    // An 80 by 80 node centred on the position, for menus to open beside.
    static Ref<Node> menuButton(Vec2 position) { return addTouchBlocker(scene(), {80, 80}, position, anchor::kCenter); }

    std::vector<std::string> opened;
};

TEST_F(DialogsTest, OnlyOkayRunsAMessagesCallbackAndOnlyOnce)
{
    // The number is how many calls the callback should get after two taps on that button.
    for (const auto& [button, expected] : {std::pair{"OkayButton", 1}, {"BackButton", 0}, {"CloseButton", 0}}) {
        int calls = 0;
        const auto view = open(ErrorView::create("Oh dear", true, [&] { ++calls; }));
        SoundRecorder sounds;
        tap(button);
        // The second tap comes before the view has had time to close. It must neither run the
        // callback again nor play a second sound.
        tap(button);
        wait(0.5);
        EXPECT_EQ(calls, expected) << button;
        EXPECT_THAT(sounds.take(), ElementsAre("Sounds/Button.ogg")) << button;
        EXPECT_FALSE(view) << button;
    }
}

TEST_F(DialogsTest, TheExpandPromptHandsBackItsExpansionAndDoesWithoutAPicture)
{
    // Without an expansion there is nothing to sell, so no prompt is made.
    EXPECT_FALSE(PromptView::createExpandPrompt("", "", nullptr, {}));

    ObjectDescriptor step;
    step.setName("9 x 11");
    step.setPrice(1500, PriceType::Coins);
    // No such picture exists, and the prompt must still open with its price and name.
    step.setLocalSkinImage("nowhere.png", RotationAngle::PlusY);
    ObjectDescriptor* bought = nullptr;
    open(PromptView::createExpandPrompt("Expand", "Sure?", &step, [&](ObjectDescriptor* chosen) { bought = chosen; }));
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"1500", "9 x 11"}));
    tap("YesButton");
    // Compares addresses: the callback gets the very descriptor that was passed in, so that one
    // has to outlive the prompt.
    EXPECT_EQ(bought, &step);
}

TEST_F(DialogsTest, ASlotCostsGemsAndWithoutThemLeadsToTheShop)
{
    const std::uint32_t slots = player().getMaxAppliances();
    GameParametersDB::sharedDB().setParameters({});
    // Enough for one slot at 30 gems but one gem short of two: 59 - 30 = 29.
    player().setGems(59);
    open(NotEnoughView::create(NotEnoughViewType::ApplianceSlots));
    EXPECT_THAT(visibleTexts(), Contains(HasSubstr("at level 5 or you can buy extra slots for 30 gems")));
    tap("BuyMoreButton");
    wait(0.5);
    EXPECT_EQ(player().getGems(), 29);

    open(NotEnoughView::create(NotEnoughViewType::ApplianceSlots));
    // With 29 gems the first tap only changes the text to the apology. The second tap on the same
    // button then closes the dialog and asks for the shop, without taking gems or adding a slot.
    tap("BuyMoreButton");
    EXPECT_THAT(visibleTexts(), Contains("Sorry, you do not have enough gems!"));
    tap("BuyMoreButton");
    wait(0.5);
    EXPECT_EQ(BaseView::viewsOpened(), 0);
    EXPECT_EQ(player().getGems(), 29);
    EXPECT_EQ(player().getMaxAppliances(), slots + 1);

    open(NotEnoughView::create(NotEnoughViewType::Coins));
    tap("BuyMoreButton");
    // The first entry comes from the failed slot purchase, the second from the coins dialog just
    // tapped.
    EXPECT_THAT(opened, ElementsAre("gems", "coins"));
}

TEST_F(DialogsTest, WhatsNewClearsOnlyTheFlagsOfWhatItListed)
{
    auto& objects = ObjectsDB::sharedDB();
    objects.findDescriptor(id::kTable)->setNewFlag(true);
    DishesDB::sharedDB().findDescriptor(kBaconAndEggs)->setNewlyAdded(true);
    open(NewItemsView::create());
    EXPECT_THAT(visibleTexts(), ElementsAre("What's New?", "Pine Table", "Bacon & Eggs"));

    // Flagged while the view is already open, so it was not in the list and must keep its flag
    // when the view closes.
    objects.findDescriptor(id::kChair)->setNewFlag(true);
    tap("NextButton");
    wait(0.5);
    EXPECT_THAT(objects.objectsNewlyAdded(), ElementsAre(objects.findDescriptor(id::kChair)));
    EXPECT_THAT(DishesDB::sharedDB().dishesNewlyAdded(), IsEmpty());
}

TEST_F(DialogsTest, RatingAsksTheHostAndSchedulesTheRequirement)
{
    const auto view = open(RateUsView::create());
    // Looked at before the tap, while the weak handle still points to the view.
    EXPECT_FALSE(view->isModal());
    tap("RateUsPopupButton");
    EXPECT_THAT(host.callsTo("RatePopupImplementation.doRate"), SizeIs(1));
    EXPECT_EQ(Settings::get().getString("RateUsRequirement"), "Scheduled");
}

TEST_F(DialogsTest, AMenuOpensBesideItsButtonStaysOnScreenAndAnswersOnce)
{
    int chosen = 0;
    const auto openMenu = [&](Vec2 at, PopupDirection direction) {
        auto menu = PopupView::create(block("PopupBackground"));
        menu->addItem(block("YesButton"), [&] { ++chosen; });
        // Adds ten rather than one, so the total tells which items ran: 1 means Yes once, 11 would
        // mean both.
        menu->addItem(block("NoButton"), [&] { chosen += 10; });
        menu->show(menuButton(at), direction);
        return Weak<PopupView>(menu);
    };

    auto menu = openMenu({900, 500}, PopupDownLeft);
    const Rect box = menu->getBackground()->boundingBox();
    // The button covers 860 to 940 across and 460 to 540 upwards. The menu's top right corner lies
    // at the button's middle, x = 900, and 10 below its lower edge, y = 450.
    EXPECT_EQ((Vec2{box.right(), box.top()}), (Vec2{900, 450}));
    // A tap on the background, beside the items, must leave the menu open for the next tap.
    tap(box.origin() + Vec2{20, 20});
    tap("YesButton");
    tap("NoButton");
    wait(0.5);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(menu);

    menu = openMenu({100, 100}, PopupDownLeft);
    // Down and to the left of this button there is too little room, so the menu is pushed back to
    // the screen's corner.
    EXPECT_EQ(menu->getBackground()->boundingBox().origin(), Vec2{});
    // Outside the menu, which closes it without choosing.
    tap(Vec2{1000, 500});
    wait(0.5);
    EXPECT_FALSE(menu);
}

TEST_F(DialogsTest, ManyRewardsKeepClearOfTheCountdown)
{
    const auto goal = addGoal(901, {}, std::vector<GoalReward>(4, {GoalRewardType::Coins, 15000}));
    // 80000 seconds are 22 hours (79200), 13 minutes (780) and 20 seconds, the text looked up
    // below.
    goal->setExpirationDate(kStartTime + 80000);
    place(scene(), GoalsListViewItem::create(goal), {500, 300});
    const Node* countdown = find("22:13:20");
    ASSERT_THAT(findAll("CoinIcon"), SizeIs(4));
    // The left edge of each coin must lie beyond the right edge of the countdown, both measured in
    // world coordinates.
    for (const Node* coin : findAll("CoinIcon"))
        EXPECT_GT(coin->toWorld({}).x, countdown->toWorld({countdown->width(), 0}).x);
}

TEST_F(DialogsTest, TheGoalsListPutsAppGoalsFirstAndCountsDownToExpiry)
{
    // Hides the goals that exist already, so that only those added below can be listed.
    for (const GoalHandle& goal : GoalsDB::sharedDB().getGoals())
        goal->setHidden(GoalHidden::Always);
    const GoalRequirement app(GoalRequirementType::AppInstalled, 0, 1);
    const GoalRequirement serve(GoalRequirementType::ClientServed, 0, 5);
    const auto add = [](std::uint32_t goalID, const char* name, std::vector<GoalRequirement> requirements) {
        auto goal =
            addGoal(goalID, std::move(requirements), {{GoalRewardType::Coins, 250}, {GoalRewardType::Object, 77}});
        goal->setName(name);
        return goal;
    };
    add(901, "A", {serve});
    // One second more than a day reads as "1 day". Two seconds later 86399 are left, which reads
    // 23:59:59.
    add(902, "B", {app, app})->setExpirationDate(kStartTime + 86401);
    add(903, "C", {serve});
    add(904, "D", {app});

    TasksPopupView::create()->show(menuButton({60, 500}), PopupRightDown);
    step();
    saveScreenshot("GoalsList");
    // D and B ask for an installed app and so precede A, although A was added first. Between those
    // two the higher number, 904, precedes 902.
    EXPECT_THAT(visibleTexts(), ElementsAre("D", "+ 1", "+ 250", "B", "1 day", "+ 1", "+ 250", "A", "+ 1", "+ 250"));
    wait(2);
    EXPECT_THAT(visibleTexts(), Contains("23:59:59"));
    // More than B had left, so its countdown gives way to "Expired".
    deviceClock::advance(90000);
    step();
    tap("Expired");
    tap("A");
    tap("D");
    // Neither the tap on the expired goal nor the one on D after A adds an entry.
    EXPECT_THAT(opened, ElementsAre("A"));
}

} // namespace
} // namespace simmer::test
