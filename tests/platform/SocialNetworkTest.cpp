/*
 * Checks the social network calls from request to answer, with the host's answers played by hand.
 * Requests that reach the host are numbered from 0, whatever kind of answer they wait for, so the
 * numbers passed to `game` depend on the order of the calls above them. Besides the answers, the
 * tests cover callbacks that are dropped, lists of unequal length, and pictures stored by user id
 * in the writable folder.
 */
#include "engine/Http.h"
#include "engine/Stage.h"
#include "platform/FacebookManager.h"
#include "platform/GameUpdateHold.h"
#include "platform/Platform.h"
#include "platform/PlatformFixture.h"
#include "support/LoopbackServer.h"

namespace simmer::test {
namespace {

class SocialNetwork : public PlatformFixture {
protected:
    /// A callback of any kind, which notes its arguments in `heard`.
    auto hear(const std::string& who)
    {
        // Taking arguments of any number and type lets one helper serve every callback signature;
        // the tuple prints as, say, (true, "42", "Ann").
        return [this, who](const auto&... values) {
            heard.push_back(who + testing::PrintToString(std::tuple(values...)));
        };
    }

    TextList takeHeard() { return std::exchange(heard, {}); }

    std::size_t pictureRequests() const { return host.callsTo("FacebookManager.GetUserProfilePictureAsync").size(); }

