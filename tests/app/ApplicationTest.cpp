/*
 * Drives the application through launch, background and foreground against a recording host and a
 * virtual clock, then checks the settings, the audio state, the scheduled notices and the saved
 * profile. The start-up tests mostly give the host the answers of an older store and look at what
 * a launch makes of them. The leaving tests mostly make a round trip through the background and
 * read which notifications the host was asked for. Both fixtures set the clock in their
 * constructors, since the expected dates and delays count from it.
 */
#include "app/FirstLaunch.h"
#include "app/GameApplication.h"
#include "app/Notifications.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "model/ProfileFile.h"
#include "model/catalogue/ObjectsDB.h"
#include "platform/SettingsKeys.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "support/GameTest.h"
#include "support/LogRecorder.h"
#include "ui/BaseView.h"

#include <csignal>
#include <sys/resource.h>

namespace simmer::test {
namespace {

using namespace settingsKey;
using testing::ElementsAre, testing::ElementsAreArray;

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kToday = 20000;

GameApplication& application()
{
    return GameApplication::currentDelegate();
}

class StartUp : public testing::Test {
protected:
    StartUp()
    {
        // One hour into the day, so a date kept in whole days has to come out as exactly kToday.
        deviceClock::setVirtual(double{kToday} * kDay + kHour);
        assets::setWritableFolder(files.path());
        host.answer("Platform.tempFolder", cache.path().string());
    }

    void haveOldStore(int session)
    {
        // Integers other than the session are 41 and flags other than the sound setting are true,
        // so a test can tell by the value what came from the old store.
        host.handle("LocalStorage.getInteger", [session](HostArguments arguments) -> HostValue {
            return std::get<std::string>(arguments[0]) == kSessionID ? session : 41;
        });
        host.handle("LocalStorage.getBoolean", [](HostArguments arguments) -> HostValue {
            return std::get<std::string>(arguments[0]) != kSettingsPlaySounds;
        });
        host.answer("LocalStorage.getString", std::string("Old Mill"));
    }

