/*
 * Checks when the player's progress reaches the profile file and the server, and what becomes of
 * it when a save, a loading or a visit goes wrong. The Saving fixture reads coins back from the
 * file, scripts the server's answers to a save and starts such a save on demand. Away and Visit
 * are the same fixture under other names, for sales while the game is closed or the player is at a
 * neighbor's. Time is moved by skipping seconds, so the tests depend on the save intervals that
 * the first of them pins down.
 */
#include "RestaurantJourney.h"
#include "engine/Events.h"
#include "model/ProfileFile.h"
#include "platform/Platform.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/objects/Door.h"
#include "ui/widgets/ProcessingView.h"

namespace simmer::test {
namespace {

// An answer that arrives but says no. The game repeats such a request and stays in its scene,
// unlike after NoConnection, which sends it to UpdateScene.
const ServerMessage kRefusal = ErrorMessage{ErrorInvalidReply, "Not now."};

/// A dialog that pays when it is about to be dropped.
class UnclaimedReward : public TitledView {
public:
    static constexpr std::uint32_t kCoins = 77;

    UnclaimedReward() : TitledView("Reward") {}

private:
    // The amount is exchanged for 0 as it is paid, so a second call adds nothing and the tests can
    // expect exactly 77 coins.
    void settle() override { Player::getCurrentPlayer()->addCoins(std::exchange(owed_, 0), false); }

    std::uint32_t owed_ = kCoins;
};

class Saving : public RestaurantJourney {
protected:
    // Reads the coins from the file on disk rather than from the running player, which shows
    // whether a change was written and not merely made. The file must already hold a player
    // record, since the lookup is dereferenced unchecked.
    static std::uint32_t savedCoins()
    {
        const auto file = profileFile::load();
        DataBuffer record = messageAs<ConsolidatedPlayerData>(file)->find<PlayerMessage>()->getPlayerData();
        return PlayerRecordHeader::read(record).coins;
    }

    // Counts tables, not tips: three tips can give a count of 2.
    static int tablesWithTips(const Player& owner)
    {
        return int(
            std::ranges::count_if(owner.getObjects(), [&](auto& object) { return owner.hasTipsAtTable(object); }));
    }

    // Wraps the updates the way the server answers a save. Set it before the save is sent, as
    // startServerSave() does not wait for the game to ask again.
    void answerSavesWith(UpdatesMessage updates)
    {
        ConsolidatedSaveResult result;
        result.addMessage(std::move(updates));
        answerWith<ConsolidatedSaveMessage>(result);
    }

