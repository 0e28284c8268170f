/*
 * Runs scripts of one-line commands against the whole game. A start fixes the clock and the random
 * seed, opens the session and launches the game. Each line is then split into words, looked up in
 * a table of commands, checked against the state of the game and handed to the method for it. The
 * methods look at the scene through the finder and act through the gestures. What comes back is a
 * failure text, or nothing on success.
 */
#include "drive/script/Driver.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Random.h"
#include "drive/hands/Finder.h"
#include "drive/hands/Gestures.h"
#include "drive/script/GameView.h"
#include "drive/script/Words.h"
#include "engine/Input.h"
#include "engine/Snapshot.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <istream>

namespace simmer::drive {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kUntilSeconds = 200;
constexpr int kLongestSettleFrames = 2 * kFramesPerSecond;
constexpr int kStillFrames = 3;
constexpr double kLongestWait = 30 * 24 * 3600;
constexpr double kLatestClock = 4'294'967'295;
constexpr double kFarthestPoint = 100'000;
constexpr double kStrongestPinch = 100;
constexpr double kMostMonkeySteps = 1e9;

/// A command's answer when its arguments make no sense; the caller knows the form they should have.
const std::string kBadArguments = "bad arguments";

/// The words as exactly `Count` numbers, each from `lowest` to `highest`.
template <std::size_t Count>
std::optional<std::array<double, Count>> numbers(std::span<const std::string> words, double lowest, double highest)
{
    std::array<double, Count> values{};
    if (words.size() != Count)
        return std::nullopt;
    for (std::size_t index = 0; index < Count; ++index) {
        const auto value = parseNumber(words[index]);
        if (!value || *value < lowest || *value > highest)
            return std::nullopt;
        values[index] = *value;
    }
    return values;
}

Vec2 point(double x, double y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool isWhole(double number)
{
    return number == std::trunc(number);
}

bool isOnScreen(Vec2 location)
{
    return Rect::of({}, Stage::get().designSize()).contains(location);
}

std::string offScreen(Vec2 location)
{
    return fmt::format("({:.0f}, {:.0f}) is off the screen", location.x, location.y);
}

std::string print(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool isUp(const std::string& name)
{
    const Scene* scene = Stage::get().runningScene();
    // The running scene can be null, hence the check. Class names must match in full, but a text
    // need only contain the name: Shop is up as soon as Shopping can be read.
    const auto hasName = [&](const Node* node) { return node && className(*node) == name; };
    const auto mentionsName = [&](const std::string& text) { return text.find(name) != std::string::npos; };
    return hasName(scene) || std::ranges::any_of(openDialogs(), hasName) ||
           std::ranges::any_of(visibleTexts(), mentionsName);
}

/// Where the dialogs that are under way stand, and how far they have faded in.
std::vector<std::pair<Vec2, int>> dialogMotion()
{
    // The point (1, 1) also moves when a dialog grows about its origin, where (0, 0) would seem to
    // stand still. An empty list means that no dialog has an action running.
    std::vector<std::pair<Vec2, int>> motion;
    for (const Node* dialog : openDialogs())
        if (dialog->runningActionCount() > 0)
            motion.emplace_back(dialog->toWorld({1, 1}), dialog->opacity());
    return motion;
}

/// Lets a dialog finish flying in, so that the next command finds its buttons where they belong.
void letDialogsArrive()
{
    auto motion = dialogMotion();
    // Ends when no dialog has an action left, when three steps in a row change nothing, or after
    // 120 frames. The second case lets go of a dialog whose action runs on without moving it.
    for (int frame = 0, still = 0; !motion.empty() && still < kStillFrames && frame < kLongestSettleFrames; ++frame) {
        step();
        const auto before = std::exchange(motion, dialogMotion());
        still = motion == before ? still + 1 : 0;
    }
}

bool matches(const Json& value, const std::string& expected)
{
    if (value.is_string())
        return value == expected;
    // An object must have a string under its name key, because looking up a missing key in a const
    // value is undefined.
    if (value.is_object())
        return value["name"].get<std::string>().find(expected) != std::string::npos;
    // Parsed without exceptions, so a word that is not JSON simply does not match here. An array
    // matches as a whole or by one of its items.
    if (value == Json::parse(expected, nullptr, false))
        return true;
    return value.is_array() && std::ranges::any_of(value, [&](const Json& item) { return matches(item, expected); });
}

} // namespace

std::unique_ptr<Driver> Driver::start(const Setup& setup, std::string& error)
{
    // The clock and the seed are set before the session opens, so that the launch already runs on
    // them. Without a clock in the setup the game begins at the present time, so two runs then
    // start differently.
    deviceClock::setVirtual(static_cast<double>(setup.drive.clock ? *setup.drive.clock : deviceClock::unixSeconds()));
    seedRandom(setup.drive.seed);
    auto session = Session::open(setup.game, error, [&](DesktopOptions& host) {
        // Nothing that a script does reaches the user's browser or pictures.
        host.openLink = [](const std::string& url) { printLine("LINK {}", url); };
        host.picturesFolder = host.dataFolder / "pictures";
        if (setup.adjustHost)
            setup.adjustHost(host);
    });
    if (!session)
        return nullptr;
    // Before the launch, so that the first scene is already made at this size.
    if (setup.game.windowSize)
        Stage::get().setPixelSize(*setup.game.windowSize);
    if (!session->launch(setup.makeApplication)) {
        error = "the game did not start";
        return nullptr;
    }
    step();
    return std::unique_ptr<Driver>(new Driver(std::move(session), setup.drive.seed));
}

// monkey_ takes the lifecycle from the member, because the parameter is empty after the move. So
// session_ must be declared before monkey_.
Driver::Driver(std::unique_ptr<Session> session, long seed)
    : session_(std::move(session)), monkey_(static_cast<std::mt19937::result_type>(seed), session_->lifecycle())
{}

Driver::~Driver()
{
    // This runs before the members are destroyed, while the session is still whole. It also
    // happens when the script has already left the game in the background.
    session_->lifecycle().enterBackground();
}

Failure Driver::run(std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number)
        if (const Failure failure = runLine(line))
            return fmt::format("line {}: {}", number, *failure);
    return std::nullopt;
}

Failure Driver::runLine(std::string_view line)
{
    // Foreground asks for more than RunningGame: after a quit both are refused, and in the
    // background only Foreground is.
    enum class Needs { Nothing, RunningGame, Foreground };
    struct Command {
        std::string_view name;
        std::string_view arguments;
        Failure (Driver::*run)(Words);
        Needs needs;
    };
    // An empty arguments text means that the command takes none, and words after it are refused.
    // For the others only a lack of words is caught here; their number and range are for the
    // method to check.
    static constexpr Command kCommands[] = {
        {"wait", "SECONDS", &Driver::wait, Needs::RunningGame},
        {"until", "NAME", &Driver::until, Needs::Foreground},
        {"tap", "NAME, or tap X Y", &Driver::tap, Needs::Foreground},
        {"tap-tile", "COLUMN ROW", &Driver::tapTile, Needs::Foreground},
        {"drag", "X Y X Y", &Driver::drag, Needs::Foreground},
        {"pinch", "FACTOR", &Driver::pinch, Needs::Foreground},
        {"type", "TEXT", &Driver::type, Needs::Foreground},
        {"background", "", &Driver::background, Needs::RunningGame},
        {"foreground", "", &Driver::foreground, Needs::RunningGame},
        {"skip", "SECONDS", &Driver::skip, Needs::Nothing},
        {"shot", "FILE", &Driver::shot, Needs::Nothing},
        {"state", "", &Driver::state, Needs::Nothing},
        {"expect", "KEY VALUE", &Driver::expect, Needs::Nothing},
        {"monkey", "STEPS", &Driver::monkey, Needs::Foreground},
    };

    const auto words = splitWords(line);
    if (!words)
        return "a quote is left open";
    if (words->empty())
        return std::nullopt;
    const auto* command = std::ranges::find(kCommands, words->front(), &Command::name);
    if (command == std::end(kCommands))
        return fmt::format("there is no command '{}'", words->front());

    const Words arguments = Words(*words).subspan(1);
    Failure failure;
    if (command->arguments.empty() != arguments.empty())
        failure = kBadArguments;
    else if (command->needs != Needs::Nothing && Stage::get().isQuitRequested())
        failure = "the game has quit";
    else if (command->needs == Needs::Foreground && session_->lifecycle().isInBackground())
        failure = "the game is in the background";
    else
        failure = (this->*command->run)(arguments);

    // The refusal may come from the check above or from the method, and it is known by its text,
    // so no method may use that text for anything else.
    if (failure == kBadArguments)
        failure = fmt::format("the form is: {} {}", command->name, command->arguments);
    return failure ? Failure(fmt::format("{}: {}", fmt::join(*words, " "), *failure)) : std::nullopt;
}

Failure Driver::wait(Words words)
{
    const auto seconds = numbers<1>(words, 0, kLongestWait);
    if (!seconds)
        return kBadArguments;
    // In the background no frame is stepped and the clock alone moves on; skip reads the words
    // again and applies its own limit.
    if (session_->lifecycle().isInBackground())
        return skip(words);
    // Half a second is 30 frames. If the game quits on the way, the wait ends early and still
    // succeeds.
    for (long frames = std::lround(seconds->front() * kFramesPerSecond); frames > 0 && !Stage::get().isQuitRequested();
         --frames)
        step();
    return std::nullopt;
}

Failure Driver::until(Words words)
{
    if (words.size() != 1)
        return kBadArguments;
    // Looked at before the first step, so a name that is already up needs no waiting. It gives up
    // after 200 * 60 = 12000 steps.
    for (int frame = 0; !isUp(words[0]); ++frame) {
        if (Stage::get().isQuitRequested())
            return "the game has quit";
        if (frame == kUntilSeconds * kFramesPerSecond) {
            const Json now = gameState();
            return fmt::format("not up after {} s; the scene is {} with the dialogs {}", kUntilSeconds,
                               print(now["scene"]), print(now["dialogs"]));
        }
        step();
    }
    letDialogsArrive();
    return std::nullopt;
}

Failure Driver::tap(Words words)
{
    // Two numbers are a place; a single word is a name, even if it is a number. What find returns
    // is in sight, and no step comes between, so visibleCenter has a value.
    Vec2 location;
    if (const auto place = numbers<2>(words, -kFarthestPoint, kFarthestPoint))
        location = point((*place)[0], (*place)[1]);
    else if (words.size() != 1)
        return kBadArguments;
    else if (const Node* node = find(words[0]))
        location = *visibleCenter(*node);
    else
        return "nothing in sight has that text or picture";
    if (!isOnScreen(location))
        return offScreen(location);
    drive::tap(location);
    return std::nullopt;
}

Failure Driver::tapTile(Words words)
{
    // From -1, because a wall slot has -1 in place of its column or row. Fractions are refused,
    // since the cast would turn 2.5 into 2.
    const auto place = numbers<2>(words, -1, std::max(grid::kColumns, grid::kRows));
    if (!place || !std::ranges::all_of(*place, isWhole))
        return kBadArguments;
    const Tile tile{static_cast<int>((*place)[0]), static_cast<int>((*place)[1])};
    if (tile == grid::kNowhere)
        return "a wall slot is -1 ROW or COLUMN -1";
    const auto location = tileLocation(tile);
    if (!location)
        return "no restaurant is on screen";
    if (!isOnScreen(*location))
        return offScreen(*location);
    drive::tap(*location);
    return std::nullopt;
}

Failure Driver::drag(Words words)
{
    const auto ends = numbers<4>(words, -kFarthestPoint, kFarthestPoint);
    if (!ends)
        return kBadArguments;
    const Vec2 from = point((*ends)[0], (*ends)[1]);
    // Only the start has to be on the screen; the finger may leave it on the way.
    if (!isOnScreen(from))
        return offScreen(from);
    drive::drag(from, point((*ends)[2], (*ends)[3]));
    return std::nullopt;
}

Failure Driver::pinch(Words words)
{
    const auto factor = numbers<1>(words, 1 / kStrongestPinch, kStrongestPinch);
    if (!factor)
        return kBadArguments;
    drive::pinch(static_cast<float>(factor->front()));
    return std::nullopt;
}

Failure Driver::type(Words words)
{
    if (!input::typeText(fmt::format("{}", fmt::join(words, " "))))
        return "no text field has the keyboard";
    step();
    return std::nullopt;
}

Failure Driver::background(Words)
{
    session_->lifecycle().enterBackground();
    return std::nullopt;
}

Failure Driver::foreground(Words)
{
    session_->lifecycle().enterForeground();
    // One frame lets the game act on its return before the next command looks at it.
    step();
    return std::nullopt;
}

Failure Driver::skip(Words words)
{
    // The upper limit is what is left until the latest clock, so that several skips cannot pass it
    // together.
    const auto seconds = numbers<1>(words, 0, kLatestClock - deviceClock::now());
    if (!seconds)
        return kBadArguments;
    deviceClock::advance(seconds->front());
    return std::nullopt;
}

Failure Driver::shot(Words words)
{
    if (words.size() != 1)
        return kBadArguments;
    const auto picture = screenshot();
    if (!picture)
        return "there is no way to draw";
    if (!writeFileSafely(words[0], picture->encodePng()))
        return "cannot write that file";
    return std::nullopt;
}

Failure Driver::state(Words)
{
    printLine("STATE {}", print(gameState()));
    return std::nullopt;
}

Failure Driver::expect(Words words)
{
    if (words.size() != 2)
        return kBadArguments;
    const Json now = gameState();
    if (!now.contains(words[0]))
        return "the state has no such key";
    if (!matches(now[words[0]], words[1]))
        return "it is " + print(now[words[0]]);
    return std::nullopt;
}

Failure Driver::monkey(Words words)
{
    const auto steps = numbers<1>(words, 0, kMostMonkeySteps);
    if (!steps || !isWhole(steps->front()))
        return kBadArguments;
    // A quit ends the run early without a failure. The monkey was made with the driver, so a
    // second command goes on with the same one.
    for (auto left = static_cast<long>(steps->front()); left > 0 && !Stage::get().isQuitRequested(); --left)
        monkey_.act();
    return std::nullopt;
}

} // namespace simmer::drive
