// One launch of the game in the monkey's hands, for tools/torture/run. It reports in lines that begin with "@":
//
//   @ refused WHY           the game does not start
//   @ arrived PLAYER MARK   the game scene is up for the first time
//   @ stopped TEXT          a dialog holds up the start; the monkey then takes what it offers
//   @ saved PLAYER MARK     a save has finished
//   @ unsaved               a save has failed
//   @ reached CLASS         a dialog is up for the first time
//   @ done FIGURES / @ failed WHY
//
// Before each step the time is written into the profile, in place of the chef's name. That mark tells how old a copy
// is.

#include "Fortune.h"
#include "Town.h"
#include "WayHome.h"
#include "app/game/GameScene.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "drive/hands/Finder.h"
#include "drive/hands/Gestures.h"
#include "drive/script/Driver.h"
#include "drive/script/GameView.h"
#include "engine/Assets.h"
#include "engine/Snapshot.h"
#include "model/Player.h"
#include "protocol/GlobalVariables.h"

#include <fmt/ranges.h>

namespace simmer::torture {
namespace {

using namespace drive;

constexpr char kUsage[] =
    "the form is: DATA_DIR SEED CLOCK STEPS [child] [rich] [signed-in] [troubled] [cramped] [wide|sharp]";

constexpr int kAvatars = 2;
constexpr int kLongestStartFrames = 300 * kFramesPerSecond;
// On average, in steps.
constexpr int kStepsPerSpell = 40;
constexpr int kStepsPerCall = 25;
constexpr int kStepsPerFortune = 40;
constexpr int kStepsPerWayHome = 300;
constexpr int kStepsPerPicture = 500;
/// A screen that has not changed for so many steps is suspected of being a trap.
constexpr int kSuspiciousSteps = 20;

template <class... Args>
void report(fmt::format_string<Args...> format, Args&&... args)
{
    fmt::print("@ {}\n", fmt::format(format, std::forward<Args>(args)...));
}

bool isUp(std::string_view dialog)
{
    return std::ranges::any_of(openDialogs(), [&](const Node* open) { return className(*open) == dialog; });
}

/// A garbled card or record can name an avatar that was never drawn, and the game then does without.
bool isOfUnknownAvatar(const std::string& picture)
{
    const auto digits = picture.find_first_of("0123456789");
    if (!picture.starts_with("Avatars/") || digits == std::string::npos)
        return false;
    const int avatar = std::stoi(picture.substr(digits));
    return avatar < 1 || avatar > kAvatars;
}

void tapNamed(std::string_view name, std::size_t index = 0)
{
    if (const auto found = findAll(name); index < found.size())
        tap(*visibleCenter(*found[index]));
}

class Ordeal {
public:
    Ordeal(std::uint32_t seed, std::set<std::string> traits)
        : traits_(std::move(traits)), seed_(seed), dice_(seed), town_(seed, has("rich"))
    {}

    Failure launch(const std::filesystem::path& dataFolder, std::uint32_t clock)
    {
        // Heard, not printed: the game's chatter would drown the report.
        setLogSink([this](std::string_view, std::string_view line) {
            saveFailed_ |= line.starts_with("Unable to") && line.find("user profile") != line.npos;
            if (std::getenv("SIMMER_VERBOSE"))
                fmt::print("{}\n", line);
        });
        Driver::Setup setup{.game = {.dataFolder = dataFolder, .socialUser = has("signed-in") ? "1001" : ""},
                            .drive = {.seed = seed_, .clock = clock},
                            .adjustHost = std::bind_front(&Town::connect, &town_)};
        if (has("wide") || has("sharp"))
            setup.game.windowSize = has("wide") ? Size{1280, 720} : Size{2048, 1536};
        std::string error;
        driver_ = Driver::start(setup, error);
        return driver_ ? std::nullopt : Failure(error);
    }

    ~Ordeal()
    {
        driver_.reset();
        setLogSink({});
    }

    /// False when the game says why it does not start, and goes on saying so.
    bool arrive()
    {
        bool wasStopped = false;
        for (int frame = 0; !GameScene::running(); ++frame) {
            if (frame == kLongestStartFrames)
                return false;
            if (isUp("ConnectionIssueView")) {
                wait(1);
                report("stopped {}", fmt::join(visibleTexts(), " "));
                if (std::exchange(wasStopped, true))
                    return false;
                tap(liveControls().back().location);
            }
            step();
        }
        const Player& player = *Player::getCurrentPlayer();
        report("arrived {} {}", player.getID(), player.getName());
        if (isUp("AgeGateView"))
            giveAge();
        return true;
    }

