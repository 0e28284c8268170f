/*
 * Brings the game from launch to its first scene and carries it through each stay in the
 * background. Launching settles the stored settings first, then services, catalogue, screen and
 * audio, and shows the update scene at the end. Going to the background saves, tells the
 * listeners, halts stage and music and schedules the notifications; coming back tells the
 * listeners before the platform is told that the game is in front again.
 */
#include "app/GameApplication.h"

#include "app/FirstLaunch.h"
#include "app/Notifications.h"
#include "app/game/PlayerSync.h"
#include "app/game/Presenters.h"
#include "app/loading/UpdateScene.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "model/catalogue/CatalogueMessages.h"
#include "platform/Analytics.h"
#include "platform/AudioManager.h"
#include "platform/FirebaseWrapper.h"
#include "platform/GameCenterHelper.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"

namespace simmer {
namespace {

/// One set of pictures, and the screen it was drawn for.
struct Resource {
    Size size;
    const char* folder;
};

constexpr Size kDesignResolution{1024, 768};
/// The layout is made for phones and tablets: from the design resolution's 4:3 to 2:1. A window of another shape shows
/// the nearest of these, with bars.
constexpr ShapeRange kLaidOutShapes{kDesignResolution.width / kDesignResolution.height, 2};
constexpr Resource kSmallArt{{1024, 768}, "NotRetina"};
constexpr Resource kLargeArt{{2048, 1536}, "Retina"};

constexpr int kFramesPerSecond = 60;
constexpr char kMusic[] = "Background";
constexpr float kMusicVolume = 0.5f;

// Both sides must exceed the small art for the large set to be chosen: 1136x640 stays with the
// small one because 640 is not above 768, while 1280x800 already gets the large one.
const Resource& chooseArt(Size pixels)
{
    if (pixels.width <= kSmallArt.size.width || pixels.height <= kSmallArt.size.height)
        return kSmallArt;
    logLine("HD!");
    return kLargeArt;
}

void setUpScreen()
{
    Stage& stage = Stage::get();
    stage.setFrameRate(kFramesPerSecond);
    const std::string tempFolder = Platform::tempFolder();
    const Size pixels = stage.pixelSize();
    logLine("TEMP Folder: {}", tempFolder);
    logLine("Screen DPI: {}", stage.dpi());
    logLine("Screen size: {:f}x{:f}", pixels.width, pixels.height);

    const Resource& art = chooseArt(pixels);
    // 1 for the small art and 2048 / 1024 = 2 for the large, so that either set covers the same
    // 1024 units of the layout.
    const float scale = art.size.width / kDesignResolution.width;
    stage.setContentScale(scale);
    Platform::setContentScaleFactor(scale);
    logLine("ContentScaleFactor: {:f}", scale);

    const std::string screens = std::string("Screens/") + art.folder;
    assets::setSearchPaths({tempFolder, "Music", "Fonts", "Data", screens, screens + "/Cache"});

    stage.setDesignWidth(kDesignResolution.width, kLaidOutShapes);
    logLine("Platform::screenWidth={:f}, Platform::screenHeight={:f}", static_cast<double>(Platform::screenWidth()),
            static_cast<double>(Platform::screenHeight()));
    logLine("Design Resolution: {:f}x{:f}", kDesignResolution.width, kDesignResolution.height);
    logLine("Graphics Resolution: {:f}x{:f}", art.size.width, art.size.height);
    logLine("Content scale factor: {:f}", stage.contentScale());
}

bool isMusicWanted()
{
    return Settings::get().getBool(settingsKey::kSettingsPlayMusic);
}

void setUpAudio()
{
    AudioManager& audio = AudioManager::getInstance();
    audio.setSoundsExtension(".ogg");
    audio.setMusicExtension(".mp3");
    if (isMusicWanted())
        audio.PlayBackgroundMusic(kMusic);
    // Unwanted sounds are silenced by a volume of 0, whereas unwanted music is not started at all.
    audio.setSoundsVolume(Settings::get().getBool(settingsKey::kSettingsPlaySounds) ? 1.0f : 0.0f);
    audio.setMusicVolume(kMusicVolume);
}

} // namespace

GameApplication::BackgroundListener::~BackgroundListener()
{
    // Listeners are registered by plain pointer, so one that ended without this would still be in
    // the list at the next change.
    currentDelegate().unregisterListener(this);
}

GameApplication::GameApplication()
{
    install(this);
    AchievementsHelper::sharedInstance().registerListener(this);
}

bool GameApplication::didLaunch()
{
    // Must come before setUpAudio(), which reads the music and sound switches that firstLaunch()
    // writes.
    if (!Settings::get().getBool(settingsKey::kNotAFirstLaunch))
        firstLaunch();
    FirebaseWrapper::InitFirebase();
    installPresenters();
    catalogue::addBuiltInRows();
    setUpScreen();
    AchievementsHelper::sharedInstance().loadProgress();
    GameCenterHelper::getInstance().LoadData();
    setUpAudio();
    // The scene is created last, when the content scale, the search paths and the design width it
    // is laid out by are in place.
    Stage::get().replaceScene(UpdateScene::create());
    return true;
}

void GameApplication::didEnterBackground()
{
    Platform::gameInBackground();
    saveBeforeLeaving();
    Analytics::getInstance().SaveCache();
    GameCenterHelper::getInstance().SaveData();

    listeners_.notify(&BackgroundListener::onEnterBackground);
    Stage::get().pause();
    AudioManager::getInstance().PauseBackgroundMusic();
    notifications::scheduleForAbsence();
}

void GameApplication::willEnterForeground()
{
    Platform::clearNotification();
    // Comes before Platform::gameInForeground() because GameScene reloads after a long absence
    // only while Platform::isGameInBackground() still holds.
    listeners_.notify(&BackgroundListener::onEnterForeground);
    if (isMusicWanted())
        AudioManager::getInstance().ResumeBackgroundMusic();
    Platform::gameInForeground();
    Stage::get().resume();
}

} // namespace simmer