    FacebookManager& social = FacebookManager::getInstance();
    TextList heard;
};

TEST_F(SocialNetwork, EachAnswerReachesItsOwnCallbackOnce)
{
    host.remove("FacebookManager.Login");
    // The host lacks the method, so this request takes no number and its callback is never called:
    // "first" gets 0 and "second" 1.
    social.Login(hear("lost"));
    host.restore("FacebookManager.Login");
    social.Login(hear("first"));
    social.Login(hear("second"));

    // Number 0 waits for a boolean, so a string answer must neither reach it nor use it up.
    game.executeStringCallback(0, "of another kind");
    game.executeBooleanCallback(1, false);
    game.executeBooleanCallback(0, true);
    // The callback went with the first answer, so a repeat finds nobody.
    game.executeBooleanCallback(0, true);
    EXPECT_THAT(heard, ElementsAre("second(false)", "first(true)"));
}

TEST_F(SocialNetwork, SigningInEndsWithTheUsersName)
{
    host.answer("FacebookManager.GetUserID", "42");
    social.LoginAndGetName(hear(""));
    game.executeBooleanCallback(0, false);
    EXPECT_THAT(takeHeard(), ElementsAre(R"((false, "", ""))"));

    social.LoginAndGetName(hear(""));
    // Signing in takes two requests: the login is number 1, and its success sends the request for
    // the name as number 2.
    game.executeBooleanCallback(1, true);
    game.executeStringCallback(2, "Ann");
    EXPECT_THAT(takeHeard(), ElementsAre(R"((true, "42", "Ann"))"));

    // Someone already signed in skips the login, so number 3 is the name request itself. An empty
    // name counts as failure, though the id is still handed over.
    host.answer("FacebookManager.isLoggedIn", true);
    social.LoginAndGetName(hear(""));
    game.executeStringCallback(3, "");
    EXPECT_THAT(takeHeard(), ElementsAre(R"((false, "42", ""))"));

    social.Logout(hear("out"));
    host.remove("FacebookManager.Logout");
    social.Logout(hear("out"));
    // With the method still removed, the failure has to be reported to an empty callback, which
    // must not be called.
    social.Logout({});
    EXPECT_THAT(takeHeard(), ElementsAre("out(true)", "out(false)"));
}

TEST_F(SocialNetwork, ADroppedAnswerStillTurnsGameUpdatesBackOn)
{
    struct Dialog : Tracked {};
    auto dialog = std::make_unique<Dialog>();
    const auto signIn = [&] {
        // The hold lives inside the callback, so game updates stay off until the last copy of the
        // callback is destroyed. `whileAlive` keeps the body from running once the dialog is gone.
        social.LoginAndGetName(whileAlive(dialog.get(), [hold = GameUpdateHold::take()](auto...) { ADD_FAILURE(); }));
    };

    host.remove("FacebookManager.Login");
    signIn();
    EXPECT_TRUE(Platform::isGameUpdateEnabled());

    host.restore("FacebookManager.Login");
    signIn();
    game.executeBooleanCallback(0, true);
    dialog.reset();
    // The name request is still waiting and owns the callback, so the dialog's end alone does not
    // release the hold.
    EXPECT_FALSE(Platform::isGameUpdateEnabled());
    game.executeStringCallback(1, "Ann");
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
}

TEST_F(SocialNetwork, FriendListsGoAsFarAsTheShortestArray)
{
    // Naming the callback type picks the overload, since the generic lambda would fit others too.
    social.GetFriends(FacebookManager::UserIdsCallback(hear("")));
    // Three ids but two names: the third id is left out.
    game.executeGetFriendsCallback(true, {"1", "2", "3"}, {"Ann", "Bo"}, 0);
    EXPECT_THAT(takeHeard(), ElementsAre(R"((true, { "1", "2" }))"));

    FacebookManager::FriendList details;
    social.GetUsersInfo({"9"}, [&](bool, const auto& users) { details = users; });
    game.executeGetFriendsDetailsCallback(true, {"9"}, {"Cy", "Di"}, 1);
    EXPECT_THAT(details, ElementsAre(FacebookManager::FriendDetails{.name = "Cy", .userId = "9"}));
    // Details asked for user 9 leave the friend list from the earlier answer as it was.
    EXPECT_THAT(social.getFriendsIDs(), ElementsAre("1", "2"));

    social.GetFriends(FacebookManager::UserIdsCallback(hear("")));
    // A failed answer also empties the list that was kept.
    game.executeGetFriendsCallback(false, {}, {}, 2);
    EXPECT_THAT(takeHeard(), ElementsAre("(false, {})"));
    EXPECT_THAT(social.getFriendsIDs(), IsEmpty());
}

TEST_F(SocialNetwork, GameRequestsFetchTheirSendersAndGoWhenHandled)
{
    writeFile("known.jpg", asBytes("picture"));
    // The last array has three entries, so r4 and its sender "cut" are dropped. "known" already
    // has a picture file, and "new" is asked for once although it sent two requests.
    game.executeGetRequestsCallback({"r1", "r2", "r3", "r4"}, {"new", "known", "new", "cut"}, {"", "", "", ""},
                                    {"k1", "k2", "k3"});
    EXPECT_THAT(host.takeCalls(), ElementsAre(R"(FacebookManager.GetUserProfilePictureAsync(0, "new"))"));

    // A reference to the live list: once r1 is deleted, r3 moves to index 1.
    const auto& requests = social.getGameRequests();
    social.DeleteRequest(requests.at(0));
    social.AcceptRequest(requests.at(1), "", "", "");
    host.remove("FacebookManager");
    // Without the host class the request cannot be handled, so r2 has to stay in the list.
    social.DeleteRequest(requests.at(0));
    EXPECT_THAT(requests, ElementsAre(FacebookManager::GameRequestRecord{"r2", "known", "", "k2"}));
}

TEST_F(SocialNetwork, APictureIsFetchedOnceAndRetriedOnlyAfterNoConnection)
{
    const LoopbackServer server([](httplib::Server& routes) {
        routes.Get("/ann", [](auto&, auto& response) { response.set_content("portrait", "image/jpeg"); });
    });
    const auto fetch = [&](const std::string& user) {
        // Only picture requests take numbers in this test, so the count so far is the next one's
        // number. If no request is made, the answer below finds no callback.
        const int callbackId = static_cast<int>(pictureRequests());
        social.GetUserProfilePicture(user, true);
        game.executeStringCallback(callbackId, server.url("/" + user));
        http::waitForAnswers();
        // The downloaded answer is handed over in a frame of the stage, so one is run before
        // asking for the file.
        Stage::get().step(0);
        return social.GetUserProfilePicture(user, false);
    };

    EXPECT_EQ(fetch("ann"), "");
    host.answer("Connectivity.isConnectedToInternet", true);
    EXPECT_EQ(fetch("ann"), folder / "ann.jpg");
    EXPECT_EQ(asText(readFile(folder / "ann.jpg").value()), "portrait");
    EXPECT_THAT(log.take(), ElementsAre("SimmerStreet: is connected: 0", "SimmerStreet: is connected: 1"));

    // The server has no such route. That failure is remembered, unlike the lack of a connection:
    // two requests for "ann" and one for "unknown" make 3.
    EXPECT_EQ(fetch("unknown"), "");
    EXPECT_EQ(fetch("unknown"), "");
    EXPECT_EQ(pictureRequests(), 3u);
}

TEST_F(SocialNetwork, AUserIdCannotLeadOutOfTheFolder)
{
    // A folder that is not empty takes the name blocked.jpg.tmp, so that saving the picture for
    // "blocked" fails.
    std::filesystem::create_directories(folder / "files/blocked.jpg.tmp/in the way");
    assets::setWritableFolder(folder / "files");
    writeFile("outside.jpg", asBytes("private"));

    // An empty id, a climb to the parent and an absolute path, which would replace the folder when
    // joined to it. Both asking for the picture and receiving one must refuse them.
    for (const std::string& user : TextList{"", "../outside", folder / "outside"}) {
        EXPECT_EQ(social.GetUserProfilePicture(user, true), "");
        social.onFinishedDownloadPicture(user, {http::Outcome::Ok, 200, {1}});
    }
    EXPECT_EQ(pictureRequests(), 0u);
    EXPECT_EQ(asText(readFile(folder / "outside.jpg").value()), "private");

    social.onFinishedDownloadPicture("blocked", {http::Outcome::Ok, 200, {1}});
    EXPECT_EQ(social.GetUserProfilePicture("blocked", false), "");
}

} // namespace
} // namespace simmer::test
