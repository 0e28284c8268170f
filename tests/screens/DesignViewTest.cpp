/*
 * Tests the build panel, which offers objects by tab and tells its delegate about picks and
 * closing. The fixture is that delegate and notes what it is told in heard, in order. openTab()
 * gets the panel from DesignView::getInstance() and shows it, and strip() turns the items into
 * lines of text to compare. Tests that need their own stock hide the packaged objects, add rows to
 * the shared database and only then open a tab.
 */
#include "screens/restaurant/design/DesignView.h"

#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "platform/SettingsKeys.h"
#include "screens/restaurant/design/DesignViewItem.h"
#include "simulation/WorldController.h"
#include "support/DialogTable.h"
#include "ui/dialogs/NotEnoughView.h"
#include "ui/widgets/WarningFrame.h"

namespace simmer::test {
namespace {

using namespace testing;

// Gives the shared row itself and no copy, so a change made through it counts for the panel too.
// The id has to exist.
ObjectDescriptor& row(std::uint32_t objectID)
{
    return *ObjectsDB::sharedDB().findDescriptor(objectID);
}

class DesignViewTest : public GameTest, public DesignViewDelegate {
protected:
    // The panel's two resting heights: fully shown, and lowered while a picked object is being
    // placed.
    static constexpr float kShownY = 70;
    static constexpr float kPushedOutY = -60;

    DesignViewTest() { WorldController::sharedController().setPlayer(&player()); }

    void designViewClosed() override { heard.push_back("closed"); }
    // A null item means that the pick has been dropped, as happens when the tab is changed after
    // one.
    void designItemSelected(ObjectDescriptor* item) override { heard.push_back(item ? item->getName() : "nothing"); }

    DesignView& openTab(DesignTab tab)
    {
        // A panel that already exists is handed back, so calling this again changes its tab.
        // DesignTab::Unchanged leaves the tab as it is.
        DesignView* view = DesignView::getInstance(this, tab);
        view->show(scene(), FlyoutBottom, ShowAnimated + ShowBounce);
        wait(0.5);
        return *view;
    }

    /// Hides the packaged objects, so that a test sees its own rows alone.
    static void emptyTheShop()
    {
        for (ObjectDescriptor* object : ObjectsDB::sharedDB().getAllObjects())
            object->setHidden(true);
    }

    static ObjectDescriptor& addRow(std::uint32_t objectID, std::string name, ObjectClass kind, std::uint32_t level = 1)
    {
        // Starts from a copy of the table's row, so that whatever is not set here still holds
        // usable values.
        ObjectDescriptor object = row(id::kTable);
        object.setID(objectID);
        object.setName(std::move(name));
        object.setClass(kind);
        object.setUnlockLevel(level);
        object.setPrice(75, PriceType::Coins);
        // The table may have been hidden by emptyTheShop(), and the copy would be hidden with it.
        object.setHidden(false);
        // The reference is to the stored row, so callers can go on to hide it or give it an
        // expiration date.
        return *ObjectsDB::sharedDB().insertObject(object);
    }

    /// Each item's texts, behind a "!" when it cannot be picked.
    static std::vector<std::string> strip()
    {
        auto items = shownNodes<DesignViewItem>();
        std::vector<std::string> lines;
        for (DesignViewItem* item : items) {
            std::string line = (item->isEnabled() ? "" : "!") + item->getItem()->getName();
            forEachDescendant(item, [&](Node& node) {
                // The name already begins the line, so it is skipped here. A locked object reads
                // "!Later, Level 4", for example.
                if (const std::string text = drive::textOf(node); !text.empty() && text != item->getItem()->getName())
                    line += ", " + text;
            });
            lines.push_back(line);
        }
        return lines;
    }