    Failure play(long steps)
    {
        // A child is online only until the first reload.
        if (has("troubled"))
            town_.setLine(Town::Line::Troubled);
        for (long done = 0; done < steps; ++done)
            if (const Failure failure = takeStep())
                return fmt::format("step {}: {}", done + 1, *failure);
        if (const Failure failure = steps > 0 ? checkWayHome() : std::nullopt)
            return "after the last step: " + *failure;
        report("done level {}, {} frames, {} spoiled replies, {} ways home, ends {}", topLevel_,
               Stage::get().frameCount(), town_.spoiledReplies(), waysHome_,
               GlobalVariables::offlineMode ? "offline" : "online");
        return std::nullopt;
    }

private:
    bool has(const std::string& trait) const { return traits_.contains(trait); }
    bool onceIn(int steps) { return dice_() % steps == 0; }

    /// A turn of the ones' wheel makes a child, two of the tens' an adult.
    void giveAge()
    {
        wait(1);
        for (int turn = 0; turn < 2; ++turn)
            tapNamed("AgeGateArrowDown", has("child") ? 0 : 1);
        wait(1);
        tapNamed("AgeGateContinueButton");
        wait(1);
    }

    Failure takeStep()
    {
        // A save since the last step holds the old mark.
        noteSave();
        if (has("troubled") && onceIn(kStepsPerSpell))
            town_.setLine(onceIn(2) ? Town::Line::Troubled : Town::Line::Sound);
        if (Player* player = Player::getCurrentPlayer()) {
            player->setName(std::to_string(deviceClock::unixSeconds()));
            topLevel_ = std::max(topLevel_, player->getLevel());
            if (onceIn(kStepsPerCall))
                town_.callOn(player->getID());
            if (has("rich") && onceIn(kStepsPerFortune) && isAtHome())
                changeFortune(*player, dice_);
        }
        if (const Failure failure = driver_->runLine("monkey 1"))
            return failure;
        noteSave();
        noteDialogs();
        if (has("troubled") && onceIn(kStepsPerPicture) && !screenshot())
            return "there is no way to draw";
        for (const std::string& name : assets::missing())
            if (town_.spoiledReplies() == 0 || !isOfUnknownAvatar(name))
                return "missing asset " + name;

        const std::string before = std::exchange(screen_, describeScreen());
        stillSteps_ = screen_ == before ? stillSteps_ + 1 : 0;
        return stillSteps_ == kSuspiciousSteps || onceIn(kStepsPerWayHome) ? checkWayHome() : std::nullopt;
    }

    Failure checkWayHome()
    {
        // A server that cannot write keeps the game at its door for as long as that lasts.
        if (has("cramped"))
            return std::nullopt;
        town_.setLine(Town::Line::Sound);
        ++waysHome_;
        const std::string start = describeScreen();
        if (findWayHome(dice_))
            return std::nullopt;
        driver_->runLine("shot stuck.png");
        return fmt::format("no way home from {}; gave up at {}", start, describeScreen());
    }

    /// A save stamps the profile whether or not it succeeds, but one that fails says so.
    void noteSave()
    {
        const Player* player = Player::getCurrentPlayer();
        if (!player || std::exchange(lastUpdate_, player->getLastUpdate()) == lastUpdate_)
            return;
        if (std::exchange(saveFailed_, false))
            report("unsaved");
        else
            report("saved {} {}", player->getID(), player->getName());
    }

    void noteDialogs()
    {
        for (const Node* dialog : openDialogs())
            if (reached_.insert(className(*dialog)).second)
                report("reached {}", className(*dialog));
    }

    std::set<std::string> traits_;
    std::uint32_t seed_;
    std::mt19937 dice_;
    Town town_;
    std::unique_ptr<Driver> driver_;

    std::set<std::string> reached_;
    std::string screen_;
    int stillSteps_ = 0;
    int waysHome_ = 0;
    std::uint32_t topLevel_ = 0;
    std::uint32_t lastUpdate_ = 0;
    bool saveFailed_ = false;
};

} // namespace
} // namespace simmer::torture

int main(int argc, char** argv)
{
    using namespace simmer;
    constexpr int kFixedArguments = 5;
    if (argc < kFixedArguments)
        return failToStart(torture::kUsage);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
    const auto number = [&](int index) { return static_cast<std::uint32_t>(std::strtoul(argv[index], nullptr, 10)); };

    torture::Ordeal ordeal(number(2), {argv + kFixedArguments, argv + argc});
    if (const auto refusal = ordeal.launch(argv[1], number(3))) {
        torture::report("refused {}", *refusal);
        return EXIT_SUCCESS;
    }
    if (const auto failure = ordeal.arrive() ? ordeal.play(number(4)) : std::nullopt) {
        torture::report("failed {}", *failure);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