    TempFolder files;
    TempFolder cache;
    RecordingHost host;
    Settings& settings = Settings::get();
};

TEST_F(StartUp, AFirstLaunchWritesTheDefaults)
{
    // Session 0 counts as no restaurant to take over: the store would answer 41 and Old Mill, yet
    // age 0 and Guest are expected below.
    haveOldStore(0);
    ASSERT_TRUE(application().didLaunch());
    step();

    for (const char* key : {kNotAFirstLaunch, kSettingsPlayMusic, kSettingsPlaySounds, kSettingsPushTips,
                            kSettingsPushFood, kSettingsPushComments, kBuildModeTip})
        EXPECT_TRUE(settings.getBool(key)) << key;
    EXPECT_EQ(settings.getInt(kInstallationDate), kToday);
    // The fallback of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(settings.getInt(kPlayerAge, -1), 0);
    EXPECT_EQ(settings.getString(kRestaurantName), "Guest");
    EXPECT_EQ(audio::state().music, "Background.mp3");
    EXPECT_EQ(audio::state().musicVolume, 0.5f);
    EXPECT_EQ(ObjectsDB::sharedDB().findDescriptor(1000007)->getName(), "Expand to 23x25");
    EXPECT_EQ(drive::className(*Stage::get().runningScene()), "UpdateScene");
    EXPECT_THAT(assets::missing(), testing::IsEmpty());
}

TEST_F(StartUp, TheOldStoresRestaurantMovesOver)
{
    haveOldStore(-5);
    application().didLaunch();
    EXPECT_EQ(settings.getInt(kSessionID), -5);
    EXPECT_EQ(settings.getInt(kPlayerAge), 41);
    EXPECT_EQ(settings.getString(kRestaurantName), "Old Mill");
    EXPECT_TRUE(settings.getBool(kNotAFirstLaunch) && settings.getBool(kTutorialCompleted) &&
                settings.getBool(kSignedinFB));
    // The store answers false for the sound setting alone, so effects must be silent while the
    // music plays.
    EXPECT_EQ(AudioManager::getInstance().PlaySoundEffect("Sounds/Button"), AudioManager::kNoEffect);
    EXPECT_EQ(audio::state().music, "Background.mp3");
}

TEST_F(StartUp, TheOldStoreNeverReplacesASession)
{
    haveOldStore(5);
    // This session is there before the launch, so it wins over the store's 5, and the store's name
    // stays behind with it.
    settings.setInt(kSessionID, 6);
    application().didLaunch();
    EXPECT_EQ(settings.getInt(kSessionID), 6);
    EXPECT_EQ(settings.getString(kRestaurantName), "Guest");
}

// Cuts a first launch short at many file sizes, runs it again, and compares the result byte for
// byte with a file written in one go. The flag that marks the launch as done must be missing after
// each cut, so it has to be written after the other values; otherwise the next launch would skip
// what is still lacking.
TEST_F(StartUp, AFirstLaunchThatIsCutShortIsDoneAgain)
{
    // The file grows with every value, so a limit on its size cuts the launch short wherever we like.
    const auto firstLaunchWithin = [](rlim_t bytes) {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit is lowered, because an ordinary process could not raise the hard one
        // again afterwards.
        const rlimit tight{bytes, usual.rlim_max};
        // Writing past the limit raises this signal, which ends the process by default. Ignored,
        // it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        firstLaunch();
        setrlimit(RLIMIT_FSIZE, &usual);
    };
    constexpr rlim_t kShortestEntry = 16;
    const LogRecorder quiet;
    for (const int oldSession : {0, 5}) {
        haveOldStore(oldSession);
        const auto whole = files / fmt::format("whole{}", oldSession);
        settings.open(whole);
        firstLaunch();
        const Bytes expected = readFile(whole).value();

        // A file of 100 bytes would be cut at 0, 16, 32 and so on up to 96, so an entry of 16
        // bytes or more cannot slip through between two cuts.
        for (rlim_t bytes = 0; bytes < expected.size(); bytes += kShortestEntry) {
            const auto file = files / fmt::format("cut{}-{}", oldSession, bytes);
            settings.open(file);
            firstLaunchWithin(bytes);
            // Opened again so that the check looks at what reached the file.
            settings.open(file);
            ASSERT_FALSE(settings.getBool(kNotAFirstLaunch)) << file;
            firstLaunch();
            EXPECT_EQ(readFile(file), expected) << file;
        }
    }
}

TEST_F(StartUp, ALaterLaunchKeepsTheSettings)
{
    settings.setBool(kNotAFirstLaunch, true);
    settings.setInt(kPlayerAge, 30);
    application().didLaunch();
    application().didEnterBackground();
    application().willEnterForeground();
    EXPECT_EQ(settings.getInt(kPlayerAge), 30);
    // The music setting was never stored here, and a later launch writes no defaults, so no track
    // starts.
    EXPECT_EQ(audio::state().music, "");
}

TEST_F(StartUp, TheLargeArtNeedsAScreenThatIsBothWiderAndTaller)
{
    // Both sides must exceed 1024 by 768. The second and third screens exceed it on one side only
    // and stay at scale 1; 1025 by 769 is the smallest that gets scale 2.
    const std::pair<Size, float> cases[] = {{{1024, 768}, 1}, {{1366, 768}, 1}, {{1024, 1366}, 1}, {{1025, 769}, 2}};
    for (const auto& [pixels, scale] : cases) {
        Stage::get().setPixelSize(pixels);
        application().didLaunch();
        const std::string art = scale == 2 ? "Screens/Retina" : "Screens/NotRetina";
        EXPECT_THAT(assets::searchPaths(),
                    ElementsAre(Platform::tempFolder(), "Music", "Fonts", "Data", art, art + "/Cache"));
        EXPECT_EQ(Platform::getContentScaleFactor(), scale);
        EXPECT_EQ(Stage::get().designSize().width, 1024);
    }
}

class Leaving : public GameTest {
protected:
    Leaving()
    {
        // Two hours ahead of UTC.
        setenv("TZ", "LOCAL-2", 1);
        tzset();
        setLocalTime(12);
    }

    // Takes off the two hours of the time zone: local noon is set as 10:00 UTC.
    static void setLocalTime(double hour) { deviceClock::setVirtual(double{kToday} * kDay + (hour - 2) * kHour); }

    /// The delays of what is scheduled on the way into the background.
    std::vector<int> leave()
    {
        // Drops what was recorded before, so that only the notices of this departure are counted.
        host.takeCalls();
        application().didEnterBackground();
        notices = host.callsTo("NotificationsManager.scheduleNotification");
        application().willEnterForeground();
        std::vector<int> delays;
        for (const auto& notice : notices)
            delays.push_back(notice.argument<int>(2));
        return delays;
    }