    std::vector<std::string> heard;
};

TEST_F(DesignViewTest, ATabListsByLevelWhatIsOfferedOrStored)
{
    emptyTheShop();
    addRow(9001, "Later", ObjectClass::WallDecoration, 4);
    addRow(9002, "Later but stored", ObjectClass::WallDecoration, 3);
    addRow(9003, "Door", ObjectClass::Door);
    addRow(9004, "Clock", ObjectClass::WallDecoration);
    addRow(9005, "Hidden", ObjectClass::WallDecoration).setHidden(true);
    addRow(9006, "Hidden but stored", ObjectClass::WallDecoration).setHidden(true);
    addRow(9007, "Over", ObjectClass::WallDecoration).setExpirationDate(kStartTime);
    addRow(9008, "Chair", ObjectClass::Chair);
    // Object 9006 is stored twice and shows x2. A stored copy is listed and can be picked even if
    // its object is hidden or its level is not reached.
    for (const std::uint32_t objectID : {9002, 9006, 9006})
        player().storeItem(objectID);

    openTab(DesignTab::WallDecorations);
    EXPECT_THAT(strip(), ElementsAre("Door, 75", "Clock, 75", "Hidden but stored, 75, x2", "Later but stored, 75, x1",
                                     "!Later, Level 4"));
    // The offer ended at the start time itself, and opening the tab has marked the row as hidden.
    EXPECT_TRUE(row(9007).isHidden());
    tap("DesignViewChairs");
    EXPECT_THAT(strip(), ElementsAre("Chair, 75"));
}

TEST_F(DesignViewTest, AnOfferCountsDownAndThenLeavesOnlyStoredCopies)
{
    emptyTheShop();
    // After the wait of one second 3661 are left, which is one hour, one minute and one second.
    addRow(9001, "Sold", ObjectClass::Table).setExpirationDate(kStartTime + 3662);
    addRow(9002, "Kept", ObjectClass::Table).setExpirationDate(kStartTime + 3662);
    player().storeItem(9002);
    openTab(DesignTab::Tables);
    wait(1);
    EXPECT_THAT(strip(), ElementsAre("Sold, 75, 01:01:01", "Kept, 75, x1, 01:01:01"));

    // Exactly the end of the offer, which already counts as expired. The item stays in the open
    // strip, but only a stored copy can still be picked.
    deviceClock::setVirtual(kStartTime + 3662);
    step();
    EXPECT_THAT(strip(), ElementsAre("!Sold, 75, Expired", "Kept, 75, x1, Expired"));
    // This was the last copy, so the second item is refused from now on as well.
    player().takeStoredItem(9002);
    step();
    EXPECT_THAT(strip(), Each(StartsWith("!")));

    EXPECT_EQ(DesignViewItem::getTimeString(86399), "23:59:59");
    EXPECT_EQ(DesignViewItem::getTimeString(86400), "1 day left");
    EXPECT_EQ(DesignViewItem::getTimeString(2 * 86400), "2 days left");
}

TEST_F(DesignViewTest, OnlyTheNextExpansionIsOnSale)
{
    // Takes the levels out of the way, so that an item can be blocked only by the order of the
    // expansions.
    for (std::uint32_t step = 0; step < kExpansionCount; ++step)
        row(kFirstExpansionID + step).setUnlockLevel(1);
    openTab(DesignTab::Extend);
    ASSERT_THAT(strip(), SizeIs(8));
    EXPECT_THAT(strip(), Contains(AllOf(StartsWith("!"), EndsWith("Blocked"))).Times(7));

    // The restaurant has grown but the panel has not been told, so its first item is the finished
    // step. A tap on it must not sell that step again.
    player().setRestaurantSize(9, 11);
    tap(shownNodes<DesignViewItem>().front());
    EXPECT_THAT(heard, IsEmpty()) << "the finished step was sold again";

    DesignView::restaurantExpanded();
    ASSERT_THAT(strip(), SizeIs(7));
    EXPECT_FALSE(row(kFirstExpansionID + 1).isBlocked());
    tap(shownNodes<DesignViewItem>().front());
    EXPECT_THAT(heard, ElementsAre(row(kFirstExpansionID + 1).getName()));

    // The seven remaining steps lead from 9 by 11 to 23 by 25, after which nothing is left to
    // sell.
    player().setRestaurantSize(23, 25);
    DesignView::restaurantExpanded();
    EXPECT_THAT(strip(), IsEmpty());
}

TEST_F(DesignViewTest, APickLowersThePanelAndATabRaisesIt)
{
    DesignView& view = openTab(DesignTab::Appliances);
    EXPECT_EQ(view.position(), (Vec2{512, kShownY}));
    tap("Stove");
    wait(0.3);
    EXPECT_EQ(view.position().y, kPushedOutY);
    tap("DesignViewTables");
    // The tab change raises the panel and also drops the picked stove, which is the "nothing" in
    // the list.
    wait(0.3);
    EXPECT_EQ(view.position().y, kShownY);
    EXPECT_THAT(heard, ElementsAre("Stove", "nothing"));

    // Shown again for an object that the scene has just taken in hand.
    view.pushOut(false);
    // Raising the panel this way must not report a dropped pick, or the scene would lose the
    // object it holds. Two entries in heard are therefore still right.
    openTab(DesignTab::Unchanged);
    EXPECT_EQ(view.position().y, kShownY);
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_THAT(shownNodes<WarningFrame>(), SizeIs(1));
}

TEST_F(DesignViewTest, AFullKitchenRefusesAppliancesButNotCashDesks)
{
    addRow(9001, "Till", ObjectClass::Cashbox);
    // Each stove gets a cell of its own, as the count grows by one with every round.
    while (player().getAppliancesCount() < player().getMaxAppliances())
        place(player(), id::kStove, static_cast<int>(player().getAppliancesCount()), 0);
    DesignView& view = openTab(DesignTab::Appliances);
    tap("Stove");
    wait(0.5);
    ASSERT_THAT(shownNodes<NotEnoughView>(), SizeIs(1));
    EXPECT_EQ(view.position().y, kShownY);

    shownNodes<NotEnoughView>().front()->destroyView();
    tap("Till");
    // The refused stove was never reported. The cash desk is, although it is in the same tab,
    // because it does not count towards the limit.
    EXPECT_THAT(heard, ElementsAre("Till"));
}

TEST_F(DesignViewTest, AskedForWhileItLeavesItWorksAgain)
{
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "full");
        DesignView& view = openTab(DesignTab::Tables);
        // The tap starts the panel's way out. It is still active for a while, but the warning
        // frame has gone at once.
        tap("MainScreenDesignButton");
        EXPECT_TRUE(DesignView::isActive());
        EXPECT_THAT(shownNodes<WarningFrame>(), IsEmpty());

