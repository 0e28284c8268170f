/*
 * Checks how the game starts: what it asks the server for, which caches and which profile it goes
 * by, and when it falls back to offline play. Many tests let an earlier run in a forked child
 * leave its files behind, alter those files from the parent, and then start again. A process can
 * start the game once, and earlierRun refuses to fork after that, so a play in the test's own
 * process comes after the earlier runs. What a child changes in memory is lost to the parent, so
 * the player and the catalogues have to be checked inside the run that loaded them.
 */
#include "base/Clock.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/ProfileFile.h"
#include "model/Utility.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/GlobalVariables.h"
#include "protocol/messages/CatalogueCache.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/GoalMessages.h"
#include "protocol/messages/ProgressMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "simulation/objects/LocationObject.h"
#include "support/Journey.h"
#include "support/Screen.h"
#include "support/ServerProcess.h"

namespace simmer::test {
namespace {

using catalogueCache::kBundleStamp;
using testing::ElementsAre, testing::ElementsAreArray, testing::IsEmpty, testing::SizeIs;

constexpr std::uint32_t kNewDish = 9001;
// Young enough that a launch with a readable profile sends no request, as the offline tests below
// check.
constexpr int kChildAge = 9;

Player& player()
{
    return *Player::getCurrentPlayer();
}

std::uint32_t lastUpdate()
{
    return static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kLastUpdate));
}

// Needs a whole profile that holds a PlayerMessage. The header stands at the front of the record,
// so reading it does not touch the rest.
PlayerRecordHeader headerIn(const Bytes& profile)
{
    const auto saved = profileFile::decode(profile);
    DataBuffer record = messageAs<ConsolidatedPlayerData>(saved)->find<PlayerMessage>()->getPlayerData();
    return PlayerRecordHeader::read(record);
}

class Launch : public Journey {
protected:
    /// Objects, dishes, goals, collectibles, badges, gifts.
    std::vector<std::uint32_t> sinceTimes() const
    {
        // The first request of each kind counts. One that was not sent makes at(0) throw, which
        // fails the test.
        return {sent<GetObjectsMessage>().at(0).since,      sent<GetDishesMessage>().at(0).since,
                sent<GetGoalsMessage>().at(0).since,        sent<GetCollectiblesMessage>().at(0).since,
                sent<GetAchievementsMessage>().at(0).since, sent<GetGiftsMessage>().at(0).since};
    }

    /// A launch on which the server has a dish that the package lacks.
    testing::AssertionResult earlierRunWithNewDish()
    {
        // The changed reply is set inside the child, so a launch in the parent gets the server's
        // plain list of dishes. The 4321 coins differ from the 1000 of a new restaurant, which
        // lets a later run show that it loaded this profile.
        return earlierRun([&] {
            changeReply<DishesMessage>([](DishesMessage& dishes) { dishes.items.push_back({.entryID = kNewDish}); });
            ASSERT_TRUE(play("until GameScene"));
            EXPECT_TRUE(DishesDB::sharedDB().findDescriptor(kNewDish)->isNew());
            player().setCoins(4321);
        });
    }

    void overwrite(const std::string& name, ByteView bytes) { ASSERT_TRUE(writeFileSafely(dataFolder / name, bytes)); }
};

