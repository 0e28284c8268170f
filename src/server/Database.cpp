#include "server/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace simmer::server {
namespace {

constexpr int kLockWaitMilliseconds = 5000;

// The file holds the session ids. SQLite gives its journals the same permissions.
void createPrivately(const std::string& name)
{
    const int file = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        ::close(file);
}

} // namespace

std::int64_t Row::takeInteger()
{
    return sqlite3_column_int64(statement_, column_++);
}

void Row::take(Bytes& bytes)
{
    const auto* start = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column_));
    bytes.assign(start, start + sqlite3_column_bytes(statement_, column_++));
}

void Row::take(std::string& text)
{
    Bytes bytes;
    take(bytes);
    text = asText(bytes);
}

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file)
{
    std::string name = ":memory:";
    if (!file.empty()) {
        // Behind "./", no file name can pass for one of SQLite's special names or addresses.
        name = std::filesystem::path(".") / file;
        createPrivately(name);
    }

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    check(result);
    if (failed())
        return;
    sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{fileExists(name + "-wal")}, nullptr);
}

void Database::adoptJournal()
{
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::begin()
{
    error_.clear();
    run("BEGIN IMMEDIATE");
}

bool Database::commit()
{
    run("COMMIT");
    // The rollback fails, harmlessly, when the error has ended the transaction already.
    if (failed())
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return !failed();
}

void Database::runScript(Sql sql)
{
    if (!failed())
        check(sqlite3_exec(connection_.get(), sql.text, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepare(Sql sql)
{
    if (failed())
        return nullptr;
    auto& kept = statements_[sql.text];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(connection_.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        kept.reset(statement);
    }
    return kept.get();
}

void Database::bindInteger(sqlite3_stmt* statement, int index, std::int64_t number)
{
    check(sqlite3_bind_int64(statement, index, number));
}

// SQLite takes a null pointer for NULL, and that is what an empty text or vector may have.
void Database::bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    check(sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void Database::bind(sqlite3_stmt* statement, int index, const Bytes& bytes)
{
    check(bytes.empty() ? sqlite3_bind_zeroblob(statement, index, 0)
                        : sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool Database::step(sqlite3_stmt* statement)
{
    if (!failed() && sqlite3_step(statement) == SQLITE_ROW)
        return true;
    check(sqlite3_reset(statement));
    sqlite3_clear_bindings(statement);
    return false;
}

void Database::check(int result)
{
    if (result != SQLITE_OK && !failed())
        error_ = sqlite3_errmsg(connection_.get());
}

int Database::changedRows() const
{
    return failed() ? 0 : sqlite3_changes(connection_.get());
}

std::uint32_t Database::insertedRow() const
{
    return failed() ? 0 : static_cast<std::uint32_t>(sqlite3_last_insert_rowid(connection_.get()));
}

} // namespace simmer::server
