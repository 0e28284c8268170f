/*
 * Measures how many saves a second fifty players get through the HTTP server, and how long plain
 * SQLite takes to write the same records. Each player opens a session, learns its ID and packs its
 * requests before the clock starts. Then one thread per player posts them, and after the last has
 * finished a single thread writes the records to a database of its own. Both databases lie in one
 * scratch folder, so they share a disk.
 */
#include "bench/Measure.h"
#include "content/Content.h"
#include "protocol/messages/SessionMessages.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "server/Schema.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace simmer::server {
namespace {

constexpr int kPlayers = 50;
constexpr std::size_t kSavesEach = 100;

// One save in two forms, the bare record for SQLite and the packed request for the server, so that
// the players pack nothing while they are timed.
struct Save {
    Bytes record;
    std::string request;
};

/// One game with its own connection.
class SavingPlayer {
public:
    SavingPlayer(int port, content::Restaurant restaurant) : web_("127.0.0.1", port), restaurant_(std::move(restaurant))
    {
        web_.set_keep_alive(true);
        // Without this the system may hold back small packets to gather more, and that wait would
        // count as the server's time.
        web_.set_tcp_nodelay(true);
        // The session ID has to be in the envelope before the next request is packed, since every
        // request goes out in it.
        if (const auto reply = ask(CreateSessionMessage{}); messageAs<NewSessionMessage>(reply))
            envelope_.setSessionID(messageAs<NewSessionMessage>(reply)->sessionID);
        if (const auto reply = ask(GetConsolidatedPlayerData{}); messageAs<ConsolidatedPlayerData>(reply)) {
            DataBuffer record = messageAs<ConsolidatedPlayerData>(reply)->find<PlayerMessage>()->getPlayerData();
            id = PlayerRecordHeader::read(record).playerID;
        }
    }

    /// Ahead of the clock, as this is the games' work. No two are alike: SQLite does not write what has not changed.
    void prepareSaves()
    {
        saves.clear();
        while (saves.size() < kSavesEach) {
            // The coins go on rising from one call to the next: the first call makes saves with 1
            // to 100 coins more than at the start, the second 101 to 200.
            ++restaurant_.header.coins;
            const SetPlayerMessage item{restaurant_.record(id, "ABCDEF")};
            saves.push_back({item.record, requestFor(ConsolidatedSaveMessage{{{item, item}}})});
        }
    }

    bool send(const Save& save)
    {
        const auto reply = post(save.request);
        return messageAs<ConsolidatedSaveResult>(reply);
    }

    std::uint32_t id = 0;
    std::vector<Save> saves;

private:
    std::string requestFor(const ServerMessage& message) const
    {
        return std::string(asText(envelope_.pack(message.pack()).getData()));
    }

    std::optional<ServerMessage> ask(const ServerMessage& message) { return post(requestFor(message)); }

    // Gives nothing when the connection fails or the server answers with an error, so callers need
    // only look at the type of what comes back.
    std::optional<ServerMessage> post(const std::string& request)
    {
        const auto result = web_.Post("/api.php", request, "application/octet-stream");
        if (!result)
            return std::nullopt;
        MessageContainer reply{DataBuffer(asBytes(result->body))};
        return reply.isError() ? std::nullopt : ServerMessage::parse(reply.getData());
    }

    httplib::Client web_;
    MessageContainer envelope_;
    content::Restaurant restaurant_;
};

/// Both return how many saves failed.
int saveThroughServer(std::deque<SavingPlayer>& players)
{
    // The threads share only this count; each one uses its own player's connection and saves.
    std::atomic<int> errors = 0;
    std::vector<std::thread> threads;
    for (SavingPlayer& player : players) {
        threads.emplace_back([&errors, player = &player] {
            for (const Save& save : player->saves)
                errors += !player->send(save);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    return errors;
}

int saveDirectly(std::deque<SavingPlayer>& players, Database& database)
{
    int errors = 0;
    for (std::size_t i = 0; i < kSavesEach; ++i) {
        for (SavingPlayer& player : players) {
            database.run("INSERT INTO records VALUES (?1, ?2) ON CONFLICT DO UPDATE SET record = ?2", player.id,
                         player.saves[i].record);
            errors += database.failed();
        }
    }
    return errors;
}

void compareSaving(benchmark::State& state, const std::filesystem::path& folder, const content::Content& content)
{
    const auto [core, error] = GameServer::open(folder / "server.db", content);
    // Port 0 lets the system choose a free one, which the players learn from the front. The front
    // holds a bare pointer to the server, so it is declared later and destroyed earlier.
    const auto front =
        core ? HttpFront::listen("127.0.0.1", 0, std::bind_front(&GameServer::handle, core.get()), {}) : nullptr;
    if (!front)
        return bench::fail(state, "the server did not start");

    Database alone(folder / "alone.db");
    makeDurable(alone);
    alone.runScript("CREATE TABLE records (player INTEGER PRIMARY KEY, record BLOB)");

    std::deque<SavingPlayer> players;
    for (int i = 0; i < kPlayers; ++i)
        players.emplace_back(front->port(), content.start);

    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> served{}, direct{};
    int errors = 0;
    for ([[maybe_unused]] auto _ : state) {
        for (SavingPlayer& player : players)
            player.prepareSaves();
        const auto start = Clock::now();
        errors += saveThroughServer(players);
        const auto middle = Clock::now();
        errors += saveDirectly(players, alone);
        served += middle - start;
        direct += Clock::now() - middle;
    }
    state.counters["errors"] = errors;
    state.counters["saves_per_second"] =
        static_cast<double>(state.iterations()) * kPlayers * kSavesEach / served.count();
    // Both sides write the same number of saves, so the rates compare as the times do the other
    // way round: 4 seconds served against 3 direct give 0.75.
    state.counters["share_of_sqlite_rate"] = direct / served;
    bench::atLeast("Server: saves a second of 50 players / those of SQLite alone", direct / served, 0.5);
    bench::atMost("Server: saves that failed", errors, 0);
}

/// Fifty players saving at once over loopback, against SQLite alone committing the same records one by one just as
/// durably. The files go to $TMPDIR, which should be on a real disk. The players
/// run on the same processors as the server, so the figure means little on a busy machine.
void FiftyPlayersSaving(benchmark::State& state)
{
    const auto content = content::load(packageFolder() / "content").content;
    // Must outlive both databases, which compareSaving opens and closes.
    const bench::ScratchFolder folder;
    if (!content || folder.path().empty())
        return bench::fail(state, "the content or the temporary folder is missing");
    compareSaving(state, folder.path(), *content);
}
BENCHMARK(FiftyPlayersSaving)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace simmer::server