TEST_F(Launch, TheFirstWalksTheWholeRoad)
{
    // Puts the server 500 seconds ahead, so that the last update checked below tells its clock
    // from the device's.
    changeReply<DeltaTimeMessage>([](DeltaTimeMessage& time) { time.deltaTime = 500; });
    ASSERT_TRUE(play("expect scene UpdateScene\n until GameScene\n expect offline false\n expect coins 1000\n"
                     "expect missing []"));

    const std::vector<int> road = {SyncTimeMessage::kID,
                                   CreateSessionMessage::kID,
                                   GetSupportedClient::kID,
                                   GetObjectsMessage::kID,
                                   GetDishesMessage::kID,
                                   GetGoalsMessage::kID,
                                   GetCollectiblesMessage::kID,
                                   GetAchievementsMessage::kID,
                                   GetGiftsMessage::kID,
                                   GetDailyBonuses::kID,
                                   GetExpandPrices::kID,
                                   GetGameBalance::kID,
                                   GetLevelExperienceMessage::kID,
                                   GetConsolidatedPlayerData::kID,
                                   GetTipsMessage::kID,
                                   GetUserStars::kID,
                                   GetDailyDish::kID,
                                   AcceptUserStars::kID};
    std::vector<int> ids = requestIDs();
    // Drops what was sent after the road. Had fewer requests been sent, the list would be filled
    // up with zeros and the comparison would fail.
    ids.resize(road.size());
    EXPECT_THAT(ids, ElementsAreArray(road));
    // A new folder has no caches, so the requests ask for what changed since the package was made.
    EXPECT_THAT(sinceTimes(), testing::Each(kBundleStamp));
    EXPECT_EQ(sent<GetSupportedClient>().at(0).platformCode, "desktop");
    EXPECT_EQ(sent<GetTipsMessage>().at(0).playerID, player().getID());

    EXPECT_EQ(lastUpdate(), kStartTime + 500) << "on the server's clock";
    EXPECT_EQ(Settings::get().getInt(settingsKey::kCacheAPIVersion), 30);
    // As many files as there are catalogue requests on the road, from GetObjectsMessage to
    // GetLevelExperienceMessage.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(dataFolder / "cache")), 10);
    EXPECT_TRUE(textures::hasFrame("BuildingBlocks/OkayButton"));
}

TEST_F(Launch, TheSecondAsksOnlyForWhatItsCachesLack)
{
    skipIntroduction();
    ASSERT_TRUE(earlierRunWithNewDish());
    // Four ways to lose a cache: the file is gone, is empty, holds another kind of message, or
    // holds no message. Dishes and gifts stay intact.
    removeFile(dataFolder / "cache/objects.dat");
    overwrite("cache/goals.dat", {});
    overwrite("cache/collectibles.dat", catalogueCache::encode(GiftsMessage{}));
    overwrite("cache/achievements.dat", asBytes("\xFF no message"));

    ASSERT_TRUE(play("until GameScene\n expect coins 4321"));
    EXPECT_THAT(sent<CreateSessionMessage>(), IsEmpty());
    // In the order of sinceTimes: the missing objects file falls back to the package's stamp, the
    // three unusable files ask from 0, and the intact dishes and gifts ask from the earlier run's
    // update.
    EXPECT_THAT(sinceTimes(), ElementsAre(kBundleStamp, kStartTime, 0, 0, 0, kStartTime));
    ASSERT_TRUE(DishesDB::sharedDB().findDescriptor(kNewDish));
    // The dish was new in the earlier run; read back from the cache, it no longer is.
    EXPECT_FALSE(DishesDB::sharedDB().findDescriptor(kNewDish)->isNew());
    EXPECT_THAT(GoalsDB::sharedDB().getGoals(), SizeIs(testing::Gt(10)));
}

TEST_F(Launch, TheSinceTimeStaysWhileACacheCannotBeWritten)
{
    skipIntroduction();
    // The skip moves the clock that is handed on, so an update stored by the next launch could not
    // equal kStartTime by chance.
    ASSERT_TRUE(earlierRun("until GameScene\n skip 1000"));
    removeFile(dataFolder / "cache/gifts.dat");
    // A directory with something in it cannot be replaced by a file, so writing the gifts cache
    // fails.
    std::filesystem::create_directories(dataFolder / "cache/gifts.dat/in the way");
    ASSERT_TRUE(play("until GameScene"));
    // Had the time moved on, the next launch would ask only for later changes and miss the gifts
    // that could not be stored.
    EXPECT_EQ(lastUpdate(), kStartTime);
}

TEST_F(Launch, ANewPackageThrowsOutTheOldCachesAndPictures)
{
    skipIntroduction();
    ASSERT_TRUE(earlierRunWithNewDish());
    // Only the first name ends in a lower-case .png; the others differ in case, in what follows
    // the ending, or in having no dot.
    for (const char* name : {"old.png", "LOUD.PNG", "old.png.bak", "png"})
        overwrite(std::string("cache/") + name, asBytes("x"));
    // Makes the stored package id differ from the running one, which is how the launch notices a
    // new package.
    beforeLaunch = [] { Settings::get().setInt(settingsKey::kLastBundleID, 1); };

    ASSERT_TRUE(play("until GameScene\n expect coins 4321"));
    EXPECT_THAT(sinceTimes(), testing::Each(kBundleStamp));
    // The dish lived only in the old cache, and the server's reply is unchanged in this process.
    // The coins survive because the profile is not a cache.
    EXPECT_FALSE(DishesDB::sharedDB().findDescriptor(kNewDish));
    EXPECT_FALSE(fileExists(dataFolder / "cache/old.png"));
    for (const char* name : {"LOUD.PNG", "old.png.bak", "png"})
        EXPECT_TRUE(fileExists(dataFolder / "cache" / name)) << name;
}