    std::vector<RecordingHost::Call> notices;
};

TEST_F(Leaving, RemindersAreMovedIntoTheDaytime)
{
    // 10.25 plus 18 hours is 4:15 the next day, so a delay of 23 moves it to 9:15. 3.99 plus 18
    // ends at 21:59, which still passes, while 4 plus 18 ends at 22:00 and is put off to 9:00, 29
    // hours away.
    const std::pair<double, int> cases[] = {{10.25, 23}, {4, 29},     {23.5, 18}, {3.99, 18},
                                            {5.5, 28},   {14.99, 19}, {15, 18}};
    for (const auto& [hour, delay] : cases) {
        setLocalTime(hour);
        EXPECT_EQ(notifications::getHourTomorrowBetween9amAnd9pm(18), delay) << hour;
    }
}

TEST_F(Leaving, RemindersKeepTheirDayAfterTheInstallation)
{
    // Reminders belong to days 1, 4, 6 and 13 after the installation, and those already reached
    // are left out: 3 days in, 1, 3 and 10 days remain. The last row stores a date of 0, which is
    // treated like an installation today.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1, 4, 6, 13}}, {1, {3, 5, 12}}, {3, {1, 3, 10}},         {4, {2, 9}}, {5, {1, 8}}, {6, {7}},
        {12, {1}},          {13, {}},        {kToday, {1, 4, 6, 13}},
    };
    for (auto [daysAgo, delays] : cases) {
        Settings::get().setInt(kInstallationDate, kToday - daysAgo);
        for (int& delay : delays)
            delay *= kDay;
        // From local noon, 21 hours lead to 9:00 the next morning. This reminder comes last in
        // every row, whatever the installation date.
        delays.push_back(21 * kHour);
        EXPECT_THAT(leave(), ElementsAreArray(delays)) << daysAgo;
    }
}

TEST_F(Leaving, EachCookingDishIsAnnouncedIfThatIsWanted)
{
    // Day 1 is so long ago that no installation reminder is left, only the one after 21 hours.
    Settings::get().setInt(kInstallationDate, 1);
    WorldController& world = WorldController::sharedController();
    world.setNodesAnchor(scene());
    const DishHandle dish = DishesDB::sharedDB().findDescriptor(kBaconAndEggs);
    for (int x = 0; x < 3; ++x)
        place(player(), id::kStove, x, 0);
    world.setPlayer(&player());
    // The middle stove stays idle, so three stoves must give just two notices.
    for (Appliance* stove : {world.getAllAppliances()[0], world.getAllAppliances()[2]}) {
        stove->startCooking(dish);
        // A stove may need several actions, with time in between, before it cooks. The bound ends
        // the loop if it never gets there.
        for (int tries = 0; tries < 9 && stove->getCurrentApplianceState() != ApplianceCooking; ++tries) {
            stove->performAction();
            stove->update(2);
        }
    }

    const int seconds = static_cast<int>(dish->getCookingTime());
    deviceClock::advance(10);
    ASSERT_THAT(leave(), ElementsAre(seconds - 10, seconds - 10, 21 * kHour));
    EXPECT_EQ(notices[0].argument<std::string>(0),
              "Your " + dish->getName() + " dish is ready to be served! Serve your customers now.");

    Settings::get().setBool(kSettingsPushFood, false);
    EXPECT_THAT(leave(), testing::SizeIs(1));
    Settings::get().setBool(kSettingsPushFood, true);
    deviceClock::advance(seconds);
    EXPECT_THAT(leave(), testing::SizeIs(1)) << "the dishes are done, though no frame has noticed";
}

// The world shows a visited player while an open view still owes the own player coins. The file
// must hold the own player with 4321 coins, so views have to settle before the save, and the save
// must not take the world's player.
TEST_F(Leaving, TheOwnPlayerIsPaidAndSavedEvenDuringAVisit)
{
    struct Reward : TitledView {
        Reward() : TitledView("Yours") {}
        void settle() override { Player::getCurrentPlayer()->setCoins(4321); }
    };
    open(make<Reward>());
    WorldController::sharedController().setPlayer(std::make_unique<Player>(DataBuffer(emptyRecord(2))));
    leave();

    const auto saved = profileFile::load();
    ASSERT_TRUE(saved);
    const Player loaded(messageAs<ConsolidatedPlayerData>(saved)->find<PlayerMessage>()->getPlayerData());
    EXPECT_EQ(loaded.getID(), player().getID());
    EXPECT_EQ(loaded.getCoins(), 4321u);
}

TEST_F(Leaving, ListenersHearInOrderWhileTheyLive)
{
    struct Listener : GameApplication::BackgroundListener {
        Listener(std::string& log, char name) : log(log), name(name) { application().registerListener(this); }
        void onEnterBackground() override { log += name; }
        // Writes the name only while the game still counts as being in the background, so the log
        // also shows that listeners are told before that state ends.
        void onEnterForeground() override { log += Platform::isGameInBackground() ? name : '?'; }
        std::string& log;
        char name;
    };
    std::string log;
    Listener first(log, 'a');
    std::optional<Listener> second(std::in_place, log, 'b');
    // A second registration must not make it hear twice: going into the background logs just "ab".
    application().registerListener(&first);

    application().didEnterBackground();
    EXPECT_TRUE(Stage::get().isPaused());
    // Destroyed between the two calls, so the way back adds only the "a" of the first listener.
    second.reset();
    application().willEnterForeground();
    EXPECT_EQ(log, "aba");
    EXPECT_FALSE(Stage::get().isPaused() || Platform::isGameInBackground());
}

} // namespace
} // namespace simmer::test
