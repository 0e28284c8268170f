/*
 * Tests the server from outside, through real HTTP connections and as a program of its own. The
 * Http tests put a front on a free loopback port before the server core and send the clients'
 * requests through it, restarting both in between to show what is kept on disk. The ServerProgram
 * tests start the server as a separate process, so that signals, exit codes and refused starts can
 * be seen.
 */
#include "Client.h"
#include "server/HttpFront.h"
#include "support/ServerProcess.h"

#include <httplib.h>
#include <sqlite3.h>

#include <csignal>
#include <latch>
#include <thread>

namespace simmer::test {
namespace {

using testing::HasSubstr;

class Http : public ServerTest {
protected:
    void SetUp() override
    {
        // Replaces the transport that calls the core directly. The port is read on each call,
        // because a restart may bring another one.
        transport = [this](ByteView request) { return post(front->port(), request); };
        restartBoth();
    }

    void restartBoth()
    {
        // The front holds a plain pointer to the core, so it has to go before restart() destroys
        // the core, and the new one can only be made afterwards.
        front.reset();
        restart();
        // Port 0 lets the system choose a free one.
        front = server::HttpFront::listen("127.0.0.1", 0, std::bind_front(&server::GameServer::handle, core.get()),
                                          folder / "pictures");
        ASSERT_TRUE(front);
    }