TEST_F(Launch, AKillAtAnyFrameOfTheFirstIsFollowedByAGoodStart)
{
    // Up to the game scene's first save, by which time every step has been cut short once.
    bool wasSaved = false;
    // Each round kills the game one frame later than the last. The round that first finds a saved
    // profile is the final one, and 60 frames is the limit in case none is ever saved.
    for (int frames = 0; !wasSaved; ++frames) {
        SCOPED_TRACE(frames);
        ASSERT_LT(frames, 60);
        // A new folder each round, so that no round starts from what an earlier one left.
        const TempFolder folder;
        setup.game.dataFolder = folder.path();
        ASSERT_TRUE(earlierRun([&] {
            // An empty script launches the game without running a command, so the frames are
            // counted from the launch.
            ASSERT_TRUE(play(""));
            step(frames);
            // Called here, it ends the process before the driver is taken down, as a real kill
            // would.
            killGame();
        }));
        wasSaved = fileExists(folder / "files/Player.dat");
        // Without a profile the next start goes to the server. With one it stays offline, because
        // this test stores no age.
        ASSERT_TRUE(earlierRun(fmt::format("until GameScene\n expect coins 1000\n expect offline {}", wasSaved)));
    }
}

TEST_F(Launch, ARestaurantStaysOnTheServerItBeganOn)
{
    const TempFolder town;
    // Port 0 lets the system pick a free port. The database lies outside the data folders, so it
    // outlives both the server process and the rounds.
    std::optional<ServerProcess> townServer(std::in_place, town / "server.db", "127.0.0.1:0");
    // A function and not a string, because the port can change when the server is started again
    // below.
    const auto townUrl = [&] { return fmt::format("http://127.0.0.1:{}/api.php", townServer->port); };
    skipIntroduction();
    for (const bool isAlone : {true, false}) {
        SCOPED_TRACE(isAlone ? "begun alone" : "begun in town");
        const TempFolder folder;
        setup.game.dataFolder = folder.path();
        // An empty address means the server built into the game.
        setup.game.serverUrl = isAlone ? "" : townUrl();
        ASSERT_TRUE(earlierRun([this] {
            ASSERT_TRUE(play("until GameScene"));
            player().setCoins(4321);
        }));
        const auto profile = readFile(folder / "files/Player.dat");
        ASSERT_TRUE(profile);

        // Whatever is pressed there, nothing is lost.
        setup.game.serverUrl = isAlone ? townUrl() : "";
        EXPECT_TRUE(earlierRun([this] {
            // The start is expected to fail: after the tap the game scene does not come, and the
            // message names the option for another folder.
            const auto strayStart = play("until \"wasn't found\"\n tap OkayButton\n until GameScene");
            EXPECT_FALSE(strayStart);
            EXPECT_THAT(strayStart.message(), testing::HasSubstr("--data-dir"));
        }));
        EXPECT_EQ(readFile(folder / "files/Player.dat"), profile);

        // The town comes back on its old database but on a newly chosen port, so a restaurant must
        // know its server by something other than the address.
        if (!isAlone) {
            townServer.reset();
            townServer.emplace(town / "server.db", "127.0.0.1:0");
        }
        setup.game.serverUrl = isAlone ? "" : townUrl();
        // Back on its own server, the restaurant still has the coins it was given, so the stray
        // start cost it nothing.
        EXPECT_TRUE(earlierRun("until GameScene\n expect coins 4321"));
    }
}

