/*
 * Judges whether a database file can be used, puts failures into words, and sets up the connection
 * and the tables. The script below is both what fills an empty database and the model that an
 * existing one is compared with. findDatabaseProblem lets two kinds of file through: an empty one,
 * which createTablesIfEmpty can fill, and one with this program's id, a known version and the
 * expected table names.
 */
#include "server/Schema.h"

#include <fmt/format.h>

namespace simmer::server {
namespace {

// Both are repeated at the top of the script.
constexpr std::uint32_t kApplicationID = 0x53694D72;
constexpr std::uint32_t kSchemaVersion = 1;

// Times are unix seconds and days are days since 1970, both by the server's clock. AUTOINCREMENT keeps an id that has
// gone out to a client from ever meaning something else.
constexpr Sql kSchema = R"(
PRAGMA application_id = 0x53694D72;
PRAGMA user_version = 1;

CREATE TABLE players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chef_id TEXT NOT NULL UNIQUE,
    house INTEGER NOT NULL,
    visible INTEGER NOT NULL,
    visibility_declared INTEGER NOT NULL DEFAULT 0,
    has_saved INTEGER NOT NULL DEFAULT 0,
    daily_goal_day INTEGER,
    stars_waiting INTEGER NOT NULL DEFAULT 0,
    stars_reported INTEGER NOT NULL DEFAULT 0
);

-- The card is copied from the header of the record at every save.
CREATE TABLE restaurants (
    player INTEGER PRIMARY KEY REFERENCES players,
    name TEXT NOT NULL,
    level INTEGER NOT NULL,
    experience INTEGER NOT NULL,
    avatar INTEGER NOT NULL,
    restaurant_name TEXT NOT NULL,
    popularity INTEGER NOT NULL,
    last_activity INTEGER NOT NULL,
    record BLOB NOT NULL
);

CREATE TABLE sessions (id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES players);
CREATE TABLE accounts (hash TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players) WITHOUT ROWID;

-- Two rows for each pair, one from either side.
CREATE TABLE neighbors (
    player INTEGER NOT NULL REFERENCES players,
    neighbor INTEGER NOT NULL REFERENCES players,
    since INTEGER NOT NULL,
    PRIMARY KEY (player, neighbor)
) WITHOUT ROWID;

CREATE TABLE invitations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES players,
    recipient INTEGER NOT NULL REFERENCES players,
    time INTEGER NOT NULL,
    state TEXT NOT NULL DEFAULT 'new' CHECK (state IN ('new', 'delivered', 'accepted', 'declined')),
    UNIQUE (recipient, sender)
);

CREATE TABLE social_invitations (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES players,
    hash TEXT NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0,
    UNIQUE (sender, hash)
);

-- What one player gave another on the last day that they gave anything.
CREATE TABLE allowances (
    sender INTEGER NOT NULL REFERENCES players,
    recipient INTEGER NOT NULL REFERENCES players,
    stars_day INTEGER,
    stars INTEGER,
    gift_day INTEGER,
    PRIMARY KEY (sender, recipient)
) WITHOUT ROWID;

CREATE TABLE tips (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES players,
    recipient INTEGER NOT NULL REFERENCES players,
    time INTEGER NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tips_by_recipient ON tips (recipient);

CREATE TABLE gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender INTEGER NOT NULL REFERENCES players,
    recipient INTEGER NOT NULL REFERENCES players,
    time INTEGER NOT NULL,
    gift INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    state TEXT NOT NULL DEFAULT 'new' CHECK (state IN ('new', 'delivered', 'used', 'declined'))
);
CREATE INDEX gifts_by_recipient ON gifts (recipient, state);

CREATE TABLE made_gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES players,
    kind INTEGER NOT NULL,
    item INTEGER NOT NULL,
    amount INTEGER NOT NULL
);
CREATE INDEX made_gifts_by_owner ON made_gifts (owner);

CREATE TABLE posts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    owner INTEGER NOT NULL REFERENCES players,
    author INTEGER NOT NULL REFERENCES players,
    time INTEGER NOT NULL,
    text TEXT NOT NULL
);
CREATE INDEX posts_by_owner ON posts (owner);

