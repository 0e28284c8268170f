#include "bench/game/Probes.h"

#include "base/Clock.h"
#include "bench/Measure.h"
#include "bench/WorstRoom.h"
#include "bench/game/RawFrame.h"
#include "bench/game/RunningGame.h"
#include "bench/window/PlainWindow.h"
#include "model/Player.h"
#include "simulation/customers/CharactersController.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <thread>

namespace simmer::bench {
namespace {

constexpr double kHour = 3600;

void report(std::string_view name, double figure)
{
    fmt::print("{} {}\n", name, figure);
}

Player& player()
{
    return *Player::getCurrentPlayer();
}

void furnish(RunningGame& game)
{
    constexpr std::uint32_t kPlenty = 50'000'000;
    report("first_start_frames", game.framesToGameScene());
    // At the top level no dialog about a new one gets in the way.
    for (std::uint32_t level = 0; level != player().getLevel();) {
        level = player().getLevel();
        player().addExperience(player().getExperienceToNextLevel());
        game.pass(kFrameSeconds, kFrameSeconds);
    }
    player().setCoins(kPlenty);
    furnishWorstRoom(Hall::Open);
    game.fillRoom();
}

void start(RunningGame& game)
{
    report("start_frames", game.framesToGameScene());
    report("start_seconds", game.secondsToGameScene());
}

/// The main thread's processor time: the step and the drawing commands. A software renderer does a graphics card's
/// vertex stage and the start of rasterising inside the draw calls, on this thread; that share is told apart.
void ownWork(RunningGame& game)
{
    constexpr int kFrames = 1200;
    game.fillRoom();
    std::vector<double> steps, shares, withDrawCalls;
    for (int frame = 0; frame < kFrames; ++frame) {
        steps.push_back(secondsOf(Clock::Thread, [&] { game.step(kFrameSeconds); }) / kFrameSeconds);
        withDrawCalls.push_back(steps.back() + secondsOf(Clock::Thread, [&] { game.draw(); }) / kFrameSeconds);
        shares.push_back(withDrawCalls.back() - Gpu::get()->drawCallSeconds() / kFrameSeconds);
        game.present();
    }
    const std::size_t customers = CharactersController::sharedController().getCustomers().size();
    require(customers > 0, "nobody came");
    report("customers", static_cast<double>(customers));
    report("objects", static_cast<double>(player().getObjectsCount()));
    report("step_share", median(steps));
    report("share_median", median(shares));
    report("share_p99", percentile(shares, 99));
    report("share_worst", std::ranges::max(shares));
    report("with_draw_calls_median", median(withDrawCalls));
    report("with_draw_calls_p99", percentile(withDrawCalls, 99));
}

void wholeFrame(RunningGame& game)
{
    constexpr int kFrames = 100;
    game.fillRoom();
    const auto batches = Gpu::get()->record([&] { game.draw(); });
    const RawFrame raw(batches);
    std::vector<double> frames, ratios;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.push_back(secondsOf(Clock::Wall, [&] {
            game.step(kFrameSeconds);
            game.draw();
            game.present();
        }));
        ratios.push_back(frames.back() / secondsOf(Clock::Wall, [&] {
                             raw.draw();
                             game.present();
                         }));
    }
    require(glGetError() == GL_NO_ERROR, "the raw frame could not be drawn");
    report("quads", static_cast<double>(raw.quadCount()));
    report("draw_calls", static_cast<double>(batches.size()));
    report("frame_ms", median(frames) * std::milli::den);
    report("ratio", median(ratios));
}

/// The processor time of the whole step in which a save falls due. Only the wait for the disk is left out.
void save(RunningGame& game)
{
    constexpr int kSaves = 30;
    constexpr double kUntilProfileSave = 61;
    constexpr double kUntilServerSave = 601;
    constexpr auto kDriverSettles = std::chrono::milliseconds(50);
    const auto shareOfStepAfter = [&](double seconds) {
        deviceClock::advance(seconds);
        // The graphics driver's threads go on with the frame last shown for a while; that is not the step's time.
        std::this_thread::sleep_for(kDriverSettles);
        const std::uint32_t before = player().getLastUpdate();
        const double taken = secondsOf(Clock::Process, [&] { game.step(kFrameSeconds); });
        require(player().getLastUpdate() != before, "the game did not save");
        game.pass(1, kFrameSeconds);
        return taken / kFrameSeconds;
    };
    game.fillRoom();
    const int earlierRequests = game.serverRequests();
    std::vector<double> profile, server;
    for (int count = 0; count < kSaves; ++count) {
        server.push_back(shareOfStepAfter(kUntilServerSave));
        profile.push_back(shareOfStepAfter(kUntilProfileSave));
    }
    require(game.serverRequests() >= earlierRequests + kSaves, "the server got no saves");
    report("profile_share", median(profile));
    report("with_server_share", median(server));
}

void memory(RunningGame& game)
{
    constexpr int kSamples = 30;
    game.fillRoom();
    std::vector<double> samples;
    for (int count = 0; count < kSamples; ++count) {
        game.pass(1, kFrameSeconds);
        samples.push_back(residentMiB());
    }
    report("resident_mib", std::ranges::max(samples));
    report("textures_mib", static_cast<double>(Gpu::get()->textureBytes()) / (1 << 20));
}

/// A hundred rounds of six minutes, each with a visit and a reload. The steps are the longest that the window takes,
/// and only some are drawn.
void tenHours(RunningGame& game)
{
    constexpr int kRounds = 100;
    constexpr double kRoundSeconds = 10 * kHour / kRounds;
    constexpr double kVisitSeconds = 60;
    constexpr float kStepSeconds = 0.25f;
    constexpr int kHouses = 6;
    std::vector<double> samples;
    double highest = 0;
    for (int round = 0; round < kRounds; ++round) {
        game.visit(round % kHouses + 1);
        game.pass(kVisitSeconds, kStepSeconds);
        highest = std::max(highest, residentMiB());
        game.goHome();
        game.reload();
        game.pass(kRoundSeconds - kVisitSeconds, kStepSeconds);
        samples.push_back(residentMiB());
    }
    // In the first hour the caches fill.
    constexpr int kRoundsAnHour = kRounds / 10;
    const double second = median({samples.begin() + kRoundsAnHour, samples.begin() + 2 * kRoundsAnHour});
    const double last = median({samples.end() - kRoundsAnHour, samples.end()});
    report("highest_mib", std::max(highest, std::ranges::max(samples)));
    report("growth_mib", last - second);
}

} // namespace

int runProbe(std::string_view name, const std::filesystem::path& dataFolder)
{
    const std::map<std::string_view, void (*)(RunningGame&)> probes{
        {"furnish", furnish}, {"start", start},   {"own-work", ownWork},  {"whole-frame", wholeFrame},
        {"save", save},       {"memory", memory}, {"ten-hours", tenHours}};
    require(probes.contains(name), "there is no such probe");
    RunningGame game(dataFolder);
    require(name == "furnish" || player().getRestaurantWidth() == Player::kGridWidth, "the room is not furnished");
    probes.at(name)(game);
    return EXIT_SUCCESS;
}

} // namespace simmer::bench