TEST_F(Launch, AStartThatReachedNoServerLeavesTheFolderFree)
{
    const TempFolder towns;
    const ServerProcess plain(towns / "plain.db", "127.0.0.1:0");
    // Started and stopped again only to learn a port on which nothing listens any more.
    std::optional<ServerProcess> gone(std::in_place, towns / "gone.db", "127.0.0.1:0");
    const int closedPort = gone->port;
    gone.reset();
    skipIntroduction();
    // The first address refuses the connection. The second reaches a server that speaks plain
    // HTTP, so the https handshake fails. Neither may tie the folder to a server.
    for (const std::string& address : {fmt::format("http://127.0.0.1:{}/api.php", closedPort),
                                       fmt::format("https://127.0.0.1:{}/api.php", plain.port)}) {
        SCOPED_TRACE(address);
        const TempFolder folder;
        setup.game.dataFolder = folder.path();
        setup.game.serverUrl = address;
        ASSERT_TRUE(earlierRun("until 'requires internet connection'"));
        EXPECT_FALSE(fileExists(folder / "home-server"));

        setup.game.serverUrl.clear();
        EXPECT_TRUE(earlierRun("until GameScene"));
        // The file appears only once a server has been reached, and from then on records which
        // kind the restaurant belongs to.
        EXPECT_EQ(asText(readFile(folder / "home-server").value_or(Bytes())), "built-in\n");
    }
}

// Offline play.

TEST_F(Launch, AChildPlaysFromTheDiskAlone)
{
    skipIntroduction(kChildAge);
    // Even a child's first run talks to the server, since there is no profile yet; that is how the
    // new dish gets into the cache.
    ASSERT_TRUE(earlierRunWithNewDish());
    overwrite("cache/objects.dat", asBytes("API and then nonsense"));

    // The trip to the background makes the game load again, so the empty list of requests covers a
    // reload as well as a launch.
    ASSERT_TRUE(play("until GameScene\n expect offline true\n expect coins 4321\n wait 5\n expect missing []\n"
                     "background\n skip 100\n foreground\n until GameScene"));
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_TRUE(DishesDB::sharedDB().findDescriptor(kNewDish));
    EXPECT_THAT(player().getObjects(), SizeIs(9)) << "the package stands in for the damaged cache";
    // Still the earlier run's time, as no server was asked.
    EXPECT_EQ(lastUpdate(), kStartTime);
}

TEST_F(Launch, AChildWithoutAProfileStaysOffTheServerUntilStartingAnew)
{
    skipIntroduction(kChildAge);
    ASSERT_TRUE(earlierRun("until GameScene"));
    // With the profile unreadable the game cannot tell whose restaurant this was, so it shows a
    // dialog before doing anything else.
    overwrite("files/Player.dat", asBytes("DAT and then nonsense"));
    // The wait gives a request time to slip out while the dialog is open. It is the tap on
    // OkayButton that begins a new restaurant, and that one goes online.
    ASSERT_TRUE(play("until \"wasn't found\"\n wait 40"));
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_TRUE(play("tap OkayButton\n until GameScene\n expect offline false"));
}

TEST_F(Launch, AReloadAfterAnAdultsLateAnswerGoesOnOffline)
{
    // No age is stored here, so the second launch finds a profile of an unknown age and plays
    // offline.
    ASSERT_TRUE(earlierRun("until GameScene"));
    ASSERT_TRUE(play("until GameScene\n expect offline true"));
    // The age is written straight into the settings, so Utility has to drop the one it remembers.
    Settings::get().setInt(settingsKey::kPlayerAge, 30);
    Utility::ForgetUserAge();
    // A weak pointer does not keep the scene alive; its being empty at the end shows that the
    // reload replaced the scene and freed it.
    const Weak<Scene> first = Stage::get().runningScene();
    ASSERT_TRUE(play("background\n skip 100\n foreground\n until GameScene\n expect offline true"));
    EXPECT_FALSE(first);
}

TEST_F(Launch, AConnectionLostBeforeTheAgeIsKnownEndsOfflineOrInTheDialog)
{
    // Losing the connection at the dishes on the very first launch leaves nothing to play from, so
    // the dialog is the right end.
    answerWith<GetDishesMessage>(NoConnection{});
    ASSERT_TRUE(earlierRun("until 'requires internet connection'")) << "there is no profile";
    answerNormally<GetDishesMessage>();
    ASSERT_TRUE(earlierRun("until GameScene\n expect offline false"));

    // Holds for both launches that follow. They lose the connection at different steps, first at
    // GetSupportedClient and then later on the road at GetDishesMessage, and both go on offline
    // with the saved 1000 coins.
    beforeLaunch = [] { Settings::get().setInt(settingsKey::kSessionID, 0); };
    answerWith<GetSupportedClient>(NoConnection{});
    ASSERT_TRUE(earlierRun("until GameScene\n expect offline true\n expect coins 1000"));
    answerNormally<GetSupportedClient>();
    answerWith<GetDishesMessage>(NoConnection{});
    EXPECT_TRUE(play("until GameScene\n expect offline true\n expect coins 1000"));
}

