/*
 * Drives the three gift dialogs through taps and scripted server answers: one sends a gift to
 * another player, one lists and uses received gifts, one packs plates from a counter into a gift.
 * A test opens a dialog, which puts its request to the server, then answers or fails that request
 * and reads the outcome from cells, visible texts and the player. That order matters, since
 * server.answer() hands back the message the dialog has sent. Three failures in a row use up the
 * attempts of a request.
 */
#include "engine/widgets/Slider.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GiftMessages.h"
#include "screens/social/gifts/MakeGiftView.h"
#include "screens/social/gifts/MyGiftsView.h"
#include "screens/social/gifts/SendGiftView.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Counter.h"
#include "support/DialogTable.h"
#include "support/OnlineTest.h"
#include "ui/widgets/ActivityIndicator.h"
#include "ui/widgets/LevelUpViewItem.h"
#include "ui/widgets/PagedGrid.h"

namespace simmer::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::uint32_t kPineCounter = 501;

// Gifts of the packaged catalogue, which has six.
constexpr std::uint32_t kPancakesGift = 1;
constexpr std::uint32_t kFernGift = 4;
// The catalogue has no gift with this ID, so its cell shows an empty name and using it ends in
// "Invalid gift."
constexpr std::uint32_t kUnknownGift = 999;

constexpr std::uint8_t kCatalogue = 0;
constexpr std::uint8_t kMadeDish = 1;
constexpr std::uint8_t kMadeObject = 2;

DishHandle dish(std::uint32_t dishID = kBaconAndEggs)
{
    return DishesDB::sharedDB().findDescriptor(dishID);
}

Counter& addCounter(std::uint32_t plates)
{
    auto& counter = static_cast<Counter&>(place(GameTest::player(), kPineCounter, 2, 2));
    if (plates > 0)
        counter.store(dish(), plates);
    return counter;
}

std::shared_ptr<PlayerLightInfoMessage> card()
{
    auto made = std::make_shared<PlayerLightInfoMessage>();
    made->playerID = 42;
    made->canReceiveGifts = true;
    return made;
}

// The meaning of `giftID` depends on `type`: a catalogue ID for kCatalogue, but the ID of the dish
// or object itself for made gifts, whose `amount` counts plates or pieces.
GiftNotificationMessage received(std::uint32_t entryID, std::uint8_t type, std::uint32_t giftID,
                                 std::uint32_t amount = 0)
{
    return {entryID, 0, giftID, type, amount, true, *card()};
}

PagedGrid& grid()
{
    return *shownNodes<PagedGrid>().at(0);
}

Node* cell(int page, std::size_t slot)
{
    return grid().page(page)->children().at(slot);
}

/// Each cell of a page as "name/amount".
std::vector<std::string> cellsOf(int page)
{
    std::vector<std::string> cells;
    for (const auto& item : grid().page(page)->children()) {
        std::vector<std::string> texts;
        // Labels are gathered in the order they have in the cell, so the name must come before the
        // amount; a cell with fewer than two labels makes at() throw.
        forEachDescendant(item, [&](Node& node) {
            if (const auto* label = dynamic_cast<Label*>(&node))
                texts.push_back(label->text());
        });
        cells.push_back(texts.at(0) + "/" + texts.at(1));
    }
    return cells;
}

bool isLoading()
{
    return !shownNodes<ActivityIndicator>().empty();
}

void dismissMessage()
{
    tap("OkayButton");
    wait(0.5);
}

using SendGift = OnlineTest;

