/*
 * Checks the server's rules by handing requests to its core in process, on a clock that moves only
 * when a test advances it. Messages are mostly compared in packed form, so a difference in any
 * field shows. Several tests go behind the server's back: they change its database through a
 * connection of their own, or close the server and open it again on a file or disk in poor
 * condition. For the latter a forked child mounts small or read-only disks that the rest of the
 * system does not see.
 */
#include "Client.h"
#include "base/Clock.h"
#include "support/Wire.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace simmer::test {
namespace {

using testing::HasSubstr;
using Sessions = ServerTest;

Bytes packed(const ServerMessage& message)
{
    return message.pack().takeData();
}

// Uses a connection of its own, so it works both on a closed database and beside a running server.
void runSql(const std::filesystem::path& file, const char* sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

// The exit status of a child that could not have mounts of its own.
constexpr int kNoMounts = 77;

// Also as root, nothing mounted here shows outside this process.
bool takeMountsOfItsOwn()
{
    // Read before unshare: in a new user namespace without a mapping these calls no longer return
    // the real ids.
    const uid_t user = getuid();
    const gid_t group = getgid();
    // A mount namespace alone takes privileges. Without them a user namespace is made along with
    // it, in which the process may mount.
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        // The kernel lets an unprivileged process write gid_map only after setgroups is denied, so
        // this comes first. The maps make the user root inside: for user 1000 the line is "0 1000
        // 1".
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
    }
    // Where mounts are shared, a new namespace would still pass its mounts on to the one it came
    // from. Making the whole tree private stops that.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Runs `body` in a child process whose mounts are its own, and returns what it said; nothing where the system allows
/// no such mounts.
std::optional<std::string> withMountsOfItsOwn(const std::function<std::string()>& body)
{
    int ends[2];
    EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves through _exit on every path, so it runs no exit handlers and does not
        // flush output buffers copied from the parent.
        if (!takeMountsOfItsOwn())
            _exit(kNoMounts);
        const std::string said = body();
        const bool written = write(ends[1], said.data(), said.size()) == std::ssize(said);
        _exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The parent's copy of the writing end must be closed, or the loop below would wait for an end
    // of file that cannot come.
    close(ends[1]);
    std::string said;
    char buffer[4096];
    // Reads to the end before waiting for the child. The other way round, a child with more to say
    // than the pipe holds would block, and the parent with it.
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoMounts)
        return std::nullopt;
    // Catches a child that crashed or could not deliver its text.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << said;
    return said;
}

std::string filesIn(const std::filesystem::path& folder)
{
    // A set sorts the names, as a directory is listed in no particular order.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return fmt::format("{}", fmt::join(names, " "));
}

void fillUp(const std::filesystem::path& file)
{
    std::ofstream filler(file, std::ios::binary);
    const std::string block(1 << 16, 'x');
    // The flush makes a full disk show at the block that no longer fits. On the 1 MiB disk used
    // below that is after at most 16 blocks of 65536 bytes; on an ordinary disk it would use up
    // all the space.
    while (filler.write(block.data(), std::ssize(block)) && filler.flush()) {
    }
}

TEST_F(Sessions, ANewPlayerGetsTheClockAndTheStartingRestaurant)
{
    // The envelope carries a time 90 seconds ahead of the server's clock, and the answer is the
    // correction: kNoon - (kNoon + 90) = -90.
    const Bytes early = MessageContainer().pack(DataBuffer(wire("6F")), {kNoon + 90}).takeData();
    EXPECT_EQ(packed(opened(core->handle(early))), packed(DeltaTimeMessage{-90}));

    const Client ann(transport), bob(transport);
    EXPECT_EQ(ann.load(), content.start.record(ann.id, ann.header.chefID));
    EXPECT_THAT(ann.header.chefID, testing::MatchesRegex("[A-Z]{6}"));
    EXPECT_NE(ann.header.chefID, bob.header.chefID);
    EXPECT_NE(ann.id, bob.id);

    EXPECT_EQ(ann.ask<GetSupportedClientResult>(GetSupportedClient{}).result, ClientSupport::Supported);
    EXPECT_FALSE(ann.ask<AdsSettingsMessage>(GetAdsSettings{}).isAdsEnabled());
    EXPECT_EQ(ann.ask<StatisticsSendResult>(ConsolidatedAnalyticsMessage{}).result, kDone);

    using std::filesystem::perms;
    // No one but the owner may read or write the database.
    EXPECT_EQ(std::filesystem::status(databaseFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Sessions, BadRequestsGetAnErrorAndChangeNothing)
{
    Client ann = newPlayer();
    const Client bob = newPlayer();
    const Bytes before = ann.load();
    // Changed only on this side. Had one of the requests below been carried out in part, the
    // stored record would differ from `before`.
    ann.header.coins = 5;

    const ConsolidatedSaveMessage save = ann.saveMessage();
    Bytes damaged = envelopeOf(ServerMessage(save).pack(), ann.session);
    // One flipped bit spoils the envelope itself.
    damaged.back() ^= 1;
    // Here the message is a byte short, but the envelope around it is intact, so the error must be
    // found while reading the body.
    Bytes cutShort = packed(save);
    cutShort.pop_back();
    ConsolidatedSaveMessage huge = save;
    // Sized to exceed the limit whatever the record's length. With records of 1000 bytes and a
    // limit of 10000 this makes 13 messages; the first is a bare header, and the other 12 come to
    // at least 12000 bytes.
    huge.messages.resize(server::GameServer::kLargestRequest / before.size() + 3, save.messages.back());
    // Bob's record, sent below in Ann's session: she may not write it, neither alone nor together
    // with her own.
    const ServerMessage bobs = SetPlayerMessage{bob.record()};

    const auto inEnvelope = [&](const Bytes& body) { return envelopeOf(DataBuffer(body), ann.session); };
    const auto saveOf = [&](std::vector<ServerMessage> items) {
        return inEnvelope(packed(ConsolidatedSaveMessage{{items}}));
    };
    int row = 0;
    // saveOf({bobs, save.messages.back()}) ends with a record that Ann could save by itself, but
    // one bad message makes the whole save fail.
    for (const Bytes& request :
         {Bytes(), damaged, inEnvelope(cutShort), inEnvelope(packed(huge)), inEnvelope(wire("14")),
          inEnvelope(packed(NewSessionMessage{1})), saveOf({}), saveOf({save.messages.front()}), saveOf({bobs}),
          saveOf({bobs, save.messages.back()}), saveOf({SyncTimeMessage{}}), inEnvelope(packed(GetPlayerMessage{999})),
          inEnvelope(packed(GetTipsMessage{bob.id})), inEnvelope(packed(ConnectFacebookMessage{"", "Ann"}))}) {
        const ServerMessage reply = opened(core->handle(request));
        ASSERT_TRUE(messageAs<ErrorMessage>(reply)) << row;
        EXPECT_EQ(messageAs<ErrorMessage>(reply)->type, ErrorInvalidReply) << row++;
    }
    EXPECT_EQ(ann.load(), before);
    EXPECT_EQ(bob.load(), bob.record());

    // Both values are worked out before the loop changes ann.session: no session, and one that
    // differs from hers in a single bit. Even a correct save gets its own kind of error under
    // them.
    for (const std::uint32_t unknown : {0u, ann.session ^ 1}) {
        ann.session = unknown;
        EXPECT_EQ(ann.errorOf(save), ErrorRestaurantNotFound);
    }
}

TEST_F(Sessions, ASaveKeepsTheChefIDThatTheServerGave)
{
    Client ann = newPlayer();
    const Client bob = newPlayer();
    const std::string own = ann.header.chefID;
    // Ann claims Bob's chef ID. The save succeeds, but the server keeps hers and takes over only
    // the rest.
    ann.header.chefID = bob.header.chefID;
    ann.header.coins = 5;
    ann.save();

    ann.header.chefID = own;
    EXPECT_EQ(ann.load(), ann.record()) << "the rest as it was sent";
}

TEST_F(Sessions, AFailingDatabaseUndoesTheWholeRequestAndTheServerGoesOn)
{
    Client ann = newPlayer();
    const Bytes before = ann.load();
    // Leaves an invitation waiting, so that Ann's next save also has to add a row to neighbors.
    newPlayer().invite(ann.id);
    ann.header.coins = 5;

    // SQLite's FAIL keeps what the transaction has already written and leaves it open, so undoing
    // the record is up to the server.
    runSql(databaseFile, "CREATE TRIGGER full BEFORE INSERT ON neighbors BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    EXPECT_EQ(ann.errorOf(ann.saveMessage()), ErrorInvalidReply);
    EXPECT_EQ(ann.load(), before);

    runSql(databaseFile, "DROP TRIGGER full");
    // The invitation was not used up by the failed save either: it is delivered now.
    EXPECT_EQ(ann.save().friends.size(), 1u);
    EXPECT_EQ(ann.load(), ann.record());
}

TEST_F(Sessions, APlayerIsHiddenUntilKnownNotToBeAChild)
{
    const Client ann = newPlayer();
    const auto seen = [&](const Client& other) {
        const auto cards = ann.ask<CommunityMessage>(GetCommunityMessage{}).players;
        // Exactly one card, so a player listed twice would fail as well.
        return std::ranges::count(cards, other.id, &PlayerLightInfoMessage::playerID) == 1;
    };
    EXPECT_FALSE(seen(ann));
    EXPECT_TRUE(seen(newPlayer()));

    // `silent` has not said whether it may be seen, while `child` has said that it may not.
    const Client silent(transport), child = newPlayer(false);
    for (const Client* player : {&silent, &child}) {
        player->send(GetSupportedClient{});
        player->save();
        EXPECT_FALSE(seen(*player));
        // Asking a second time, after a save, without having said anything about visibility is
        // what makes `silent` visible. An explicit no outlasts it.
        player->send(GetSupportedClient{});
    }
    EXPECT_TRUE(seen(silent));
    EXPECT_FALSE(seen(child));

    EXPECT_EQ(ann.invite(child.id), InviteNeighborResultType::NoSuchPlayer);
    const InviteNeighborMessage search{InviteNeighborType::ByChefID, child.header.chefID};
    // Compares the whole reply, so the player id must be 0 too: a search by chef ID may not tell
    // that there is such a player.
    EXPECT_EQ(packed(ann.send(search)), packed(InviteNeighborResultMessage{InviteNeighborResultType::NoSuchPlayer, 0}));
    EXPECT_EQ(ann.ask<PostWallResultMessage>(PostWallMessage{child.id, "hi"}).result, kFailed);

    // Only the player and the neighbours see the restaurant of one who is hidden, say after playing with strangers.
    const Client neighbor = newPlayer(), hider = newPlayer();
    // They become neighbors while the hider is still visible, since a hidden player cannot be
    // invited.
    befriend(neighbor, hider);
    hider.setVisible(false);
    const auto visit = [](const Client& visitor, const Client& visited) {
        return visitor.send(GetPlayerMessage{visited.id}).getMessageID();
    };
    EXPECT_EQ(visit(ann, child), ErrorMessage::kID);
    EXPECT_EQ(visit(ann, hider), ErrorMessage::kID);
    EXPECT_EQ(visit(child, child), PlayerMessage::kID);
    EXPECT_EQ(visit(neighbor, hider), PlayerMessage::kID);
    EXPECT_EQ(visit(hider, ann), PlayerMessage::kID);
}

TEST_F(Sessions, TheCatalogueGivesWhatChangedSinceATime)
{
    const Client ann = newPlayer();
    constexpr std::uint32_t kBundleStamp = 1470135380;
    // Asked for changes since 0, a table comes whole; asked for changes since the stamp, it comes
    // empty.
    const auto expectTable = [&]<class Get, class List>(Get, const List& all) {
        EXPECT_EQ(packed(ann.send(Get{0})), packed(all));
        EXPECT_EQ(packed(ann.send(Get{kBundleStamp})), packed(List{}));
    };
    expectTable(GetObjectsMessage{}, content.objects);
    expectTable(GetDishesMessage{}, content.dishes);
    expectTable(GetGoalsMessage{}, content.goals);
    expectTable(GetCollectiblesMessage{}, content.collectibles);
    expectTable(GetAchievementsMessage{}, content.achievements);
    expectTable(GetGiftsMessage{}, content.gifts);
    // These four requests carry no time and get the full data.
    EXPECT_EQ(packed(ann.send(GetDailyBonuses{})), packed(content.bonuses));
    EXPECT_EQ(packed(ann.send(GetExpandPrices{})), packed(content.expandPrices));
    EXPECT_EQ(packed(ann.send(GetGameBalance{})), packed(content.balance));
    EXPECT_EQ(packed(ann.send(GetLevelExperienceMessage{})), packed(content.levels));

    auto& dishes = content.dishes.items;
    // One dish is changed and one added. The first restart notices both and stamps them with the
    // current time, kNoon.
    ++dishes[1].platePrice;
    dishes.push_back({.entryID = 9999});
    restart();
    deviceClock::advance(100);
    // A restart 100 seconds later with the same content must not stamp the dishes again. If it
    // did, the request for kNoon + 1 below would return them.
    restart();
    // The time asked for is included: kNoon still gives both dishes, a second later gives none.
    EXPECT_EQ(packed(ann.send(GetDishesMessage{kNoon})), packed(DishesMessage{{dishes[1], dishes.back()}}));
    EXPECT_EQ(packed(ann.send(GetDishesMessage{kNoon + 1})), packed(DishesMessage{}));
}

TEST_F(Sessions, TheDailyGoalComesOncePerPlayerAndDay)
{
    const Client ann = newPlayer();
    const Bytes goal = packed(GoalsMessage{{content.dailyGoal}});
    EXPECT_EQ(packed(ann.send(GetDailyDish{})), goal);
    EXPECT_EQ(packed(ann.send(GetDailyDish{})), packed(GoalsMessage{}));
    EXPECT_EQ(packed(newPlayer().send(GetDailyDish{})), goal);
    // From noon half a day is 43200 seconds, just enough to reach midnight. The goal comes again
    // with the new date, not after 24 hours.
    deviceClock::advance(kDay / 2.0);
    EXPECT_EQ(packed(ann.send(GetDailyDish{})), goal);
}

TEST_F(Sessions, AnUnusableDatabaseStopsTheStartAndIsLeftUntouched)
{
    // Closes the server first, so that the bytes read next are a complete database.
    core.reset();
    const Bytes sound = readFile(databaseFile).value();
    const auto expectRefused = [&](const Bytes& bytes, const char* sql, const char* why) {
        ASSERT_TRUE(writeFileSafely(databaseFile, bytes));
        if (sql)
            runSql(databaseFile, sql);
        // Taken after the SQL has run, so that only what the server itself does to the file is
        // compared.
        const auto before = readFile(databaseFile);
        const auto [server, error] = server::GameServer::open(databaseFile, content);
        EXPECT_FALSE(server);
        EXPECT_THAT(error, testing::AllOf(HasSubstr(databaseFile.string()), HasSubstr(why)));
        EXPECT_TRUE(readFile(databaseFile) == before) << why;
        // The database must be the only file in the folder: a refused start leaves no journal or
        // log beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << why;
    };

    Bytes overwritten = sound;
    // The first half stays as it was, so the file still begins like a real database and the damage
    // lies further in.
    std::fill(overwritten.begin() + std::ssize(sound) / 2, overwritten.end(), 0xAA);
    expectRefused(overwritten, nullptr, "damaged");
    expectRefused(Bytes(sound.begin(), sound.begin() + std::ssize(sound) / 2), nullptr, "damaged");
    expectRefused(Bytes(5000, 'x'), nullptr, "damaged");
    expectRefused(sound, "DROP TABLE posts", "damaged");
    expectRefused(sound, "PRAGMA user_version = 2", "newer version");
    // Starts from an empty file, which the SQL turns into a sound database with a foreign table.
    // That is told apart from damage.
    expectRefused({}, "CREATE TABLE recipes (name)", "another program");
    EXPECT_THAT(server::GameServer::open(folder / "missing/server.db", content).error, HasSubstr("cannot be opened"));
}

TEST_F(Sessions, ADatabaseThatCannotBeWrittenIsNotCalledDamagedAndNothingIsLeftBesideIt)
{
    core.reset();
    const auto disk = folder / "disk";
    // Expectations that fail in a child process do not reach the parent, so the child only gathers
    // text and the parent judges it.
    const auto said = withMountsOfItsOwn([&] {
        std::string said;
        const auto start = [&](const std::filesystem::path& file) {
            // Each start adds two lines, the error, which is blank on success, and then the files.
            // The opened server is gone by the end of this statement, so the list shows what
            // remains after closing.
            said += server::GameServer::open(file, content).error + "\n";
            said += filesIn(file.parent_path()) + "\n";
        };
        // Only the file is read-only, so that a journal could be made beside it.
        const char* file = databaseFile.c_str();
        // Binds the file onto itself to make it a mount of its own. Linux ignores the read-only
        // flag while binding, hence the second call.
        mount(file, file, nullptr, MS_BIND, nullptr);
        mount(nullptr, file, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        start(databaseFile);
        umount(file);

        // Made only now, because the first start lists the same folder and expects server.db
        // alone.
        std::filesystem::create_directory(disk);
        mount("disk", disk.c_str(), "tmpfs", 0, "size=1m");
        // Copied while the disk can still be written; the next line makes it read-only.
        std::filesystem::copy_file(databaseFile, disk / "server.db");
        mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=1m");
        start(disk / "new.db");
        mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT, "size=1m");
        fillUp(disk / "fill");
        start(disk / "server.db");
        start(disk / "new.db");
        // With space again both starts succeed, which shows that the failed ones did the database
        // no harm.
        std::filesystem::remove(disk / "fill");
        start(disk / "server.db");
        start(disk / "new.db");
        return said;
    });
    if (!said)
        GTEST_SKIP() << "This system gives a process no mounts of its own";

    const auto failed = [](const char* why) { return testing::AllOf(HasSubstr("Cannot use"), HasSubstr(why)); };
    std::vector<std::string> lines;
    std::istringstream stream(*said);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    // Six starts give twelve lines, in pairs of error and files. A new.db that could not be set up
    // must be gone again, so it appears only in the last pair.
    EXPECT_THAT(lines, testing::ElementsAre(failed("is read-only"), "server.db",          //
                                            failed("is read-only"), "server.db",          //
                                            failed("the disk is full"), "fill server.db", //
                                            failed("the disk is full"), "fill server.db", //
                                            "", "server.db",                              //
                                            "", "new.db server.db"));
}

} // namespace
} // namespace simmer::test