// The player.

PlayerMessage withHeader(const PlayerMessage& original, const std::function<void(PlayerRecordHeader&)>& change)
{
    // Reading the header moves the input on to the rest of the record, which is copied over as it
    // is. The new header may thus be longer or shorter than the old one, as when the chef id is
    // cleared.
    DataBuffer input = original.getPlayerData();
    PlayerRecordHeader header = PlayerRecordHeader::read(input);
    change(header);
    DataBuffer output;
    header.write(output);
    Bytes record = output.getData();
    record.insert(record.end(), input.unread().begin(), input.unread().end());
    return {record};
}

TEST_F(Launch, TheLocalCopyWinsUnlessItIsOlderOrSomeoneElses)
{
    skipIntroduction();
    ASSERT_TRUE(earlierRunWithNewDish());
    const Bytes profile = readFile(dataFolder / "files/Player.dat").value();
    const PlayerRecordHeader local = headerIn(profile);

    // As a profile was before its first chef id.
    const auto saved = profileFile::decode(profile);
    const Bytes chefless =
        profileFile::encode(withHeader(*messageAs<ConsolidatedPlayerData>(saved)->find<PlayerMessage>(),
                                       [](PlayerRecordHeader& header) { header.chefID.clear(); }));

    // The server would not give another player's.
    answerWith<GetTipsMessage>(TipsMessage{});
    // Another length shifts all that follows the header, so a reader that assumed a fixed size
    // would fail too.
    const std::string otherChef = "a chef id of another length";
    // hasChefID and hasProfile describe the local copy; playerID, lastUpdate and chefID describe
    // the server's. Coins tell who won: 4321 is the local copy, 55 the server's. The row past 2^31
    // guards against a signed comparison, in which 0x80000000 would be negative and look older.
    const struct {
        const char* name;
        bool hasChefID;
        std::uint32_t playerID, lastUpdate;
        std::string chefID;
        bool hasProfile;
        std::uint32_t coins;
        bool isSetAside;
    } cases[] = {
        // The same player, when the local copy is not older, wins and takes the server's chef id, whatever either had.
        {"the server's is older", true, local.playerID, local.lastUpdate - 1, local.chefID, true, 4321, false},
        {"the server's is older, no chef id yet", false, local.playerID, local.lastUpdate - 1, otherChef, true, 4321,
         false},
        {"the server's is older, another chef id", true, local.playerID, local.lastUpdate - 1, otherChef, true, 4321,
         false},
        {"the server's is older and has no chef id", true, local.playerID, local.lastUpdate - 1, "", true, 4321, false},
        {"the server's is older, neither has a chef id", false, local.playerID, local.lastUpdate - 1, "", true, 4321,
         false},
        {"the server's time is the earliest", true, local.playerID, 0, otherChef, true, 4321, false},
        {"both are as old", true, local.playerID, local.lastUpdate, local.chefID, true, 4321, false},
        {"both are as old, no chef id yet", false, local.playerID, local.lastUpdate, otherChef, true, 4321, false},
        {"both are as old, another chef id", true, local.playerID, local.lastUpdate, otherChef, true, 4321, false},
        {"both are as old, the server's has no chef id", true, local.playerID, local.lastUpdate, "", true, 4321, false},
        {"both are as old, neither has a chef id", false, local.playerID, local.lastUpdate, "", true, 4321, false},
        // Otherwise the server's wins; a profile of another restaurant is kept.
        {"the server's is newer", true, local.playerID, local.lastUpdate + 1, local.chefID, true, 55, false},
        {"the server's is newer past 2^31", true, local.playerID, 0x80000000, local.chefID, true, 55, false},
        {"the server's is newer, no chef id yet", false, local.playerID, local.lastUpdate + 1, otherChef, true, 55,
         false},
        {"the server's is newer, another chef id", true, local.playerID, local.lastUpdate + 1, otherChef, true, 55,
         true},
        {"another player", true, local.playerID + 1, 0, otherChef, true, 55, true},
        {"another player, the local copy newer", true, local.playerID + 1, local.lastUpdate - 1, local.chefID, true, 55,
         true},
        {"a damaged profile", true, local.playerID, 0, otherChef, false, 55, false},
    };
    // A profile set aside is named after its own player and last update, not after those that
    // replaced it.
    const auto aside = dataFolder / fmt::format("files/Player.dat.{}-{}", local.playerID, local.lastUpdate);
    for (const auto& row : cases) {
        const Bytes& mine = row.hasChefID ? profile : chefless;
        // The damaged profile is the whole one without its last byte.
        overwrite("files/Player.dat", ByteView(mine).first(mine.size() - (row.hasProfile ? 0 : 1)));
        // Otherwise a copy set aside in an earlier row would pass for one made in this row.
        removeFile(aside);
        // Replaces the change of the row before. The player's record is the first message of the
        // bundle, so it is exchanged in place and the other messages stay.
        changeReply<ConsolidatedPlayerData>([&](ConsolidatedPlayerData& bundle) {
            bundle.messages[0] = withHeader(*bundle.find<PlayerMessage>(), [&](PlayerRecordHeader& header) {
                header.playerID = row.playerID;
                header.lastUpdate = row.lastUpdate;
                header.chefID = row.chefID;
                header.coins = 55;
            });
        });
        EXPECT_TRUE(earlierRun([&] {
            ASSERT_TRUE(play("until GameScene"));
            EXPECT_EQ(player().getCoins(), row.coins);
            // The server's chef id is expected in all rows, even where the local coins win.
            EXPECT_EQ(player().getChefID(), row.chefID);
            EXPECT_THAT(player().getObjects(), SizeIs(9));
        })) << row.name;
        // A profile that gave way to another restaurant's is kept.
        EXPECT_EQ(readFile(aside), row.isSetAside ? std::optional(mine) : std::nullopt) << row.name;
    }
}

