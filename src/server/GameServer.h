#pragma once

#include "base/Files.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace simmer::content {
struct Content;
}

namespace simmer::server {

/// The stand-in game server: an envelope in, an envelope out, on the device's clock. The game runs it inside its own
/// process, and HttpFront puts it on the network. A test that wants other answers wraps handle().
class GameServer {
public:
    static constexpr std::size_t kLargestRequest = std::size_t{1} << 20;

    /// Either a server, or a sentence for the user on why there is none.
    struct Opened {
        std::unique_ptr<GameServer> server;
        std::string error;
    };

    /// Creates the database if there is none; an empty path keeps it in memory. One that is damaged or from a newer
    /// version is refused and left as it is.
    static Opened open(const std::filesystem::path& database, content::Content content);
    /// The same with the content of the game's package.
    static Opened open(const std::filesystem::path& database);
    ~GameServer();

    /// Whether the file is a sound database of ours in which nobody but the houses has played. False when it is
    /// missing, damaged or another program's. It is not created.
    static bool holdsOnlyHouses(const std::filesystem::path& database);
    /// Whether a sound database of ours has handed out that session; nothing when it is missing, damaged or another
    /// program's. It is not created.
    static std::optional<bool> holdsSession(const std::filesystem::path& database, std::uint32_t session);

    /// Always answers, if only with an error. What the reply reports is on the disk. Any thread may call this.
    Bytes handle(ByteView request);

private:
    struct State;
    explicit GameServer(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace simmer::server