-- Each row as it was last served, to tell at the next start which ones have changed. `type` is its message's.
CREATE TABLE catalogue (
    type INTEGER NOT NULL,
    id INTEGER NOT NULL,
    changed INTEGER NOT NULL,
    packed BLOB NOT NULL,
    PRIMARY KEY (type, id)
);
)";

std::vector<std::string> tableNames(Database& database)
{
    // SQLite adds tables of its own, such as sqlite_sequence for AUTOINCREMENT, and these are left
    // out. Sorting by name makes two lists comparable whatever order the tables were made in.
    return database.list<std::string>(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY name",
        [](Row row, std::string& name) { row.read(name); });
}

bool hasOurTables(Database& database)
{
    // The expected names come from running the script in a scratch database, so a new table needs
    // no second list. Only table names are compared, not columns or indexes.
    Database model({});
    model.runScript(kSchema);
    return tableNames(database) == tableNames(model);
}

} // namespace

std::optional<std::string> findDatabaseProblem(Database& database)
{
    // An unclassified failure to open is reported here, before any query. The other kinds are left
    // to describeFailure below.
    if (database.failed() && database.trouble() == DatabaseTrouble::Other)
        return fmt::format("it cannot be opened ({})", database.error());

    const auto application = database.value("PRAGMA application_id");
    const auto version = database.value("PRAGMA user_version");
    // SQLite answers with the single row "ok" when it finds nothing wrong, and the 1 stops the
    // check at the first problem.
    const auto health = database.value<std::string>("PRAGMA quick_check(1)");
    // Both numbers are 0 in a new file, but also in a file whose program never set them. Such a
    // file has tables, so it does not count as empty, and its id of 0 then fails the comparison
    // with kApplicationID.
    const bool empty = application == 0u && version == 0u && tableNames(database).empty();
    // Has to come before the values are judged. A failed query can leave them without a value, and
    // a file that is merely in use would then be called damaged.
    if (database.failed())
        return describeFailure(database);
    if (health != "ok")
        return "it is damaged (its pages do not add up)";
    if (empty)
        return std::nullopt;
    if (application != kApplicationID)
        return "it belongs to another program";
    // With a known version of 1, a file marked 2 stops here and one marked 1 goes on to the
    // comparison of tables.
    if (version > kSchemaVersion)
        return fmt::format("it is from a newer version of the game (layout {}, known here up to {})", *version,
                           kSchemaVersion);
    if (!hasOurTables(database))
        return "it is damaged (its tables are not the expected ones)";
    return std::nullopt;
}

std::string describeFailure(const Database& database)
{
    const std::string& why = database.error();
    switch (database.trouble()) {
    case DatabaseTrouble::Held:
        return fmt::format("another program is using it ({})", why);
    case DatabaseTrouble::ReadOnly:
        return fmt::format("it cannot be written: the file, its folder or the disk is read-only ({})", why);
    case DatabaseTrouble::Full:
        return fmt::format("the disk is full ({})", why);
    case DatabaseTrouble::Damaged:
        return fmt::format("it is damaged ({})", why);
    // Named instead of left to a `default`, so that a compiler can warn when a new kind of trouble
    // has no case. Both get the general sentence below.
    case DatabaseTrouble::None:
    case DatabaseTrouble::Other:
        break;
    }
    return fmt::format("it cannot be used ({})", why);
}

void makeDurable(Database& database)
{
    database.adoptJournal();
    // In WAL mode, FULL syncs the log at each commit, where NORMAL could lose the latest commits
    // in a power cut. SQLite leaves foreign keys unenforced unless a connection asks for them, and
    // ignores that request inside a transaction, so this has to run outside one.
    database.runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
}

bool createTablesIfEmpty(Database& database)
{
    // Looked up before the script runs, since afterwards there are tables either way. The
    // surrounding transaction keeps another connection from creating them between the check and
    // the script, and keeps a half-run script from being committed.
    const bool empty = tableNames(database).empty();
    if (empty)
        database.runScript(kSchema);
    return empty;
}

} // namespace simmer::server
