/*
 * Checks the calls between the game and its host platform: what is forwarded, which defaults apply
 * when a host method is absent, and what is done with the answers. A test sets answers on the fake
 * host or removes its methods, runs an operation, and reads the recorded calls and the log. The
 * full walk over all operations is shared code that gets a function for taking the calls. Time,
 * photo files, update holds and the rate prompt have tests of their own.
 */
#include "engine/Image.h"
#include "engine/Settings.h"
#include "platform/AdWrapper.h"
#include "platform/Crashlytics.h"
#include "platform/EveryBridge.h"
#include "platform/FANWrapper.h"
#include "platform/FacebookManager.h"
#include "platform/FileManager.h"
#include "platform/FirebaseWrapper.h"
#include "platform/GameCenter.h"
#include "platform/GameUpdateHold.h"
#include "platform/LocalStorage.h"
#include "platform/Platform.h"
#include "platform/PlatformFixture.h"
#include "platform/PlatformPresenter.h"
#include "platform/RatePopup.h"
#include "platform/SharingController.h"

namespace simmer::test {
namespace {

using Bridges = PlatformFixture;

TEST_F(Bridges, EveryOperationReachesTheHost)
{
    // The walk compares results with exactly these values, so a change here needs the same change
    // there.
    const std::map<std::string, HostValue> results = {
        {"Platform.screenWidth", 2048},           {"Platform.screenHeight", 1536},
        {"Platform.getFreeMemory", 512},          {"Platform.tempFolder", "/cache"},
        {"LocalStorage.getString", "old"},        {"LocalStorage.getInteger", -7},
        {"LocalStorage.getFloat", 2.5f},          {"FileManager.readDocumentsFolder", 2},
        {"FileManager.getDocumentsFile", "file"}, {"FacebookManager.GetUserID", "me"},
        {"AdWrapper.GetBannerHeight", 50}};
    for (const auto& [method, result] : results)
        host.answer(method, result);
    for (const char* method :
         {"Platform.IsAppInstalled", "Platform.canOpenURL", "LocalStorage.getBoolean", "GameActivity.showAchievements",
          "GameActivity.showLeaderboard", "FacebookManager.isLoggedIn", "FacebookManager.hasWritePermission",
          "AdWrapper.BannerIsOpened", "AdWrapper.ShowAdMobInterstitial", "FANWrapper.isInterstitialReady"})
        host.answer(method, true);

    // Taking the calls also empties the record, so each check in the walk sees only what its own
    // operation caused.
    expectEveryBridgeReachesTheHost([&] { return fmt::format("{}", fmt::join(host.takeCalls(), "; ")); });
}

TEST_F(Bridges, AMissingMethodGivesTheDefaultAndItsFamilysLogLine)
{
    Host::install(nullptr);
    // With no host the time must be a plain 0, not 50: the correction is not added to a default.
    Platform::setDeltaTime(50);
    EXPECT_EQ(Platform::unixTime(), 0u);
    // The default is empty text, not the unfiltered input.
    EXPECT_EQ(Platform::filterEmoji("name"), "");
    EXPECT_EQ(LocalStorage::defaultStorage().getInteger("SessionID"), 0);
    EXPECT_FALSE(FacebookManager::getInstance().isLoggedIn());
    Platform::scheduleNotification("a", "b", 1);
    FirebaseWrapper::InitFirebase();
    GameCenter::login();
    FANWrapper::showInterstitial();
    Crashlytics::log("a");

    const std::string failed = ": Failed to find static method id of com.";
    // Nine calls give six lines: login(), showInterstitial() and Crashlytics::log() fail without
    // one. The text before the colon varies with the family of the method.
    EXPECT_THAT(log.take(),
                ElementsAre("SimmerStreet" + failed + "brightpan.simmerstreet.Platform.unixTime()",
                            "SimmerStreet" + failed + "brightpan.simmerstreet.Platform.filterEmoji()",
                            "SimmerStreet" + failed + "gladecraft.tools.LocalStorage.getInteger()",
                            "FacebookManager" + failed + "gladecraft.tools.FacebookManager.isLoggedIn()",
                            "SimmerStreet" + failed + "gladecraft.tools.NotificationsManager.scheduleNotification()",
                            "Firebase Wrapper" + failed + "gladecraft.tools.FirebaseWrapper.InitFirebase()"));
}

// The three removed methods switch something on. Each failure is logged once, and the operations
// that depend on them are then dropped with neither a call nor a log line.
TEST_F(Bridges, NothingFollowsAStartThatDidNotReachTheHost)
{
    for (const char* method : {"AdWrapper.InitFlurry", "FirebaseWrapper.EnableFirebase", "Platform.showLoading"})
        host.remove(method);
    AdWrapper::InitFlurry();
    FirebaseWrapper::EnableFirebase();
    Platform::showLoading();
    EXPECT_EQ(log.take().size(), 3u);

    AdWrapper::LogEventWithParameter("a", "b", "c");
    FirebaseWrapper::LogFirebaseEvent("a");
    Platform::hideLoading();
    EXPECT_THAT(host.takeCalls(), IsEmpty());
    EXPECT_THAT(log.take(), IsEmpty());
}

TEST_F(Bridges, DocumentsWithoutNamesAreStillCounted)
{
    host.answer("FileManager.readDocumentsFolder", 3);
    host.remove("FileManager.getDocumentsFile");
    // The count comes from one host call and the names from another, so three failed lookups still
    // give three entries, each empty, and three log lines.
    EXPECT_EQ(FileManager::DocumentsDirectoryContent(), TextList(3));
    EXPECT_EQ(log.take().size(), 3u);
}

TEST_F(Bridges, NoTemporaryFolderStaysNone)
{
    // A slash is added where the host's path lacks one and not doubled where it has one. Writing
    // out the first pair lets the loop deduce the type of the others.
    for (const auto& [answer, path] : {std::pair("/a", "/a/"), {"/a/", "/a/"}, {"", ""}}) {
        host.answer("Platform.tempFolder", answer);
        EXPECT_EQ(Platform::tempFolder(), path);
    }
}

TEST_F(Bridges, TimeSyncsAddUp)
{
    Platform::setDeltaTime(5);
    Platform::setDeltaTime(-7);
    // Corrections accumulate instead of replacing each other: 5 - 7 = -2.
    EXPECT_EQ(Platform::getDeltaTime(), -2);
    EXPECT_EQ(Platform::unixTime(), kNow - 2);
}

TEST_F(Bridges, AgesReadAsShortTexts)
{
    // POSIX zone offsets count westwards, so EAST-3 is three hours ahead of UTC. There the test's
    // clock has already reached 15 November, while in UTC it is still the 14th.
    setenv("TZ", "EAST-3", 1);
    tzset();
    // The ages lie on both sides of each limit: 10 seconds, then 1 and 2 of each unit, and 7 days,
    // from where a date is shown. Units are rounded down, so 3599 seconds are 59 minutes. A time
    // in the future, age -1, is shown as a date as well.
    const std::pair<int, const char*> cases[] = {
        {9, "a few seconds ago"}, {10, "a minute ago"},   {119, "a minute ago"}, {120, "2 minutes ago"},
        {3599, "59 minutes ago"}, {3600, "a hour ago"},   {7199, "a hour ago"},  {7200, "2 hours ago"},
        {86399, "23 hours ago"},  {86400, "a day ago"},   {172799, "a day ago"}, {172800, "2 days ago"},
        {604799, "6 days ago"},   {604800, "08.11.2023"}, {-1, "15.11.2023"}};
    for (const auto& [age, text] : cases)
        EXPECT_EQ(Platform::TimestampToString(kNow - age), text) << age;
}

TEST_F(Bridges, GameUpdatesResumeWithTheLastHold)
{
    auto first = GameUpdateHold::take();
    // Must not cancel the hold. If it did, releasing first below would leave none and updates
    // would already run while second is alive.
    game.enableGameUpdate();
    {
        const auto second = GameUpdateHold::take();
        first.release();
        EXPECT_FALSE(Platform::isGameUpdateEnabled());
    }
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
}

TEST_F(Bridges, APhotoGoesToTheHostsFileAndAFailedOneLeavesNoOlderOne)
{
    const auto path = folder / "photo.png";
    host.answer("SharingController.getTempFile", path.string());
    const Image photo{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    SharingController::defaultController().setPhotoImage(photo);
    // The second pixel is half transparent, so equal pixels show that colour and alpha survive the
    // round trip unchanged.
    EXPECT_EQ(Image::decode(readFile(path).value()).value().pixels, photo.pixels);

    // A non-empty directory takes the temporary file's name, so the second photo cannot be
    // written. The first one must then be gone, or an old picture would be shared in place of the
    // new.
    std::filesystem::create_directories(folder / "photo.png.tmp/in the way");
    SharingController::defaultController().setPhotoImage(photo);
    EXPECT_FALSE(fileExists(path));
}

TEST_F(Bridges, TheRatePromptComesOnceALevelAndNeverToAChild)
{
    struct : PlatformPresenter {
        void showRateUs() override { shown = true; }
        bool shown = false;
    } presenter;
    PlatformPresenter::install(&presenter);

    // The rows run in order and share the stored level. Below 13 even force is refused. From 13
    // on, force overrides both the level and the disabled setting but leaves the stored level
    // alone. Unforced, level 2 is too low; level 3 shows the prompt and stores 4, so a repeat at 3
    // is refused and 4 passes, storing 5.
    const struct {
        int age, level;
        bool force, disabled, shown;
        int nextLevel;
    } steps[] = {
        {0, 9, false, false, false, 0}, {12, 9, true, false, false, 0}, {13, 2, false, false, false, 0},
        {13, 1, true, true, true, 0},   {13, 3, false, false, true, 4}, {13, 3, false, false, false, 4},
        {13, 9, false, true, false, 4}, {13, 4, false, false, true, 5}, {13, 9, true, false, true, 5},
    };
    for (const auto& step : steps) {
        // Names the row in a failure message. The subtraction needs step to be a reference into
        // the array, not a copy.
        SCOPED_TRACE(&step - steps);
        Settings::get().setInt("PlayerAge", step.age);
        Settings::get().setBool("AppRatingDisabled", step.disabled);
        RatePopup::show(step.level, step.force);
        // Clears the flag as it is read, so one row's prompt cannot pass for the next one's.
        EXPECT_EQ(std::exchange(presenter.shown, false), step.shown);
        EXPECT_EQ(Settings::get().getInt("RatePopupLevel"), step.nextLevel);
    }
}

} // namespace
} // namespace simmer::test
