#include "server/Database.h"

#include <cerrno>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace simmer::server {
namespace {

constexpr int kLockWaitMilliseconds = 5000;
// Every connection that uses the index of a journal holds a read lock on this byte of the index's file.
constexpr off_t kIndexInUseByte = 128;

// The file holds the session ids. SQLite gives its journals the same permissions. Returns why it could not be made, or
// 0 when it is there.
int createPrivately(const std::string& name, bool& created)
{
    const int file = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    created = file >= 0;
    if (file < 0)
        return errno == EEXIST ? 0 : errno;
    ::close(file);
    return 0;
}

bool cannotWrite(int systemError)
{
    return systemError == EROFS || systemError == EACCES || systemError == EPERM;
}

DatabaseTrouble troubleOf(int result, int systemError)
{
    switch (result & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseTrouble::Held;
    case SQLITE_READONLY:
        return DatabaseTrouble::ReadOnly;
    case SQLITE_FULL:
        return DatabaseTrouble::Full;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return DatabaseTrouble::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // A journal or its index that cannot be made or grown ends up here.
        if (systemError == ENOSPC || systemError == EDQUOT)
            return DatabaseTrouble::Full;
        return cannotWrite(systemError) ? DatabaseTrouble::ReadOnly : DatabaseTrouble::Other;
    default:
        return DatabaseTrouble::Other;
    }
}

/// Whether no other process uses the index. While the returned file is open, none can begin to; -1 when one does.
int claimUnusedIndex(const std::string& index)
{
    const int file = ::open(index.c_str(), O_RDWR | O_CLOEXEC);
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kIndexInUseByte;
    lock.l_len = 1;
    if (file >= 0 && ::fcntl(file, F_SETLK, &lock) != 0) {
        ::close(file);
        return -1;
    }
    return file;
}

bool isEmptyFile(const std::string& name)
{
    std::error_code error;
    return std::filesystem::file_size(name, error) == 0 && !error;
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
    int notCreated = 0;
    if (!file.empty()) {
        // Behind "./", no file name can pass for one of SQLite's special names or addresses.
        name = std::filesystem::path(".") / file;
        file_ = name;
        hadJournal_ = fileExists(name + "-wal");
        hadIndex_ = fileExists(name + "-shm");
        notCreated = createPrivately(name, createdFile_);
    }

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection_.reset(connection);
    check(result);
    if (failed()) {
        if (cannotWrite(notCreated))
            trouble_ = DatabaseTrouble::ReadOnly;
        return;
    }
    // SQLite falls back to reading a file that it may not write. Stopping here also keeps it from making journals.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        error_ = sqlite3_errstr(SQLITE_READONLY);
        trouble_ = DatabaseTrouble::ReadOnly;
        return;
    }
    sqlite3_busy_timeout(connection, kLockWaitMilliseconds);
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int{fileExists(name + "-wal")}, nullptr);
}

void Database::adoptJournal()
{
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::abandon()
{
    statements_.clear();
    connection_.reset();
    if (file_.empty())
        return;

    // The journal is only removed while nobody can be using it. Closing the claim drops this process's locks on the
    // index, but no other connection of it has this database open.
    const std::string journal = file_ + "-wal", index = file_ + "-shm";
    int claim = -1;
    if (fileExists(index)) {
        claim = claimUnusedIndex(index);
        if (claim < 0)
            return;
    }
    if (!hadJournal_ && isEmptyFile(journal))
        removeFile(journal);
    if (!hadIndex_ && claim >= 0)
        removeFile(index);
    if (createdFile_ && !fileExists(journal) && isEmptyFile(file_))
        removeFile(file_);
    if (claim >= 0)
        ::close(claim);
}

void Database::begin()
{
    error_.clear();
    trouble_ = DatabaseTrouble::None;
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
    if (result == SQLITE_OK || failed())
        return;
    error_ = sqlite3_errmsg(connection_.get());
    trouble_ = troubleOf(result, sqlite3_system_errno(connection_.get()));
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
