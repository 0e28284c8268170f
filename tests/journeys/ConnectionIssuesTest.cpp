/*
 * Disturbs the requests that are sent while the game loads and checks how often each is tried,
 * what the player is told and how the game gets going again. answerWith() replaces the reply to
 * one kind of request until answerNormally() restores it, and the requests sent are kept for
 * counting. Times are read from the virtual clock that the scripts move, so time-outs can be
 * checked to the second. Most tests end by trying again and reaching the game scene, which shows
 * that the failure left nothing behind.
 */
#include "app/loading/ConnectionIssueView.h"
#include "base/Clock.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/SettingsKeys.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "protocol/messages/TipsMessages.h"
#include "support/Journey.h"
#include "support/LogRecorder.h"
#include "support/Screen.h"

namespace simmer::test {
namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

// Pieces of scripts. Each ends with a line break, so further steps can be joined on directly.
const std::string kUntilNoConnection = "until 'requires internet connection'\n";
const std::string kUntilNotFound = "until \"wasn't found on server\"\n";
const std::string kTryAgain = "tap ConnectionTryAgainButton\n until GameScene\n expect offline false\n";

class ConnectionIssues : public Journey {
protected:
    ConnectionIssues() { skipIntroduction(); }

    /// Lets the road fail at one request for a while, and then succeed.
    template <Message Request>
    void expectRecovery(const Answer& answer, std::size_t tries)
    {
        // Each call plays a session of its own, so one test can call this many times with
        // different requests.
        EXPECT_TRUE(earlierRun([&] {
            answerWith<Request>(answer);
            // The tries are counted only after 70 more seconds, so requests sent on behind the
            // dialog, or a second dialog, would be noticed.
            ASSERT_TRUE(play(kUntilNoConnection + "wait 70\n expect scene UpdateScene"));
            EXPECT_THAT(sent<Request>(), SizeIs(tries));
            EXPECT_THAT(shownNodes<ConnectionIssueView>(), SizeIs(1));

            answerNormally<Request>();
            requests.clear();
            ASSERT_TRUE(play(kTryAgain));
            // Trying again starts the whole road anew with the time request, not at the step that
            // failed. The list was cleared before, so its front belongs to the new attempt.
            EXPECT_EQ(requestIDs().front(), SyncTimeMessage::kID);
        })) << "request "
            << int{Request::kID};
    }
};

TEST_F(ConnectionIssues, ALostConnectionStopsEveryStepUntilTheNextTry)
{
    // Without a connection a single try is enough to bring up the dialog, whichever step it hits.
    expectRecovery<CreateSessionMessage>(NoConnection{}, 1);
    expectRecovery<SyncTimeMessage>(NoConnection{}, 1);
    expectRecovery<GetSupportedClient>(NoConnection{}, 1);
    expectRecovery<GetGiftsMessage>(NoConnection{}, 1);
    expectRecovery<GetConsolidatedPlayerData>(NoConnection{}, 1);
    expectRecovery<AcceptUserStars>(NoConnection{}, 1);
}

TEST_F(ConnectionIssues, AnswersThatMakeNoSenseUseUpTheTries)
{
    // The two requests of the opening get five tries, the later ones three. An empty list of
    // dishes, an empty player record and one with nothing but stars all count as no answer.
    expectRecovery<SyncTimeMessage>(ErrorMessage{ErrorInvalidReply, "Pardon?"}, 5);
    expectRecovery<GetSupportedClient>(GetSupportedClientResult{ClientSupport{4}}, 5);
    expectRecovery<GetDishesMessage>(ObjectsMessage{}, 3);
    expectRecovery<GetConsolidatedPlayerData>(ConsolidatedPlayerData{}, 3);
    expectRecovery<GetConsolidatedPlayerData>(ConsolidatedPlayerData{{{UserStars{}}}}, 3);
}

TEST_F(ConnectionIssues, ASilentServerIsAskedAgainAndThenGivenUp)
{
    answerWith<GetTipsMessage>(Silence{});
    ASSERT_TRUE(play(kUntilNoConnection));
    EXPECT_THAT(sent<GetTipsMessage>(), SizeIs(3));
    // Three tries of 30 seconds each make 90.
    EXPECT_EQ(deviceClock::unixSeconds(), kStartTime + 90);
    answerNormally<GetTipsMessage>();
    EXPECT_TRUE(play(kTryAgain + "wait 200\n expect scene GameScene")) << "the old scene's time-outs reach nobody";
}

TEST_F(ConnectionIssues, ASilentServerGetsEveryTryOfTheOpening)
{
    std::vector<std::int64_t> syncs;
    onRequest = [&](ByteView request, const LocalServer& server) {
        // A request is already in the list when this is called, so the last entry is the one to be
        // answered. It is then passed on, so that watching changes nothing.
        if (requests.back().as<SyncTimeMessage>())
            syncs.push_back(deviceClock::unixSeconds() - kStartTime);
        return server(request);
    };
    answerWith<SyncTimeMessage>(Silence{});
    ASSERT_TRUE(play(kUntilNoConnection));
    // The tries start 30 seconds apart. The fifth begins at 120 and runs out at 150, when the
    // dialog appears.
    EXPECT_THAT(syncs, ElementsAre(0, 30, 60, 90, 120));
    EXPECT_EQ(deviceClock::unixSeconds(), kStartTime + 150);

    answerNormally<SyncTimeMessage>();
    EXPECT_TRUE(play(kTryAgain + "wait 200\n expect scene GameScene")) << "the old scene's time-outs reach nobody";
}

TEST_F(ConnectionIssues, AnotherDeviceHasToLetGoFirst)
{
    LogRecorder log;
    answerWith<GetSupportedClient>(ErrorMessage{ErrorAnotherDevice, "In use"});
    ASSERT_TRUE(play("until 'running on another device'"));
    EXPECT_THAT(log.take(), testing::Contains("SERVER ERROR: In use"));
    ASSERT_TRUE(play("tap ConnectionTryAgainButton\n until 'running on another device'"));
    // One request for each attempt by the player: unlike a reply that makes no sense, this error
    // is not tried again automatically.
    EXPECT_THAT(sent<GetSupportedClient>(), SizeIs(2));
    answerNormally<GetSupportedClient>();
    EXPECT_TRUE(play(kTryAgain));
}

TEST_F(ConnectionIssues, ALostRestaurantIsReplacedByANewOne)
{
    ASSERT_TRUE(earlierRun([&] {
        ASSERT_TRUE(play("until GameScene"));
        Player::getCurrentPlayer()->setCoins(77);
        // These traces of the old restaurant, like the coins, must be gone after the fresh start.
        Settings::get().setString(settingsKey::kRestaurantName, "Chez Nous");
        Settings::get().setBool(settingsKey::kSignedinFB, true);
    }));
    // Replaces the session with one that the server does not know, which leads to the message that
    // the restaurant was not found.
    beforeLaunch = [] { ServerConnection::sharedConnection().setSessionID(12345); };
    // Two days pass, so the installation date, counted in days of 86400 seconds, can only be right
    // if it is written anew.
    ASSERT_TRUE(play("skip 172800\n" + kUntilNotFound));
    ASSERT_FALSE(Utility::IsUserUnder13());
    ASSERT_TRUE(play("tap OkayButton"));
    EXPECT_TRUE(Utility::IsUserUnder13()) << "whoever starts anew has given no age yet";

    const Settings& settings = Settings::get();
    EXPECT_EQ(settings.getInt(settingsKey::kSessionID), 0);
    EXPECT_EQ(settings.getString(settingsKey::kRestaurantName), "Guest");
    EXPECT_EQ(settings.getInt(settingsKey::kPlayerAge), 0);
    EXPECT_EQ(settings.getInt(settingsKey::kInstallationDate), deviceClock::unixSeconds() / 86400);
    EXPECT_FALSE(settings.getBool(settingsKey::kSignedinFB) || settings.getBool(settingsKey::kTutorialCompleted));
    EXPECT_TRUE(play("until GameScene\n expect coins 1000\n expect offline false"));
}

TEST_F(ConnectionIssues, ANewVersionCanWait)
{
    answerWith<GetSupportedClient>(GetSupportedClientResult{ClientSupport::NewVersion});
    std::vector<std::string> links;
    setup.adjustHost = [&](DesktopOptions& host) {
        host.openLink = [&](const std::string& url) { links.push_back(url); };
    };
    // Following the link does not close the dialog, and loading waits behind it: after 40 seconds
    // the objects have still not been asked for.
    ASSERT_TRUE(
        play("until 'new version'\n tap ConnectionUpdateButton\n wait 40\n expect dialogs ConnectionIssueView"));
    EXPECT_THAT(links, SizeIs(1));
    EXPECT_THAT(sent<GetObjectsMessage>(), IsEmpty());
    // The second tap comes before the game has moved on. It must not start the loading twice, so
    // exactly one request for the objects is expected.
    ASSERT_TRUE(play("tap ConnectionPlayButton\n tap ConnectionPlayButton\n until GameScene"));
    EXPECT_THAT(sent<GetObjectsMessage>(), SizeIs(1));
}

TEST_F(ConnectionIssues, AnUnsupportedVersionOnlyOffersTheStore)
{
    answerWith<GetSupportedClient>(GetSupportedClientResult{ClientSupport::Unsupported});
    ASSERT_TRUE(play("until 'no longer supported'\n tap ConnectionUpdateButton\n wait 40\n"
                     "expect dialogs ConnectionIssueView"));
    // The update button is the only control left, so there is no way to play on. The requests end
    // with the one that brought the refusal.
    EXPECT_THAT(liveControls(), SizeIs(1));
    EXPECT_THAT(requestIDs(), ElementsAre(SyncTimeMessage::kID, CreateSessionMessage::kID, GetSupportedClient::kID));
}

TEST_F(ConnectionIssues, AnAtlasThatDoesNotLoadIsTakenForLackOfMemory)
{
    ASSERT_TRUE(earlierRun("until GameScene"));
    const auto atlas = dataFolder / "cache/Characters1.png";
    // The first session has filled the cache. The file is still there but no longer holds a
    // picture, so decoding fails rather than the download.
    ASSERT_TRUE(writeFileSafely(atlas, asBytes("no picture")));
    ASSERT_TRUE(play("until 'no enough free memory'\n wait 5\n expect scene UpdateScene"));
    // With the spoilt file out of the way the next try succeeds; while it stays, the same file
    // would be read again.
    removeFile(atlas);
    EXPECT_TRUE(play(kTryAgain));
}

} // namespace
} // namespace simmer::test
