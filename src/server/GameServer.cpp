/*
 * Answers packed game messages from one SQLite database. handle() unpacks and parses a request,
 * transact() queues it, and serve() runs it in one transaction with the others that wait. In there
 * dispatch() finds the player of the session and picks the answer() for the message's type. A
 * reply is packed only after the commit, so it never reports something that was not stored.
 * prepare() has to succeed before a server is handed out.
 */
#include "server/GameServer.h"

#include "base/BuildSettings.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "server/Schema.h"
#include "server/answers/Answers.h"

#include <functional>
#include <mutex>
#include <utility>

namespace simmer::server {
namespace {

std::uint32_t serverClock()
{
    return static_cast<std::uint32_t>(deviceClock::unixSeconds());
}

/// One count from a database that nobody serves; nothing when it is missing, damaged or another program's.
std::optional<std::uint32_t> countIn(const std::filesystem::path& file,
                                     const std::function<std::optional<std::uint32_t>(Database&)>& count)
{
    // Opening a Database creates a missing file, so this test has to come first.
    if (!fileExists(file))
        return std::nullopt;
    Database database(file);
    const bool sound = !findDatabaseProblem(database);
    const auto found = sound ? count(database) : std::nullopt;
    if (!sound || database.failed()) {
        // The start that follows says what is wrong, and must not find what this look left beside the file.
        database.abandon();
        return std::nullopt;
    }
    return found;
}

Bytes packReply(const ServerMessage& reply, std::uint32_t session)
{
    MessageContainer envelope;
    envelope.setSessionID(session);
    return envelope.pack(reply.pack(), {serverClock(), "server", build::kVersion}).takeData();
}

/// Hands the message to the overload of answer() for its type.
template <Message... Types>
std::optional<ServerMessage> answerAmong(MessageList<Types...>, const Request& request, const ServerMessage& message)
{
    // Types that are not Answered drop out at compile time. A message of such a type leaves the
    // reply empty, which dispatch() turns into a refusal.
    std::optional<ServerMessage> reply;
    const auto answerIfIs = [&]<class T>(const T* typed) {
        if constexpr (Answered<T>) {
            if (typed)
                reply = answer(request, *typed);
        }
    };
    (answerIfIs(message.as<Types>()), ...);
    return reply;
}

ServerMessage dispatch(Request request, const ServerMessage& message)
{
    // All but these two types need a session with a row in the table. After a database failure the
    // lookup finds nothing either, but serve() then replaces the misleading error.
    if (!message.as<SyncTimeMessage>() && !message.as<CreateSessionMessage>()) {
        const auto player = request.database.value("SELECT player FROM sessions WHERE id = ?", request.session);
        if (!player)
            return ErrorMessage{ErrorRestaurantNotFound, "No restaurant belongs to this session"};
        request.player = *player;
    }
    auto reply = answerAmong(CommonMessages{}, request, message);
    if (!reply)
        reply = answerAmong(ServerOnlyMessages{}, request, message);
    return reply ? *reply : refusal("This server does not answer such a message");
}

} // namespace

struct GameServer::State {
    // Lives on the stack of the thread that waits in transact(), as do the two referenced objects.
    // They stay valid because that thread does not return before the reply is set.
    struct Job {
        const MessageContainer& envelope;
        const ServerMessage& message;
        std::optional<ServerMessage> reply;
    };

    State(const std::filesystem::path& file, content::Content content) : database(file), catalogue(std::move(content))
    {}

    /// Returns what went wrong, if anything.
    std::optional<std::string> prepare()
    {
        if (auto problem = findDatabaseProblem(database))
            return problem;
        makeDurable(database);
        if (database.failed())
            return describeFailure(database);

        // Tables, houses and stamps go into one transaction. A start that fails halfway thus
        // leaves no tables without houses, which the next start would not treat as fresh.
        database.begin();
        const bool fresh = createTablesIfEmpty(database);
        if (fresh) {
            for (const content::Restaurant& house : catalogue.content().houses)
                createPlayer(database, house, true, serverClock());
        }
        catalogue.stampChanges(database, fresh, serverClock());
        return database.commit() ? std::nullopt : std::optional(describeFailure(database));
    }

