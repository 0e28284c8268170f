#pragma once

#include "drive/script/Driver.h"
#include "protocol/messages/ServerMessage.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

#include <map>

namespace simmer::test {

/// The whole game under the driver against the real server, in a fresh data folder, for journeys that need more than a
/// script can say. Whatever meddles with the server may be set and cleared at any time.
class Journey : public testing::Test {
protected:
    static constexpr std::uint32_t kStartTime = 1'800'000'000;

    Journey();

    // Playing.

    /// Runs lines of the driver's language, launching the game first when it is not running yet.
    [[nodiscard]] testing::AssertionResult play(const std::string& lines);
    /// Before the first launch: a player of this age who has been through the age gate and the tutorial.
    void skipIntroduction(int age = 30);

    /// Runs `visit` in a process of its own and quits the game normally, so that the next play() or earlierRun() is a
    /// restart on the same data folder, with the clock where it stopped. Its expectations count; what it changes in the
    /// fixture is not kept. Only before this process has launched the game.
    [[nodiscard]] testing::AssertionResult earlierRun(const std::function<void()>& visit);
    [[nodiscard]] testing::AssertionResult earlierRun(const std::string& lines);
    /// Inside earlierRun(): ends the process on the spot, with nothing saved.
    [[noreturn]] void killGame();

    // Watching.

    /// What the game has sent, repeats included.
    std::vector<ServerMessage> requests;
    std::vector<int> requestIDs() const;
    template <Message Request>
    std::vector<Request> sent() const
    {
        std::vector<Request> found;
        for (const ServerMessage& message : requests)
            if (const Request* request = message.as<Request>())
                found.push_back(*request);
        return found;
    }

    /// The calls that the desktop only writes down (notifications, ads, …) and that contain `word`, without their time.
    std::vector<std::string> hostCalls(std::string_view word) const;

    // Meddling.

    using Answer = std::variant<ServerMessage, Silence, NoConnection>;

    /// The server does not hear of these requests; the game gets `answer`.
    template <Message Request>
    void answerWith(Answer answer)
    {
        answers_.insert_or_assign(Request::kID, std::move(answer));
    }
    template <Message Request>
    void answerNormally()
    {
        answers_.erase(Request::kID);
    }
    /// Edits each of the server's replies of that type on its way, such as a table of the catalogue.
    template <Message Reply>
    void changeReply(std::function<void(Reply&)> change)
    {
        changes_[Reply::kID] = [change](const ServerMessage& original) -> ServerMessage {
            Reply reply = *original.as<Reply>();
            if (change)
                change(reply);
            return reply;
        };
    }

    /// For everything else: stands between the game and all of the above.
    std::function<LocalReply(ByteView request, const LocalServer& server)> onRequest;
    /// Serves the catalogue's picture addresses. No bytes, or no function, is a failed download.
    std::function<Bytes(const std::string& url)> onDownload;

    /// Speaks to the running game's server as another device; session 0 is none. Nothing is recorded or changed.
    ServerMessage askServer(const ServerMessage& request, std::uint32_t session = 0) const;

    /// Change these before the first play().
    drive::Driver::Setup setup{.drive = {.clock = kStartTime}};
    /// Runs when the settings are open and the game is about to launch.
    std::function<void()> beforeLaunch;
    TempFolder dataFolder;

    void TearDown() override { driver_.reset(); }

private:
    bool launch(std::string& error);
    LocalReply serve(ByteView request);

    std::map<std::uint8_t, Answer> answers_;
    std::map<std::uint8_t, std::function<ServerMessage(const ServerMessage&)>> changes_;
    std::optional<int> introducedAge_;
    LocalServer server_;
    /// Where an earlier run leaves its clock.
    TempFolder handover_;
    std::unique_ptr<drive::Driver> driver_;
};

} // namespace simmer::test