        ASSERT_EQ(DesignView::getInstance(this), &view);
        // Both ways of showing the panel have to call off the leaving, or it would be gone after
        // the wait below.
        if (compact)
            view.showCompacted(true);
        else
            view.show(scene());
        wait(1);
        ASSERT_TRUE(DesignView::isActive());
        EXPECT_EQ(view.position().y, compact ? kPushedOutY : kShownY);
        EXPECT_THAT(shownNodes<WarningFrame>(), SizeIs(1));

        tap("MainScreenDesignButton");
        wait(0.5);
        EXPECT_FALSE(DesignView::isActive());
        // One "closed" for each tap on the button. The exchange also empties the list for the
        // second round.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("closed", "closed"));
    }
}

TEST_F(DesignViewTest, TheStripSnapsToAnItemOnceTheFingerHasLeft)
{
    for (std::uint32_t objectID = 9001; objectID < 9020; ++objectID)
        addRow(objectID, "Table", ObjectClass::Table);
    openTab(DesignTab::Tables);
    const ScrollView& strip = *shownNodes<ScrollView>().front();
    const auto items = shownNodes<DesignViewItem>();
    // The distance from one item to the next, which is the step the strip snaps to.
    const float stride = items[1]->position().x - items[0]->position().x;

    input::touch(TouchPhase::Began, {700, 70});
    input::touch(TouchPhase::Moved, {470, 70});
    // The finger rests but has not left, so the strip must stay at the dragged 230 units however
    // long this takes.
    wait(1);
    EXPECT_EQ(strip.contentPosition().x, -230);
    input::touch(TouchPhase::Ended, {470, 70});
    wait(1);
    EXPECT_NEAR(strip.contentPosition().x, -2 * stride, 0.01);
    // A drag that begins on an item is not a pick.
    EXPECT_THAT(heard, IsEmpty());

    // Tapping the tab that is already open takes its strip back to the start, without any wait.
    tap("DesignViewTables");
    EXPECT_EQ(strip.contentPosition().x, 0);
}