TEST_F(Launch, ARestaurantGivenUpOnAnotherServerIsKeptWithItsSession)
{
    constexpr std::uint32_t kOldCoins = 4321;
    const TempFolder towns;
    const ServerProcess first(towns / "first.db", "127.0.0.1:0"), fresh(towns / "fresh.db", "127.0.0.1:0");
    const auto urlOf = [](const ServerProcess& town) { return fmt::format("http://127.0.0.1:{}/api.php", town.port); };
    skipIntroduction();
    setup.game.serverUrl = urlOf(first);
    ASSERT_TRUE(earlierRun([&] {
        ASSERT_TRUE(play("until GameScene"));
        player().setCoins(kOldCoins);
    }));
    const auto files = dataFolder / "files";
    const Bytes profile = readFile(files / "Player.dat").value();
    const PlayerRecordHeader old = headerIn(profile);
    // Read from the file, because the game that wrote it ran in a child and has ended.
    const int session = Settings::peek(files / "settings.json").getInt(settingsKey::kSessionID);
    const std::string suffix = fmt::format(".{}-{}", old.playerID, old.lastUpdate);

    // A town that has just begun gives its first player the same id.
    setup.game.serverUrl = urlOf(fresh);
    ASSERT_TRUE(earlierRun([&] {
        ASSERT_TRUE(play("until \"wasn't found\""));
        // Taken while the dialog is still open, since the tap sets these settings aside and the
        // game then goes on with new ones.
        const auto settings = readFile(files / "settings.json");
        ASSERT_TRUE(play("tap OkayButton"));
        EXPECT_EQ(readFile(files / ("Player.dat" + suffix)), profile);
        EXPECT_EQ(readFile(files / ("settings.json" + suffix)), settings);
        // The old profile would be as new as the new town's and win, so it must not be left in place.
        EXPECT_NE(readFile(files / "Player.dat"), profile);
        ASSERT_TRUE(play("until GameScene\n expect coins 1000"));
        // The ids are equal, so the chef id alone tells the two restaurants apart.
        EXPECT_EQ(player().getID(), old.playerID);
        EXPECT_NE(player().getChefID(), old.chefID);
    }));
    // Checked again in the parent, as the rest of the run and its saves must not have touched the
    // copies.
    EXPECT_EQ(readFile(files / ("Player.dat" + suffix)), profile);
    EXPECT_EQ(Settings::peek(files / ("settings.json" + suffix)).getInt(settingsKey::kSessionID), session);
    EXPECT_NE(headerIn(readFile(files / "Player.dat").value()).chefID, old.chefID);

    // Back again, as the README says.
    for (const char* name : {"Player.dat", "settings.json"})
        ASSERT_TRUE(writeFileSafely(files / name, readFile(files / (name + suffix)).value()));
    setup.game.serverUrl = urlOf(first);
    EXPECT_TRUE(earlierRun([&] {
        ASSERT_TRUE(play("until GameScene"));
        EXPECT_EQ(player().getChefID(), old.chefID);
        EXPECT_EQ(player().getCoins(), kOldCoins);
    }));
}