    /// The save on its way, with the answer still to come.
    void startServerSave()
    {
        // The count before and after shows that this call caused exactly one save. 601 seconds are
        // needed because at 600 the server is not yet told, as the first test below shows.
        const std::size_t before = sent<ConsolidatedSaveMessage>().size();
        ASSERT_TRUE(play("skip 601"));
        scene().update(0);
        step(2);
        ASSERT_EQ(sent<ConsolidatedSaveMessage>().size(), before + 1);
    }
};

TEST_F(Saving, TheFileIsWrittenEveryMinuteAndTheServerToldEveryEleven)
{
    openRestaurant();
    const auto first = sent<ConsolidatedSaveMessage>();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(first[0].messages.size(), 2u);
    EXPECT_TRUE(first[0].messages[0].as<SetPlayerMessage>()->isLegacy());
    EXPECT_FALSE(first[0].messages[1].as<SetPlayerMessage>()->isLegacy());

    const std::uint32_t start = player().getLastUpdate();
    // Seconds are counted from the last update and turned into a skip from the present time, so
    // the short waits between the checks do not add up and shift the later ones.
    const auto runAt = [&](std::uint32_t second) {
        ASSERT_TRUE(play(fmt::format("skip {} \n wait 0.05", start + second - Platform::unixTime())));
    };
    // A value that differs from the 1000 already in the file, so the read at 59 seconds still
    // finds the old one and the read at 60 the new one.
    player().setCoins(5);
    runAt(59);
    EXPECT_EQ(savedCoins(), 1000u);
    runAt(60);
    EXPECT_EQ(savedCoins(), 5u);
    // The server is not told at 600 seconds but at 660, a minute later, which is where the eleven
    // minutes come from.
    runAt(600);
    EXPECT_EQ(sent<ConsolidatedSaveMessage>().size(), 1u);
    runAt(659);
    EXPECT_EQ(sent<ConsolidatedSaveMessage>().size(), 1u);
    runAt(660);
    EXPECT_EQ(sent<ConsolidatedSaveMessage>().size(), 2u);
}

TEST_F(Saving, TheAnswerBringsCountsTipsAndOnePopupAfterTheOther)
{
    openRestaurant();
    answerSavesWith({.friendsAmount = 4,
                     .postsAmount = 2,
                     .gifts = {{.entryID = 1, .giftID = 1}},
                     .friends = {{.entryID = 2}},
                     .tips = {{.entryID = 3}, {.entryID = 4}, {.entryID = 5}}});
    startServerSave();
    EXPECT_EQ(player().friends.getFriendsAmount(), 4u);
    EXPECT_EQ(player().getPostsAmount(), 2u);
    EXPECT_EQ(tablesWithTips(player()), 2);
    ASSERT_TRUE(play("until NewGiftView"));
    // Gift and friend arrive in the same answer, yet one dialog may be up at a time. Hiding the
    // first has to bring the second.
    ASSERT_EQ(shownNodes<BaseView>().size(), 1u);
    shownNodes<BaseView>().front()->hide();
    EXPECT_TRUE(play("until NewFriendView"));
}

TEST_F(Saving, ALostConnectionPaysWhatIsOwedSavesAndReloads)
{
    openRestaurant();
    // The dialog still owes its 77 coins when the connection is lost. They must be settled before
    // the file is written, or the reload would start from 1000.
    scene().showQueued(make<UnclaimedReward>());
    answerWith<ConsolidatedSaveMessage>(NoConnection{});
    ASSERT_TRUE(play("skip 601 \n until UpdateScene"));
    EXPECT_EQ(savedCoins(), 1000 + UnclaimedReward::kCoins);
    answerNormally<ConsolidatedSaveMessage>();
    EXPECT_TRUE(play("until GameScene \n expect coins 1077"));
}

TEST_F(Saving, AReplacedSceneHearsNothingMore)
{
    openRestaurant();
    // The reference keeps the replaced scene alive, so it would still be there to react if it had
    // stayed registered for events.
    const Ref<GameScene> old = &scene();
    answerWith<GetTipsMessage>(NoConnection{});
    events::dispatch(kPlayerIDChangedEvent);
    events::dispatch(kPlayerIDChangedEvent);
    answerNormally<GetTipsMessage>();
    ASSERT_TRUE(play("background \n skip 30 \n foreground \n until UpdateScene \n until GameScene \n wait 1"));

    const GameScene* fresh = &scene();
    // From here on, one event must cause one request: two would mean that the old scene answered
    // as well. The running scene must also stay the same, as a late failure in the old one could
    // start another reload.
    requests.clear();
    events::dispatch(kPlayerIDChangedEvent);
    ASSERT_TRUE(play("wait 1 \n background \n foreground \n wait 1"));
    EXPECT_EQ(sent<GetTipsMessage>().size(), 1u);
    EXPECT_EQ(GameScene::running(), fresh);
}

TEST_F(Saving, RefusedTipsAreAskedForThreeTimes)
{
    openRestaurant();
    requests.clear();
    answerWith<GetTipsMessage>(kRefusal);
    events::dispatch(kPlayerIDChangedEvent);
    ASSERT_TRUE(play("wait 2 \n expect scene GameScene"));
    // The first request and two repeats, after which the game gives up without leaving its scene.
    EXPECT_EQ(sent<GetTipsMessage>().size(), 3u);
}

using Away = Saving;

TEST_F(Away, AClosedGameGoesOnSelling)
{
    ASSERT_TRUE(earlierRun([&] {
        openRestaurant();
        stock(10);
        ASSERT_TRUE(play("background \n skip 3600"));
    }));
    ASSERT_TRUE(play("until AwayResultsView"));
    // Ten plates at 6 coins bring 60, so 1060 is expected both in memory and in the file, and the
    // counter is empty.
    EXPECT_EQ(player().getCoins(), 1000 + 10 * kPlatePrice);
    EXPECT_EQ(savedCoins(), player().getCoins());
    EXPECT_FALSE(counter().hasFood());
}

TEST_F(Away, SalesOutlastALeaveDuringLoading)
{
    ASSERT_TRUE(earlierRun([&] {
        openRestaurant();
        stock(10);
        ASSERT_TRUE(play("background \n skip 3600"));
    }));
    // The stars arrive but the daily dish never does, which holds this run in UpdateScene until it
    // ends. The next run must still show the sales and the 6 stars taken by the interrupted one.
    answerWith<GetUserStars>(UserStars{6});
    answerWith<GetDailyDish>(Silence{});
    ASSERT_TRUE(earlierRun("wait 2 \n expect scene UpdateScene"));

    answerNormally<GetUserStars>();
    answerNormally<GetDailyDish>();
    ASSERT_TRUE(play("until GameScene"));
    EXPECT_EQ(player().getCoins(), 1000 + 10 * kPlatePrice);
    EXPECT_EQ(player().getPopularity(), 6u) << "the server hands stars out only once";
}

TEST_F(Away, SalesOutlastAReloadDuringAVisit)
{
    openRestaurant();
    // Two ways to lose the visit: a return after 30 seconds away, and another visit whose request
    // finds no connection.
    const std::function<void()> reloads[] = {[&] { ASSERT_TRUE(play("background \n skip 30 \n foreground")); },
                                             [&] { scene().visitPlayer(kHouse); }};
    for (const auto& reload : reloads) {
        const std::uint32_t coins = player().getCoins();
        stock(10);
        // The previous pass left this request without a connection, and visitHouse() could not
        // succeed that way. The coins are read anew in each pass too, so each must add 60.
        answerNormally<GetPlayerMessage>();
        visitHouse();
        answerWith<GetPlayerMessage>(NoConnection{});
        ASSERT_TRUE(play("skip 3600"));
        reload();
        ASSERT_TRUE(play("until UpdateScene \n until GameScene"));
        EXPECT_EQ(player().getCoins(), coins + 10 * kPlatePrice);
    }
}

TEST_F(Away, NothingSoldIsNotReported)
{
    openRestaurant();
    stock(10);
    EXPECT_TRUE(play("background \n skip 5 \n foreground \n wait 1 \n expect dialogs [] \n expect coins 1000"));
}

using Visit = Saving;

TEST_F(Visit, ShowsTheNeighborAndSellsAtHomeMeanwhile)
{
    openRestaurant();
    stock(10);
    // A table is in hand and a reward is queued when the visit begins. The table has to be let go,
    // and the reward's 77 coins have to be in the file before the neighbor is shown.
    scene().showDesignView(DesignTab::Tables, 101, false);
    scene().showQueued(make<UnclaimedReward>());
    visitHouse();
    EXPECT_EQ(savedCoins(), 1000 + UnclaimedReward::kCoins);
    EXPECT_EQ(scene().hand().wanted(), nullptr);
    ASSERT_TRUE(play("tap CloseButton \n wait 1 \n expect dialogs [] \n expect missing []"));
    EXPECT_EQ(find("MainScreenDesignButton"), nullptr);

    const std::uint32_t left = player().getLastUpdate();
    ASSERT_TRUE(play("skip 3600 \n wait 1"));
    EXPECT_EQ(player().getLastUpdate(), left) << "nothing is saved during a visit";

    ASSERT_TRUE(play("tap AwayScreenHomeButton \n until AwayResultsView"));
    EXPECT_TRUE(world().isOurRestaurant());
    // Back home the file holds 1000 + 77 + 60 = 1137 coins: the hour of sales is added on return,
    // since nothing was written during the visit.
    EXPECT_EQ(savedCoins(), 1000 + UnclaimedReward::kCoins + 10 * kPlatePrice);
}

TEST_F(Visit, NothingOfTheNeighborsCanBeMoved)
{
    openRestaurant();
    visitHouse();
    LocationObject* door = world().getAllDoors().front();
    const Tile slot = door->getLocation();
    tap(middleOf(slot));
    // A tap may select the neighbor's door, but ghost mode must stay off and the drag must leave
    // the door on its tile.
    EXPECT_EQ(scene().hand().selected(), door);
    EXPECT_FALSE(world().isGhostMode());
    drag(middleOf(slot), middleOf({0, -1}));
    EXPECT_EQ(door->getLocation(), slot);
}

// The world shows the neighbor while the answer arrives, so the tips must go to the player's own
// objects and not to the ones on display.
TEST_F(Visit, TipsThatArriveMeanwhileLieOnTheOwnTables)
{
    openRestaurant();
    visitHouse();
    answerWith<GetTipsMessage>(TipsMessage{{{.entryID = 1}, {.entryID = 2}}});
    events::dispatch(kPlayerIDChangedEvent);
    step(5);
    EXPECT_EQ(tablesWithTips(player()), 2);
    EXPECT_EQ(tablesWithTips(*world().getCurrentPlayer()), 0);
}

TEST_F(Visit, ThatFailsLeavesThePlayerAtHome)
{
    openRestaurant();
    // Returns how many requests for the player and for the additional data one attempt sends. The
    // list is cleared first so that attempts do not add up.
    const auto tryVisit = [&] {
        requests.clear();
        scene().visitPlayer(kHouse);
        wait(1);
        EXPECT_TRUE(world().isOurRestaurant());
        EXPECT_TRUE(shownNodes<ProcessingView>().empty());
        return std::pair(sent<GetPlayerMessage>().size(), sent<GetAdditionalDataMessage>().size());
    };
    // A refusal is met with three requests in whichever step it occurs, and a failed first step
    // means that the second is never asked. A reply without a player is not repeated, and offline
    // mode sends nothing.
    answerWith<GetAdditionalDataMessage>(kRefusal);
    EXPECT_THAT(tryVisit(), testing::Pair(1, 3));
    answerWith<GetPlayerMessage>(kRefusal);
    EXPECT_THAT(tryVisit(), testing::Pair(3, 0));
    answerWith<GetPlayerMessage>(PlayerMessage{});
    EXPECT_THAT(tryVisit(), testing::Pair(1, 0));
    GlobalVariables::offlineMode = true;
    EXPECT_THAT(tryVisit(), testing::Pair(0, 0));

    // Offline mode has to end first, because no request would go out to meet the lost connection.
    GlobalVariables::offlineMode = false;
    answerWith<GetPlayerMessage>(NoConnection{});
    scene().visitPlayer(kHouse);
    EXPECT_TRUE(play("until UpdateScene"));
}

} // namespace
} // namespace simmer::test
