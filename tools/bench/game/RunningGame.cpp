/*
 * Keeps the whole game going in this process so that its parts can be measured. The constructor
 * opens the window, starts the game through the driver and times what it takes to bring up the
 * game scene; the other calls then play on from that scene. A step moves the clock and the stage,
 * while drawing and showing are calls of their own. A failed check goes through require and ends
 * the process, so nothing is reported back.
 */
#include "bench/game/RunningGame.h"

#include "app/FirstLaunch.h"
#include "app/game/GameScene.h"
#include "base/Clock.h"
#include "bench/Measure.h"
#include "bench/window/PlainWindow.h"
#include "drive/script/GameView.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/render/Renderer.h"
#include "model/Player.h"
#include "platform/SettingsKeys.h"
#include "simulation/WorldController.h"
#include "ui/BaseView.h"

#include <GLES2/gl2.h>

#include <thread>

namespace simmer::bench {
namespace {

constexpr Size kSurface{kWindowWidth, kWindowHeight};
constexpr int kFramesShown = 2;
constexpr int kAge = 30;
constexpr int kMostLoadingFrames = 1200;
/// Long enough for the first customers to have left again.
constexpr double kSecondsToFillRoom = 150;

std::unique_ptr<Application> makeGameWithoutIntroduction()
{
    // firstLaunch runs before the two settings are written, so it cannot overwrite them. A data
    // folder that has been launched before keeps its settings.
    if (Settings& settings = Settings::get(); !settings.getBool(settingsKey::kNotAFirstLaunch)) {
        firstLaunch();
        settings.setInt(settingsKey::kPlayerAge, kAge);
        settings.setBool(settingsKey::kTutorialCompleted, true);
    }
    return makeGameApplication();
}

void closeDialogs()
{
    if (BaseView::viewsOpened() == 0)
        return;
    // One dialog goes at a time, the last in the list, so three open ones take three calls. The
    // cast holds as long as openDialogs returns nothing but BaseViews.
    if (const auto dialogs = drive::openDialogs(); !dialogs.empty())
        static_cast<BaseView*>(dialogs.back())->destroyView();
}

bool isAtHome()
{
    return WorldController::sharedController().isOurRestaurant();
}

} // namespace

void require(bool holds, std::string_view otherwise)
{
    if (holds)
        return;
    fmt::print(stderr, "simmerstreet-bench: {}\n", otherwise);
    // No destructors and no exit handlers run, so a check may fail in the middle of a frame or of
    // the constructor.
    std::_Exit(EXIT_FAILURE);
}

RunningGame::RunningGame(const std::filesystem::path& dataFolder) : window_(openPlainWindow())
{
    require(window_, "cannot open a window with OpenGL ES 2");
    const auto countRequests = [this](DesktopOptions& host) {
        // The old server is copied into the new one before it is replaced, so the call does not
        // lead back to itself. The lambda keeps this, so the object must not move while the game
        // can send requests.
        host.localServer = [this, server = host.localServer](ByteView request) {
            ++serverRequests_;
            return server(request);
        };
    };
    secondsToGameScene_ = secondsOf(Clock::Wall, [&] {
        audio::openDevice();
        std::string error;
        driver_ = drive::Driver::start({.game = {.dataFolder = dataFolder, .windowSize = kSurface},
                                        .makeApplication = makeGameWithoutIntroduction,
                                        .adjustHost = countRequests},
                                       error);
        require(driver_ != nullptr, error);
        runToGameScene();
    });
    framesToGameScene_ = static_cast<int>(Stage::get().frameCount());
    require(!GlobalVariables::offlineMode, "the game plays without its server");
}

void RunningGame::runToGameScene()
{
    for (int frame = 0; !GameScene::running(); ++frame) {
        require(frame < kMostLoadingFrames, "the game scene did not come");
        // Taken before the work, so that the frame's own cost comes off the sleep; a late frame
        // does not sleep at all.
        const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrameSeconds);
        step(kFrameSeconds);
        draw();
        present();
        // Pictures are decoded meanwhile, in real time.
        std::this_thread::sleep_until(due);
    }
}

void RunningGame::step(float seconds)
{
    if (Player* player = Player::getCurrentPlayer())
        player->addHappiness();
    deviceClock::advance(seconds);
    Stage::get().step(seconds);
}

void RunningGame::draw() const
{
    renderer::drawFrame(kSurface);
}

void RunningGame::present() const
{
    SDL_GL_SwapWindow(window_);
    glFinish();
}

void RunningGame::pass(double seconds, float stepSeconds)
{
    // Rounded to whole steps: one second in steps of 0.3 makes 3.
    for (long steps = std::lround(seconds / stepSeconds); steps > 0; --steps) {
        step(stepSeconds);
        closeDialogs();
    }
    // The graphics driver holds on to a replaced texture page until the next frame.
    for (int frame = 0; frame < kFramesShown; ++frame) {
        draw();
        present();
    }
}

void RunningGame::fillRoom()
{
    GameScene::running()->camera().zoomTo(0);
    pass(kSecondsToFillRoom, kFrameSeconds);
}

void RunningGame::visit(std::uint32_t playerId)
{
    GameScene::running()->visitPlayer(playerId);
    pass(1, kFrameSeconds);
    require(!isAtHome(), "a visit failed");
}

void RunningGame::goHome()
{
    GameScene::running()->homeButtonPressed();
    pass(1, kFrameSeconds);
    require(isAtHome(), "there was no way home");
}

void RunningGame::reload()
{
    // runLine returns an empty failure when all went well, hence the negation. The last command
    // ends with one step, after which the old game scene must be gone.
    for (const char* line : {"background", "skip 60", "foreground"})
        require(!driver_->runLine(line), line);
    require(!GameScene::running(), "the game did not reload");
    runToGameScene();
}

} // namespace simmer::bench