TEST_F(DesignViewTest, AStoredOffersCountdownKeepsClearOfTheStoredBadge)
{
    emptyTheShop();
    addRow(9001, "Hours", ObjectClass::Table).setExpirationDate(kStartTime + 3662);
    addRow(9002, "Days", ObjectClass::Table).setExpirationDate(kStartTime + 3 * 86400);
    player().storeItem(9001);
    player().storeItem(9002);
    openTab(DesignTab::Tables);
    wait(1);
    saveScreenshot("BuildStoredOffers");

    for (DesignViewItem* item : shownNodes<DesignViewItem>()) {
        SCOPED_TRACE(item->getItem()->getName());
        std::optional<Rect> countdown;
        std::optional<Rect> badge;
        forEachDescendant(item, [&](Node& node) {
            // Only a countdown has a colon or a small d in its text, as in "01:01:01" or "2 days
            // left". The names "Hours" and "Days" contain neither, so they cannot be mistaken for
            // it.
            if (node.parent() == item && drive::textOf(node).find_first_of(":d") != std::string::npos)
                countdown = node.boundingBox();
            if (drive::pictureOf(node).find("StoredAmount") != std::string::npos)
                badge = node.boundingBox();
        });
        ASSERT_TRUE(countdown && badge);
        // The countdown has to begin inside the item and end before the badge does begin.
        EXPECT_GE(countdown->x, 0);
        EXPECT_LE(countdown->right(), badge->x);
    }
}

TEST_F(DesignViewTest, TheTipComesOnce)
{
    // True means that the tip is still due. The first placed object shows it and clears the
    // setting, so the second brings no other.
    Settings::get().setBool(settingsKey::kBuildModeTip, true);
    DesignView& view = openTab(DesignTab::FloorDecorations);
    view.objectPlaced();
    view.objectPlaced();
    EXPECT_THAT(findAll("Tap here to let customers back in your restaurant."), SizeIs(1));
    EXPECT_FALSE(Settings::get().getBool(settingsKey::kBuildModeTip));
}

TEST_F(DesignViewTest, EveryTabHasItsPictures)
{
    Settings::get().setBool(settingsKey::kBuildModeTip, true);
    // A stored table makes the strip draw its badge, so that picture is checked too.
    player().storeItem(id::kTable);
    openTab(DesignTab::Tables).objectPlaced();
    // Runs through the tabs by number and relies on Extend being the last; a tab added behind it
    // would be left out.
    for (int tab = 0; tab <= static_cast<int>(DesignTab::Extend); ++tab) {
        openTab(DesignTab{tab});
        EXPECT_THAT(strip(), Not(IsEmpty()));
        saveScreenshot("BuildTab" + std::to_string(tab));
    }
    EXPECT_THAT(assets::missing(), IsEmpty());
}

TEST_F(DesignViewTest, APhoneShowsThreeAndAHalfLargeItems)
{
    // The density is set before the panel opens, so that its items are laid out for a phone.
    Stage::get().setDpi(600);
    openTab(DesignTab::Appliances);
    saveScreenshot("BuildPhone");
    const float rightEdge = shownNodes<ScrollView>().front()->width();
    // The fourth item's position lies on the right edge of the strip, so half of it shows after
    // three whole ones.
    EXPECT_NEAR(shownNodes<DesignViewItem>().at(3)->position().x, rightEdge, 0.01);
    EXPECT_THAT(assets::missing(), IsEmpty());
}

Ref<BaseView> buildMode(GameTest& test)
{
    WorldController::sharedController().setPlayer(&test.player());
    // Nobody listens here, so the panel is opened without a delegate.
    return DesignView::getInstance(nullptr, DesignTab::Tables);
}

} // namespace

SIMMER_DIALOG_TABLE(Design, {"BuildMode", buildMode});

} // namespace simmer::test