TEST_F(Launch, ProgressListsCountOnlyForRecordsTooOldToHoldThem)
{
    constexpr std::uint32_t kDish = 101, kGoal = 777;
    skipIntroduction();
    for (const bool isLegacy : {true, false}) {
        // With a new folder there is no local profile, so the record that counts is the server's.
        const TempFolder folder;
        setup.game.dataFolder = folder.path();
        changeReply<ConsolidatedPlayerData>([&](ConsolidatedPlayerData& bundle) {
            // In the legacy round the server's record is repacked in the old form; in the other it
            // is sent as it came. The two lists are added in both rounds.
            if (isLegacy)
                bundle.messages[0] =
                    PlayerMessage{Player(bundle.find<PlayerMessage>()->getPlayerData()).packLegacy(false).takeData()};
            bundle.addMessage(CookingLevelsMessage{{{kDish, 2, 20}}});
            bundle.addMessage(FinishedGoalsMessage{{kGoal}});
        });
        EXPECT_TRUE(earlierRun([&] {
            ASSERT_TRUE(play("until GameScene"));
            // An old record takes dish 101 at level 2 and the finished goal from the lists. A
            // current record speaks for itself and has neither, so both stay at 0.
            EXPECT_EQ(player().cookingLevels.getDishLevel(kDish), isLegacy ? 2u : 0u);
            EXPECT_EQ(std::ranges::count(player().goals.getFinishedGoals(), kGoal), isLegacy ? 1 : 0);
        }));
    }
}

TEST_F(Launch, TipsStarsAndTheDailyGoalArriveWithThePlayer)
{
    constexpr std::uint32_t kDailyGoal = 9002;
    skipIntroduction();
    answerWith<GetTipsMessage>(TipsMessage{{{.entryID = 11}, {.entryID = 12}, {.entryID = 13}}});
    answerWith<GetUserStars>(UserStars{6});
    answerWith<GetDailyDish>(GoalsMessage{{{.entryID = kDailyGoal, .requirements = {{.type = 1, .amount = 5}}}}});
    // Runs ahead of every answer, including the one to GetDailyDish, and stops marking the goal
    // once the catalogue knows it.
    onRequest = [](ByteView request, const LocalServer& server) {
        // Yesterday's, which is in the profile by the time the daily goal is asked for.
        if (Player::getCurrentPlayer() && !GoalsDB::sharedDB().findDescriptor(kDailyGoal))
            player().goals.setFinishedGoals({kDailyGoal});
        // The server passed in is the journey's own wrapper, so the fixed answers above still
        // apply.
        return server(request);
    };

    ASSERT_TRUE(play("until GameScene"));
    EXPECT_TRUE(player().findTips(11) && player().findTips(12));
    EXPECT_FALSE(player().findTips(13)) << "there are two tables";
    // The 6 stars become popularity, and they are acknowledged once so that the server need not
    // offer them again.
    EXPECT_EQ(player().getPopularity(), 6u);
    EXPECT_THAT(sent<AcceptUserStars>(), SizeIs(1));
    EXPECT_TRUE(GoalsDB::sharedDB().findDescriptor(kDailyGoal));
    // The goal was marked finished before it arrived, so its arrival must have cleared the mark;
    // otherwise today's goal would count as done already.
    EXPECT_FALSE(player().goals.isGoalFinished(kDailyGoal));
}

} // namespace
} // namespace simmer::test
