/*
 * Sends a running game to the background and back, and checks what the player finds on return.
 * Journey scripts leave, skip time and come back, while the tests compare scenes, coins, notices
 * and stored settings. A return within 29 seconds goes on in the same scene and reports a waiting
 * achievement; from 30 seconds the game reloads through UpdateScene, unless game updates were
 * disabled before leaving.
 */
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/AchievementsHelper.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/PlayerMessages.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "support/Journey.h"
#include "support/Screen.h"

namespace simmer::test {
namespace {

using testing::HasSubstr, testing::SizeIs;

class Absence : public Journey {
protected:
    void SetUp() override
    {
        skipIntroduction();
        ASSERT_TRUE(play("until GameScene\n wait 1"));
        // Taken after the introduction, so it is the scene that the player leaves.
        before = Stage::get().runningScene();
    }

    static bool isMusicHeard() { return audio::state().music == "Background.mp3" && !audio::state().musicPaused; }

    /// An achievement that the player left the game to earn, for the return to report.
    static void earnWhileAway() { Settings::get().setString(settingsKey::kReportAchievement, kTweetAchievement); }
    static std::string waitingAchievement() { return Settings::get().getString(settingsKey::kReportAchievement); }
    static int tweetProgress()
    {
        return AchievementsHelper::sharedInstance().progressForAchievement(kTweetAchievement);
    }

    // Weak on purpose: it turns empty when the scene is destroyed, and a strong reference would
    // keep alive the very scene whose end is tested.
    Weak<Scene> before;
};

TEST_F(Absence, After29SecondsPlayGoesOn)
{
    Appliance& stove = *WorldController::sharedController().getAllAppliances().at(0);
    stove.startCooking(DishesDB::sharedDB().findDescriptor(101));
    // Cooking may take several taps, with time for each to take effect. The limit of nine ends the
    // loop if the stove never gets there.
    for (int taps = 0; taps < 9 && stove.getCurrentApplianceState() != ApplianceCooking; ++taps) {
        stove.performAction();
        wait(1.5);
    }
    earnWhileAway();
    const int progress = tweetProgress();
    ASSERT_TRUE(play("background"));
    EXPECT_FALSE(isMusicHeard());
    const auto notices = hostCalls("scheduleNotification");
    // The dish on the stove adds one notice to the five that the reload test sees without any
    // cooking.
    ASSERT_THAT(notices, SizeIs(6));
    EXPECT_THAT(notices.front(), HasSubstr("dish is ready to be served!"));
    EXPECT_THAT(notices.back(), HasSubstr("Customers are hungry!"));

    ASSERT_TRUE(play("skip 29\n foreground"));
    // Checked before any further time passes, as the stored date must equal the moment of return.
    EXPECT_EQ(Settings::get().getInt(settingsKey::kLastLaunchDate), static_cast<int>(Platform::unixTime()));
    ASSERT_TRUE(play("wait 1"));
    EXPECT_EQ(Stage::get().runningScene(), before.get());
    EXPECT_THAT(hostCalls("clearNotification"), SizeIs(1));
    EXPECT_TRUE(isMusicHeard());
    // Reporting the achievement clears the setting, so it cannot be reported again on the next
    // return.
    EXPECT_EQ(waitingAchievement(), "");
    EXPECT_NE(tweetProgress(), progress);
}

TEST_F(Absence, After30SecondsTheGameReloadsAndLosesNothing)
{
    Player::getCurrentPlayer()->setCoins(4321);
    earnWhileAway();
    // Skips just enough to reach the limit, where the 29 seconds above fall one short.
    ASSERT_TRUE(play("background\n skip 30\n foreground\n expect scene UpdateScene\n until GameScene\n"
                     "expect coins 4321"));
    EXPECT_FALSE(before);
    // One request came from the first load and one from the reload.
    EXPECT_THAT(sent<GetConsolidatedPlayerData>(), SizeIs(2));
    EXPECT_THAT(hostCalls("scheduleNotification"), SizeIs(5));
    EXPECT_THAT(hostCalls("clearNotification"), SizeIs(1));
    EXPECT_TRUE(isMusicHeard());
    // The reload does not report the achievement, so it must still be waiting in the settings.
    EXPECT_EQ(waitingAchievement(), kTweetAchievement);
    EXPECT_EQ(Settings::get().getInt(settingsKey::kLastLaunchDate), 0);
}

TEST_F(Absence, AnOutsideScreenMayTakeAsLongAsItLikes)
{
    // With updates off even 3000 seconds cause no reload, but the achievement is not reported
    // either and goes on waiting.
    Platform::disableGameUpdate();
    earnWhileAway();
    ASSERT_TRUE(play("background\n skip 3000\n foreground\n wait 1"));
    EXPECT_EQ(Stage::get().runningScene(), before.get());
    EXPECT_EQ(waitingAchievement(), kTweetAchievement);
}

TEST_F(Absence, LeavingAgainAtAnyFrameOfTheReloadLosesNothing)
{
    Player::getCurrentPlayer()->setCoins(4321);
    ASSERT_TRUE(play("background\n skip 30\n foreground"));
    // Leaves again for 40 seconds, long enough to ask for a reload, whenever the game scene is not
    // back yet. The limit of 100 rounds turns a reload that never ends into a failure.
    for (int frame = 0; !play("expect scene GameScene"); ++frame) {
        ASSERT_LT(frame, 100);
        ASSERT_TRUE(play("background\n skip 40\n foreground"));
    }
    // Waiting a second more shows that the scene stays and that no late reload follows.
    EXPECT_TRUE(play("wait 1\n expect scene GameScene\n expect coins 4321"));
}

} // namespace
} // namespace simmer::test