TEST_F(SendGift, OffersMadeGiftsBeforeTheVisibleCatalogueAndSendsEachByItsOwnId)
{
    // With one of the six catalogue gifts hidden five remain; the two made gifts bring that to
    // seven, which fill pages of 3, 3 and 1.
    GiftsDB::sharedDB().findDescriptor(2)->setItemHidden(true);
    open(SendGiftView::create(card(), true));
    EXPECT_TRUE(isLoading());
    server.answer<GetCustomGiftsMessage>(
        GiftsMessage{{{70000, kMadeDish, kBaconAndEggs, 7, false}, {9, kMadeDish, kBaconAndEggs, 1, false}}});
    saveScreenshot("SendGiftFull");

    EXPECT_FALSE(isLoading());
    EXPECT_EQ(grid().pageCount(), 3);
    EXPECT_THAT(cellsOf(0), ElementsAre("Bacon & Eggs/7 plates", "Bacon & Eggs/1 plate", "Pancakes/20 plates"));
    EXPECT_THAT(cellsOf(2), SizeIs(1));

    // A failed sending leaves the dialog open, so both gifts can be sent from it in turn. The ID
    // 70000 needs more than 16 bits.
    for (const auto& [slot, giftID, custom] : {std::tuple{0, 70000u, true}, {2, kPancakesGift, false}}) {
        tap(cell(0, slot));
        EXPECT_TRUE(isCovered());
        const auto sent = server.answer<SendGiftMessage>(SendGiftResultMessage{SendGiftResult::Failed});
        EXPECT_EQ(std::tuple(sent.recipientID, sent.giftID, sent.custom), std::tuple(42u, giftID, custom));
        dismissMessage();
    }
}

TEST_F(SendGift, EachEndingMarksCountsAndClosesAsItShould)
{
    // Of the four endings only the last counts towards this goal, which ends at 1 of 5. Sent has
    // to stay last, since the badge count must still be 0 in the passes before it.
    addGoal(9000, {{GoalRequirementType::GiftSent, 0, 5}});
    const struct {
        std::optional<SendGiftResult> result;
        const char* error;
        bool marked;
    } endings[] = {
        {std::nullopt, "Unable to send gift: please try again later.", false},
        {SendGiftResult{9}, "Unable to send gift: please try again later.", false},
        {SendGiftResult::AlreadySentToday, "Unable to send gift: it was sent today already.", true},
        {SendGiftResult::Sent, nullptr, true},
    };
    for (const auto& [result, error, marked] : endings) {
        const auto recipient = card();
        const auto view = open(SendGiftView::create(recipient, false));
        // The catalogue's gifts are on offer even so.
        server.fail<GetCustomGiftsMessage>(3);
        tap(cell(0, 0));
        if (result)
            server.answer<SendGiftMessage>(SendGiftResultMessage{*result});
        else
            server.fail<SendGiftMessage>(3);

        EXPECT_FALSE(isCovered());
        // The card is changed in place: a gift sent now or earlier today takes away the right to
        // receive another, while a failure leaves it, so that sending can be tried again.
        EXPECT_EQ(recipient->getCanReceiveGifts(), !marked);
        EXPECT_EQ(player().badges.getProgressForGoal(BadgeGoalType::GiftsSent), error ? 0u : 1u);
        if (error) {
            EXPECT_THAT(visibleTexts(), Contains(error));
            tap("CloseButton");
            wait(0.5);
        }
        EXPECT_FALSE(view);
    }
    EXPECT_THAT(player().goals.getProgressForGoal(9000), ElementsAre(1));
}

TEST_F(SendGift, MarksAVisitedPlayerUnlessTheyAreGone)
{
    for (const bool gone : {false, true}) {
        auto visited = std::make_unique<Player>(DataBuffer(emptyRecord(42)));
        visited->setCanSendGift(true);
        open(SendGiftView::create(visited.get(), false));
        EXPECT_FALSE(find("BackButton"));
        server.answer<GetCustomGiftsMessage>(GiftsMessage{});
        // The player is destroyed while the dialog is open. The message must carry 42 all the
        // same, so the dialog cannot wait until the tap to read the ID from the player.
        if (gone)
            visited.reset();
        tap(cell(0, 0));
        EXPECT_EQ(server.answer<SendGiftMessage>(SendGiftResultMessage{SendGiftResult::Sent}).recipientID, 42u);
        EXPECT_TRUE(gone || !visited->isCanSendGift());
    }
}

class MyGifts : public OnlineTest {
public:
    void openWith(std::vector<GiftNotificationMessage> gifts)
    {
        open(MyGiftsView::create());
        server.answer<GetUserGiftsMessage>(UserGiftsMessage{std::move(gifts)});
    }
};