    std::unique_ptr<server::HttpFront> front;
};

std::size_t noticesIn(const UpdatesMessage& updates)
{
    return updates.gifts.size() + updates.friends.size() + updates.tips.size() + updates.fbFriends.size();
}

TEST_F(Http, TwoPlayersBecomeNeighborsAndHearOfEverythingOnceAcrossRestarts)
{
    Client ann = newPlayer(), bob = newPlayer();
    // Quotes and SQL in names and posts must come back exactly as typed.
    ann.header.restaurantName = "Ann's \"Diner\"; --";
    bob.header.level = 9;
    // The saves bring the name and the level to the server, which shows them to the other player
    // further down.
    ann.save();
    bob.save();
    const auto invited =
        ann.ask<InviteNeighborResultMessage>(InviteNeighborMessage{InviteNeighborType::ByChefID, bob.header.chefID});
    EXPECT_EQ(invited.result, InviteNeighborResultType::Invited);
    EXPECT_EQ(invited.playerID, bob.id);

    restartBoth();
    // Bob's first save after the invitation delivers it and makes the two neighbors, although the
    // server was restarted in between.
    UpdatesMessage updates = bob.save();
    EXPECT_EQ(updates.friends.at(0).sender.restaurantName, ann.header.restaurantName);
    EXPECT_EQ(updates.friendsAmount, 1u);
    EXPECT_EQ(ann.ask<NeighborsMessage>(GetNeighborsMessage{}).players.at(0).player.level, 9);

    EXPECT_EQ(ann.ask<PlayerMessage>(GetPlayerMessage{bob.id}).record, bob.record());
    const auto visit = ann.ask<AdditionalDataMessage>(GetAdditionalDataMessage{bob.id});
    EXPECT_EQ(visit.availableTips, 7);
    EXPECT_TRUE(visit.canSendGift);
    // The 3 are the stars: they come back below as Bob's UserStars.
    EXPECT_EQ(ann.ask<LeftTipsAndStarsResultMessage>(LeftTipsAndStarsMessage{bob.id, 2, 3}).tipsResult, kDone);
    const auto post = ann.ask<PostWallResultMessage>(PostWallMessage{bob.id, "Lovely'); DROP TABLE posts; --"});
    const std::uint32_t gift = content.gifts.items.front().entryID;
    EXPECT_EQ(ann.ask<SendGiftResultMessage>(SendGiftMessage{bob.id, gift}).result, SendGiftResult::Sent);

    restartBoth();
    EXPECT_EQ(ann.ask<AvailableStars>(GetAvailableStars{bob.id}).stars, 4);
    updates = bob.save();
    // The notices have waited through a restart. The wall post is not among them; it shows up in
    // postsAmount.
    ASSERT_EQ(noticesIn(updates), 3u);
    EXPECT_EQ(updates.postsAmount, 1u);
    EXPECT_EQ(updates.gifts.at(0).giftID, gift);
    EXPECT_EQ(bob.ask<UserStars>(GetUserStars{}).stars, 3u);

    restartBoth();
    // A save hands out its notices once, and that they were handed out is itself kept through the
    // restart. The news still lists them afterwards.
    EXPECT_EQ(noticesIn(bob.save()) + noticesIn(ann.save()), 0u);
    EXPECT_EQ(bob.ask<NewsMessage>(GetNewsMessage{}).news.size(), 4u);
    bob.send(AcceptUserStars{});
    EXPECT_EQ(bob.ask<UserStars>(GetUserStars{}).stars, 0u);

    const PickTipsMessage pick{updates.tips.at(0).entryID};
    // The tips belong to Bob: Ann cannot pick them, and he can do so once.
    EXPECT_EQ(ann.ask<PickTipsResultMessage>(pick).result, kFailed);
    EXPECT_EQ(bob.ask<PickTipsResultMessage>(pick).result, kDone);
    EXPECT_EQ(bob.ask<PickTipsResultMessage>(pick).result, kFailed);

    EXPECT_TRUE(bob.ask<UserGiftsMessage>(GetUserGiftsMessage{}).gifts.at(0).accepted);
    EXPECT_EQ(bob.ask<UseGiftResultMessage>(UseGiftMessage{updates.gifts[0].entryID}).result, kDone);

    EXPECT_EQ(bob.ask<WallMessage>(GetWallMessage{bob.id}).posts.at(0).text, "Lovely'); DROP TABLE posts; --");
    // Having written a post does not allow deleting it from somebody else's wall; the wall's owner
    // may.
    EXPECT_EQ(ann.ask<DeleteWallResultMessage>(DeleteWallMessage{post.entryID}).result, kFailed);
    EXPECT_EQ(bob.ask<DeleteWallResultMessage>(DeleteWallMessage{post.entryID}).result, kDone);
    EXPECT_EQ(bob.save().postsAmount, 0u);
}

TEST_F(Http, PlayersSavingAtOnceEachGetTheirOwnAnswer)
{
    // Twelve threads play ten rounds each. A reply given to the wrong player would show as a wrong
    // session, a wrong message type or a foreign record, and send(), ask() and the comparison of
    // records check for these.
    const auto play = [this] {
        Client player = newPlayer();
        for (int round = 0; round < 10; ++round) {
            ++player.header.coins;
            player.save();
            // A request that must be refused, mixed in so that errors and ordinary replies cross
            // each other.
            EXPECT_EQ(player.errorOf(GetTipsMessage{kHouse}), ErrorInvalidReply);
            EXPECT_EQ(player.load(), player.record());
        }
    };
    // The threads are joined as this vector goes out of scope, which is before the fixture and its
    // server are torn down.
    std::vector<std::jthread> players;
    while (players.size() < 12)
        players.emplace_back(play);
}

TEST_F(Http, ServesPicturesFromTheirFolderOnlyAndBoundsBodies)
{
    std::filesystem::create_directory(folder / "pictures");
    ASSERT_TRUE(writeFileSafely(folder / "pictures/a.png", asBytes("picture")));
    // Lies beside the picture folder and does exist, so a 404 for it below cannot come from a
    // missing file.
    ASSERT_TRUE(writeFileSafely(folder / "secret.png", asBytes("secret")));
    httplib::Client web("127.0.0.1", front->port());
    // Keeps %2F and %00 as they are written; otherwise the client would encode the percent signs
    // again.
    web.set_url_encode(false);
    // 0 stands for no response at all.
    const auto status = [](const httplib::Result& result) { return result ? result->status : 0; };

    EXPECT_EQ(web.Get("/pictures/a.png")->body, "picture");
    // In turn a missing picture, a step up to the parent folder, the same with an encoded slash, a
    // name with an encoded null byte, and an absolute path.
    for (const std::string& name : {std::string("b.png"), std::string("../secret.png"), std::string("..%2Fsecret.png"),
                                    std::string("a.png%00.png"), (folder / "secret.png").string()})
        EXPECT_EQ(status(web.Get("/pictures/" + name)), 404) << name;
    // Three ranges that each cover the whole file must be refused rather than sent three times
    // over.
    EXPECT_GE(status(web.Get("/pictures/a.png", {{"Range", "bytes=0-,0-,0-"}})), 400);

    // The limit itself is still allowed: a body of exactly this size gets status 200, though it
    // holds no real request, and one byte more gets 413.
    const std::string largest(server::GameServer::kLargestRequest, 'x');
    const char* type = "application/x-www-form-urlencoded";
    EXPECT_EQ(status(web.Post("/other", "x", type)), 404);
    EXPECT_EQ(status(web.Post("/api.php", largest, type)), 200);
    EXPECT_EQ(status(web.Post("/api.php", largest + "x", type)), 413);
    EXPECT_EQ(status(web.Post("/api.php", httplib::MultipartFormDataItems{{"a", "b"}})), 400);
    // Twice the limit of a single letter packs into very little, so the size has to be judged
    // after unpacking.
    web.set_compress(true);
    EXPECT_EQ(status(web.Post("/api.php", largest + largest, type)), 413);
}

TEST(ServerProgram, KeepsAnAnsweredSaveThroughAKillAndStopsCleanlyWhenAsked)
{
    const TempFolder folder;
    std::optional<ServerProcess> program(std::in_place, folder / "server.db", "127.0.0.1:0");
    ASSERT_NE(program->port, 0) << program->firstLine;
    // Captures `program` itself and not its port, so that Ann reaches the second process as well.
    Client ann([&](ByteView request) { return post(program->port, request); });
    ann.header.coins = 123456;
    ann.save();
    // SIGKILL leaves the program no moment to write anything more. Whatever a save has answered
    // for must be in the database already.
    program->end(SIGKILL);

    program.emplace(folder / "server.db", "127.0.0.1:0");
    EXPECT_EQ(ann.load(), ann.record());

    // Holds an exclusive lock on held.db until sqlite3_close, so this connection has to stay open
    // throughout the loop below.
    sqlite3* holder = nullptr;
    sqlite3_open((folder / "held.db").c_str(), &holder);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE other (x)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // A port that the running program occupies, a port number above 65535, a folder in place of a
    // database, and the locked database.
    const std::tuple<std::string, std::string, const char*> mistakes[] = {
        {folder / "other.db", fmt::format("127.0.0.1:{}", program->port), "Cannot listen"},
        {folder / "other.db", "127.0.0.1:70000", "HOST:PORT"},
        {folder.path(), "127.0.0.1:0", "Cannot use the server database"},
        {folder / "held.db", "127.0.0.1:0", "another program is using it"}};
    for (const auto& [database, listen, complaint] : mistakes) {
        ServerProcess second(database, listen);
        ASSERT_THAT(second.firstLine, HasSubstr(complaint));
        // Signal 0 is no signal: the program has to end by itself, with a failure status.
        EXPECT_EQ(second.end(0), EXIT_FAILURE);
    }
    sqlite3_close(holder);

    EXPECT_EQ(program->end(SIGTERM), EXIT_SUCCESS);
    // SQLite removes its write-ahead log when the last connection closes properly, so a log left
    // behind would mean that the program just broke off.
    EXPECT_FALSE(fileExists(folder / "server.db-wal"));
}

// A peer sends one byte every 100 ms of a body as long as the limit, which would take far longer
// than the test. The server must still end when asked.
TEST(ServerProgram, StopsAlthoughAPeerNeverFinishesItsRequest)
{
    const TempFolder folder;
    ServerProcess program(folder / "server.db", "127.0.0.1:0");
    ASSERT_NE(program.port, 0) << program.firstLine;
    // Writing to a connection that the server has closed would otherwise end the test process
    // itself.
    std::signal(SIGPIPE, SIG_IGN);
    std::latch underWay(1);
    // Declared after everything it refers to, so it is joined first. That works because the
    // stopped server's closed connection makes the endless post fail.
    const std::jthread peer([&] {
        const auto trickle = [&](std::size_t sent, std::size_t, httplib::DataSink& sink) {
            // By the time of a second connection's answer, the server has taken this one up.
            if (sent == 0) {
                // Only the first call does this, so the latch is counted down once.
                post(program.port, {});
                underWay.count_down();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write("x", 1);
        };
        httplib::Client("127.0.0.1", program.port)
            .Post("/api.php", server::GameServer::kLargestRequest, trickle, "application/octet-stream");
    });
    underWay.wait();
    EXPECT_EQ(program.end(SIGTERM), EXIT_SUCCESS);
}

} // namespace
} // namespace simmer::test
