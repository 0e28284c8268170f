/*
 * Runs the game inside the test process, between a script driver and a local server whose replies
 * a test can replace. The first play launches it: launch copies the setup, wraps the host's server
 * and prepares the settings just before the application is made. A request is then recorded and
 * goes to onRequest or to serve, which gives a fixed answer or the server's own, changed if the
 * test wants. earlierRun does the same in a forked child, which hands on only its files and its
 * clock.
 */
#include "support/Journey.h"

#include "app/FirstLaunch.h"
#include "base/Clock.h"
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"

#include <fstream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace simmer::test {
namespace {

constexpr char kClockFile[] = "clock";

Bytes seal(const ServerMessage& message, std::uint32_t session)
{
    MessageContainer envelope;
    envelope.setSessionID(session);
    return envelope.pack(message.pack()).takeData();
}

// The message is empty when the bytes hold none that can be parsed; the session comes from the
// envelope.
struct Opened {
    std::optional<ServerMessage> message;
    std::uint32_t session;
};

Opened unseal(ByteView bytes)
{
    MessageContainer envelope{DataBuffer(bytes)};
    return {ServerMessage::parseRequest(envelope.getData(), envelope.getVersionAPI()), envelope.getSessionID()};
}

// Leaves a folder that has had its first launch alone, so a later run keeps the age stored there.
void introduce(int age)
{
    Settings& settings = Settings::get();
    if (settings.getBool(settingsKey::kNotAFirstLaunch))
        return;
    firstLaunch();
    settings.setInt(settingsKey::kPlayerAge, age);
    settings.setBool(settingsKey::kIntroPlayed, true);
    settings.setBool(settingsKey::kTutorialCompleted, true);
}

} // namespace

Journey::Journey()
{
    // Calendar days must not depend on the machine's time zone; tzset makes the change take
    // effect.
    setenv("TZ", "UTC", 1);
    tzset();
}

testing::AssertionResult Journey::play(const std::string& lines)
{
    std::string error;
    if (!driver_ && !launch(error))
        return testing::AssertionFailure() << error;
    std::istringstream script(lines);
    const drive::Failure failure = driver_->run(script);
    return failure ? testing::AssertionFailure() << *failure : testing::AssertionSuccess();
}

void Journey::skipIntroduction(int age)
{
    introducedAge_ = age;
}

bool Journey::launch(std::string& error)
{
    // The wrappers go into a copy, so setup itself keeps the test's own hooks, which the lambdas
    // below call.
    drive::Driver::Setup chosen = setup;
    if (chosen.game.dataFolder.empty())
        chosen.game.dataFolder = dataFolder.path();
    chosen.adjustHost = [this](DesktopOptions& host) {
        server_ = host.localServer;
        const LocalServer meddled = std::bind_front(&Journey::serve, this);
        host.localServer = [this, meddled](ByteView request) {
            // Recorded before it is answered, so a request that meets NoConnection or Silence is
            // listed too.
            if (const auto message = unseal(request).message)
                requests.push_back(*message);
            return onRequest ? onRequest(request, meddled) : meddled(request);
        };
        host.localPictures = [this](const std::string& url) { return onDownload ? onDownload(url) : Bytes(); };
        // The test's hook comes last and can therefore replace the wrappers.
        if (setup.adjustHost)
            setup.adjustHost(host);
    };
    chosen.makeApplication = [this] {
        if (introducedAge_)
            introduce(*introducedAge_);
        // Runs after introduce, so a test can override what that stored.
        if (beforeLaunch)
            beforeLaunch();
        return setup.makeApplication();
    };
    driver_ = drive::Driver::start(chosen, error);
    return driver_ != nullptr;
}

LocalReply Journey::serve(ByteView request)
{
    const auto [asked, session] = unseal(request);
    // Fixed answers are looked up by the request's id, changes further down by the reply's id. A
    // request that cannot be parsed goes on to the server.
    if (const auto fixed = asked ? answers_.find(asked->getMessageID()) : answers_.end(); fixed != answers_.end()) {
        if (const auto* message = std::get_if<ServerMessage>(&fixed->second))
            return seal(*message, session);
        return std::holds_alternative<Silence>(fixed->second) ? LocalReply(Silence{}) : NoConnection{};
    }

    const Bytes bytes = std::get<Bytes>(server_(request));
    const Opened reply = unseal(bytes);
    const auto change = reply.message ? changes_.find(reply.message->getMessageID()) : changes_.end();
    // A changed reply keeps the session of the reply, not of the request, so a session the server
    // has just assigned still arrives.
    return change == changes_.end() ? bytes : seal(change->second(*reply.message), reply.session);
}

// Goes straight to the server, past the recording, the fixed answers and the changes; it needs a
// launch first, which sets server_.
ServerMessage Journey::askServer(const ServerMessage& request, std::uint32_t session) const
{
    return unseal(std::get<Bytes>(server_(seal(request, session)))).message.value();
}

testing::AssertionResult Journey::earlierRun(const std::function<void()>& visit)
{
    if (driver_)
        return testing::AssertionFailure() << "the game is running in this process already";
    // Output still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Nothing may unwind into the test that the parent is running.
        [&]() noexcept {
            visit();
            driver_.reset();
            killGame();
        }();
    }
    // Stays at -1 when the fork fails, which then counts as a failed run.
    int status = -1;
    if (child > 0)
        waitpid(child, &status, 0);
    if (std::uint32_t clock = 0; std::ifstream(handover_ / kClockFile) >> clock)
        setup.drive.clock = clock;
    return status == 0 ? testing::AssertionSuccess()
                       : testing::AssertionFailure() << "the earlier run ended with status " << status;
}

testing::AssertionResult Journey::earlierRun(const std::string& lines)
{
    return earlierRun([&] { EXPECT_TRUE(play(lines)); });
}

void Journey::killGame()
{
    // One second is added so that the next run begins later than this one ended. Without a launch
    // there is no clock to hand on.
    if (server_)
        std::ofstream(handover_ / kClockFile) << deviceClock::unixSeconds() + 1;
    std::fflush(nullptr);
    // _exit runs no destructors, so the child leaves the parent's temporary folders in place; its
    // failures reach the parent as the exit status.
    _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

std::vector<int> Journey::requestIDs() const
{
    std::vector<int> ids;
    for (const ServerMessage& request : requests)
        ids.push_back(request.getMessageID());
    return ids;
}

std::vector<std::string> Journey::hostCalls(std::string_view word) const
{
    std::vector<std::string> calls;
    std::ifstream log(dataFolder / "host.log");
    // The word is sought in the whole line, but the text up to the first space is cut from the
    // result. A log that does not exist gives an empty list.
    for (std::string line; std::getline(log, line);)
        if (line.find(word) != std::string::npos)
            calls.push_back(line.substr(line.find(' ') + 1));
    return calls;
}

} // namespace simmer::test