// Nine gifts become seven cells, six of them on the first page. Made dishes come first and are not
// merged, so 9 and 1 plates of one dish stay apart. Catalogue gifts with the same ID share a cell,
// two of 20 plates giving 40. Made objects of one kind follow with their pieces added, 1 + 2 = 3.
TEST_F(MyGifts, StacksLikeGiftsBehindTheMadeDishesSixToAPage)
{
    const std::uint32_t pancakes = GiftsDB::sharedDB().findDescriptor(kPancakesGift)->getItemID();
    openWith({received(1, kMadeObject, id::kChair, 1), received(2, kCatalogue, kUnknownGift),
              received(3, kCatalogue, kFernGift), received(4, kCatalogue, kPancakesGift),
              received(5, kMadeDish, pancakes, 3), received(6, kMadeDish, kBaconAndEggs, 9),
              received(7, kCatalogue, kPancakesGift), received(8, kMadeDish, kBaconAndEggs, 1),
              received(9, kMadeObject, id::kChair, 2)});
    saveScreenshot("MyGiftsFull");

    const std::string fern = GiftsDB::sharedDB().findDescriptor(kFernGift)->getName();
    EXPECT_THAT(cellsOf(0), ElementsAre("Bacon & Eggs/9 Plates", "Bacon & Eggs/1 Plate", "Pancakes/3 Plates",
                                        "Pancakes/40 Plates", fern + "/1 Item", "/1 Item"));
    EXPECT_THAT(cellsOf(1), ElementsAre(testing::EndsWith("/3 Items")));
    EXPECT_EQ(cell(0, 0)->position(), (Vec2{71, 183}));
    EXPECT_EQ(cell(0, 5)->position(), (Vec2{329, 61}));
    EXPECT_EQ(cell(1, 0)->position(), cell(0, 0)->position());
}

// Gifts and pieces are counted apart: once the first gift of 5 chairs is gone, one gift with 2
// pieces is left. Removing from an empty stack does nothing, and such a stack yields a null gift
// and no item view.
TEST_F(MyGifts, AStackGivesUpItsGiftsOldestFirst)
{
    StackGift stack(received(1, kMadeObject, id::kChair, 5));
    stack.addGift(received(2, kMadeObject, id::kChair, 2));
    stack.removeGift();
    EXPECT_EQ(stack.getTotalGifts(), 1u);
    EXPECT_EQ(stack.getTotalPlatesString(), "2 Items");
    EXPECT_EQ(MyGiftsItemView::create(stack, {})->getGift().getEntryID(), 2u);

    stack.removeGift();
    stack.removeGift();
    EXPECT_EQ(stack.getGift(), nullptr);
    EXPECT_EQ(stack.getTotalPlatesString(), "0 Item");
    EXPECT_FALSE(MyGiftsItemView::create(stack, {}));
}

TEST_F(MyGifts, NoIconReachesItsName)
{
    for (const GiftHandle& gift : GiftsDB::sharedDB().getAllGifts(true)) {
        const auto expectClear = [&](const Node* item, std::span<const std::uint32_t> crop) {
            const auto isName = [&](const auto& child) { return drive::textOf(*child) == gift->getName(); };
            // The icon is found as the child just before the name, so an item view has to add the
            // two in that order with nothing between them.
            const auto name = std::ranges::find_if(item->children(), isName);
            const Node& icon = **std::prev(name);
            // The icon's position is taken as its centre, so half the scaled height of the cropped
            // part leads to its upper edge, which may at most touch the bottom of the name.
            const float top = icon.position().y + croppedPart(icon.size(), crop).height * icon.scale() / 2;
            EXPECT_LE(top, (*name)->boundingBox().y) << gift->getName();
        };
        expectClear(SendGiftItemView::create(gift, {}), {});
        expectClear(MyGiftsItemView::create(StackGift(received(1, kCatalogue, gift->getGiftID())), {}),
                    gift->getIconRect());
    }
}

TEST_F(MyGifts, UsingTakesOneGiftOffItsStackUntilNoneIsLeft)
{
    const Counter& counter = addCounter(0);
    openWith({received(1, kCatalogue, kFernGift), received(2, kCatalogue, kFernGift),
              received(3, kMadeDish, kBaconAndEggs, 9)});
    // The same slot is tapped each time, because the next stack moves up when one is used up: the
    // dish gift 3 goes first, then the ferns from their shared cell, 1 before 2.
    for (const std::uint32_t entryID : {3u, 1u, 2u}) {
        tap(cell(0, 0));
        EXPECT_EQ(server.answer<UseGiftMessage>(UseGiftResultMessage{UseGiftResult{1}, entryID}).entryID, entryID);
    }
    saveScreenshot("MyGiftsNone");

    EXPECT_EQ(counter.getStoredAmount(), 9u);
    EXPECT_EQ(player().getStoredAmount(GiftsDB::sharedDB().findDescriptor(kFernGift)->getItemID()), 2u);
    EXPECT_THAT(visibleTexts(), Contains("No gifts"));
}