    /// Whoever gets the database serves everyone who is waiting, so that a crowd shares one wait for the disk.
    ServerMessage transact(const MessageContainer& envelope, const ServerMessage& message)
    {
        Job job{envelope, message};
        {
            const std::scoped_lock guard(waitingLock);
            waiting.push_back(&job);
        }
        const std::scoped_lock turn(databaseLock);
        // While A is serving, B and C queue up. B then gets the lock, takes both jobs and commits
        // once; C finds its reply here and returns. A job without a reply is still in the queue,
        // since jobs are taken and answered under the same hold of databaseLock.
        if (!job.reply)
            serve(takeWaiting());
        return *job.reply;
    }

    // Called with databaseLock held. The reverse order would risk a deadlock, so transact() lets
    // go of waitingLock before it asks for databaseLock.
    std::vector<Job*> takeWaiting()
    {
        const std::scoped_lock guard(waitingLock);
        return std::exchange(waiting, {});
    }

    void serve(const std::vector<Job*>& jobs)
    {
        database.begin();
        for (Job* job : jobs) {
            const MessageContainer& envelope = job->envelope;
            // The savepoint confines an error to its own request: what that one wrote is undone,
            // while the other jobs' changes stay in the transaction.
            database.run("SAVEPOINT request");
            job->reply =
                dispatch({database, catalogue, serverClock(), envelope.getStamp().timestamp, envelope.getSessionID()},
                         job->message);
            if (job->reply->as<ErrorMessage>())
                database.run("ROLLBACK TO request");
            // Needed after a rollback too, because ROLLBACK TO leaves the savepoint open.
            database.run("RELEASE request");
        }
        if (database.commit())
            return;
        // Nothing of the whole batch was stored, so even jobs that had a good reply are refused.
        logLine("The server's database failed: {}", database.error());
        for (Job* job : jobs)
            job->reply = refusal("The server's database failed");
    }

    std::mutex waitingLock;
    std::vector<Job*> waiting;
    /// Also guards the replies of the jobs.
    std::mutex databaseLock;
    Database database;
    Catalogue catalogue;
};

GameServer::GameServer(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because the unique_ptr needs the complete State to delete it.
GameServer::~GameServer() = default;

GameServer::Opened GameServer::open(const std::filesystem::path& database, content::Content content)
{
    auto state = std::make_unique<State>(database, std::move(content));
    if (const auto problem = state->prepare()) {
        state->database.abandon();
        return {nullptr, fmt::format("Cannot use the server database '{}': {}.", database.string(), *problem)};
    }
    return {std::unique_ptr<GameServer>(new GameServer(std::move(state))), {}};
}

GameServer::Opened GameServer::open(const std::filesystem::path& database)
{
    content::LoadResult loaded = content::load(packageFolder() / "content");
    if (!loaded.content)
        return {nullptr, fmt::format("Cannot use the game's content:\n{}", fmt::join(loaded.problems, "\n"))};
    return open(database, std::move(*loaded.content));
}

// An empty optional is not equal to 0u, so a file that cannot be counted gives false.
bool GameServer::holdsOnlyHouses(const std::filesystem::path& file)
{
    return countIn(file, [](Database& database) {
               return database.value("SELECT count(*) FROM players WHERE house = 0");
           }) == 0u;
}

std::optional<bool> GameServer::holdsSession(const std::filesystem::path& file, std::uint32_t session)
{
    const auto sessions = countIn(file, [&](Database& database) {
        return database.value("SELECT count(*) FROM sessions WHERE id = ?", session);
    });
    // A count of 0 becomes false, while a missing count stays empty, so the caller can tell an
    // unknown session from an unusable file.
    return sessions ? std::optional(*sessions != 0) : std::nullopt;
}

Bytes GameServer::handle(ByteView request)
{
    // Checked before the envelope is read, so there is no session id yet and the reply carries 0.
    // A request of exactly kLargestRequest bytes still passes.
    if (request.size() > kLargestRequest)
        return packReply(refusal("The request is too large"), 0);

    MessageContainer envelope{DataBuffer(request)};
    const std::uint32_t session = envelope.getSessionID();
    if (envelope.isError())
        return packReply(refusal("The envelope is damaged"), session);

    // A message that cannot be parsed is refused here and takes no place in the queue.
    const auto message = ServerMessage::parseRequest(envelope.getData(), envelope.getVersionAPI());
    return packReply(message ? state_->transact(envelope, *message) : refusal("The message is malformed"), session);
}

} // namespace simmer::server