TEST_F(MyGifts, AGiftThatCannotBeUsedStays)
{
    openWith({received(1, kCatalogue, kPancakesGift), received(2, kCatalogue, kFernGift),
              received(3, kCatalogue, kUnknownGift)});
    // A refusal must leave three cells and no request behind. The first two reasons are found
    // without the server: nothing waits there, although the test has answered nothing since the
    // list.
    const auto expectError = [&](const std::string& reason) {
        EXPECT_THAT(visibleTexts(), Contains(testing::StartsWith("Unable to use gift: " + reason)));
        dismissMessage();
        EXPECT_EQ(server.waiting(), 0u);
        EXPECT_THAT(cellsOf(0), SizeIs(3));
    };
    tap(cell(0, 0));
    expectError("Your restaurant doesn't have an empty counter.");
    tap(cell(0, 2));
    expectError("Invalid gift.");
    tap(cell(0, 1));
    server.answer<UseGiftMessage>(UseGiftResultMessage{UseGiftResult{2}, 2});
    expectError("internal server error.");
    tap(cell(0, 1));
    server.fail<UseGiftMessage>(3);
    expectError("internal server error.");
    EXPECT_THAT(player().getInventory(), IsEmpty());
}

TEST_F(MyGifts, AfterThreeFailedLoadsItDoesNotClaimThatThereAreNone)
{
    open(MyGiftsView::create());
    // Two failures leave a third attempt running. After that one the dialog stops asking, and it
    // must not pass the failed load off as an empty list.
    server.fail<GetUserGiftsMessage>(2);
    EXPECT_TRUE(isLoading());
    server.fail<GetUserGiftsMessage>();
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(server.waiting(), 0u);
    EXPECT_FALSE(find("No gifts"));
}

class MakeGift : public OnlineTest {
public:
    // The member initialisers run before this body, so the counter already stands with its 7
    // plates when the dialog is opened on it.
    MakeGift()
    {
        // Plates can be taken in the player's own restaurant only.
        WorldController::sharedController().setPlayer(&player());
        view = open(MakeGiftView::create(&counter, [this] { ++giftsMade; }));
    }

    /// The plates that stay, and those that go.
    static std::vector<std::string> numbers()
    {
        auto labels = shownNodes<Label>();
        // Labels that begin with a digit are taken as the amounts; ordered by x, the plates that
        // stay are on the left.
        std::erase_if(labels, [](const Label* label) { return !std::isdigit(label->text().front()); });
        std::ranges::sort(labels, {}, [](const Label* label) { return label->position().x; });
        return {labels.at(0)->text(), labels.at(1)->text()};
    }

    static void chooseAll()
    {
        const Slider* slider = shownNodes<Slider>().at(0);
        tap(slider->toWorld({slider->width() - 1, slider->height() / 2}));
    }

    static constexpr char kError[] = "Unable to create gift: internal server error.";
    Counter& counter = addCounter(7);
    Weak<MakeGiftView> view;
    int giftsMade = 0;
};

// The dialog starts with half the plates, rounded down: of 7, 3 go and 4 stay. A slider at its end
// stays there when the counter loses plates, so 0 and 7 become 0 and 5. With nothing left the
// button sends no message.
TEST_F(MakeGift, FollowsTheSliderAndTheCounter)
{
    EXPECT_THAT(numbers(), ElementsAre("4", "3"));
    chooseAll();
    EXPECT_THAT(numbers(), ElementsAre("0", "7"));
    counter.takePlates(2);
    step();
    EXPECT_THAT(numbers(), ElementsAre("0", "5"));

    counter.clear();
    tap("OkayButton");
    EXPECT_THAT(numbers(), ElementsAre("0", "0"));
    EXPECT_EQ(server.waiting(), 0u);
}

TEST_F(MakeGift, ThePlatesLeaveAtOnceAndTheCallbackFollowsTheAnswer)
{
    tap("OkayButton");
    // 7 - 3 plates are left before the server has said anything, so those in the gift cannot be
    // served meanwhile. A later success changes nothing on the counter.
    EXPECT_EQ(counter.getStoredAmount(), 4u);
    EXPECT_EQ(giftsMade, 0);

    const auto sent = server.answer<AddCustomGiftMessage>(AddCustomGiftResultMessage{AddCustomGiftResult::Made});
    EXPECT_EQ(std::tuple(sent.kind, sent.itemID, sent.amount), std::tuple(CustomGiftType::Plates, kBaconAndEggs, 3u));
    EXPECT_EQ(counter.getStoredAmount(), 4u);
    EXPECT_EQ(giftsMade, 1);
    EXPECT_FALSE(view);
}

TEST_F(MakeGift, ARefusalPutsBackWhatWasTakenAndClosesOnlyWithItsError)
{
    tap("OkayButton");
    counter.takePlate();
    server.answer<AddCustomGiftMessage>(AddCustomGiftResultMessage{AddCustomGiftResult::NotMade});
    wait(2);
    // 4 plates were left, one was taken during the wait, and the 3 of the gift come back: 6.
    // Restoring the old amount of 7 would create a plate.
    EXPECT_EQ(counter.getStoredAmount(), 6u);
    EXPECT_THAT(visibleTexts(), Contains(kError));

    dismissMessage();
    EXPECT_FALSE(view);
    EXPECT_EQ(giftsMade, 0);
}

TEST_F(MakeGift, WithASilentServerOrOfflineEvenAnEmptiedCounterGetsItsDishBack)
{
    // Both passes use one dialog, which has to stay open after these errors, unlike after a
    // refusal by the server. Choosing all 7 plates empties the counter, so the dish must be put
    // back along with the amount.
    for (const bool offline : {false, true}) {
        GlobalVariables::offlineMode = offline;
        chooseAll();
        tap("OkayButton");
        if (!offline) {
            EXPECT_FALSE(counter.hasFood());
            server.keepSilent();
        }
        EXPECT_FALSE(isCovered());
        EXPECT_EQ(counter.getStoredDish(), dish());
        EXPECT_EQ(counter.getStoredAmount(), 7u);
        EXPECT_THAT(visibleTexts(), Contains(kError));
        dismissMessage();
        ASSERT_TRUE(view);
    }
    EXPECT_EQ(giftsMade, 0);
}

TEST_F(MakeGift, ReturnedPlatesMakeWayForADishThatHasComeMeanwhile)
{
    const auto& spare = static_cast<Counter&>(place(player(), kPineCounter, 4, 4));
    const DishHandle pancakes = dish(GiftsDB::sharedDB().findDescriptor(kPancakesGift)->getItemID());
    chooseAll();
    tap("OkayButton");
    // The emptied counter takes another dish before the refusal arrives, so the 7 returned plates
    // cannot go back there and move to the spare counter.
    counter.store(pancakes, 20);
    server.answer<AddCustomGiftMessage>(AddCustomGiftResultMessage{AddCustomGiftResult::NotMade});

    EXPECT_EQ(std::pair(counter.getStoredDish(), counter.getStoredAmount()), std::pair(pancakes, 20u));
    EXPECT_EQ(std::pair(spare.getStoredDish(), spare.getStoredAmount()), std::pair(dish(), 7u));
}

TEST_F(MakeGift, OutlivesItsCounter)
{
    tap("OkayButton");
    // The new player takes the counter away from under the open dialog, and the late refusal must
    // still be reported although the plates have no counter to return to.
    WorldController::sharedController().setPlayer(&useNewPlayer());
    step();
    server.answer<AddCustomGiftMessage>(AddCustomGiftResultMessage{AddCustomGiftResult::NotMade});
    EXPECT_THAT(visibleTexts(), Contains(kError));
}

} // namespace

SIMMER_DIALOG_TABLE(Gifts, {"SendGift", [](GameTest&) { return SendGiftView::create(card(), true); }},
                    {"MyGifts", [](GameTest&) { return MyGiftsView::create(); }},
                    {"MakeGift", [](GameTest&) { return MakeGiftView::create(&addCounter(7), {}); }});

} // namespace simmer::test
