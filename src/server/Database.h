#pragma once

#include "base/Files.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace simmer::server {

/// The text of a statement. It can only be made from a literal, so values have no way in but as parameters.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// Hands out the columns of a result row from left to right, each as the type it is asked for.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    template <class... Fields>
    void read(Fields&... fields)
    {
        (take(fields), ...);
    }

private:
    template <class Number>
    void take(Number& number)
    {
        number = static_cast<Number>(takeInteger());
    }
    void take(std::string& text);
    void take(Bytes& bytes);
    std::int64_t takeInteger();

    sqlite3_stmt* statement_;
    int column_ = 0;
};

/// What the last failure was, in the terms of whoever runs the program and may mend it.
enum class DatabaseTrouble { None, Held, ReadOnly, Full, Damaged, Other };

/// One SQLite connection, for one thread at a time. After a statement has failed, the others do nothing and commit()
/// refuses, so the code in a transaction need not check each step.
class Database {
public:
    /// An empty path keeps the database in memory. A new file is private to the user.
    explicit Database(const std::filesystem::path& file);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    DatabaseTrouble trouble() const { return trouble_; }

    void begin();
    /// On false nothing was stored, and error() says why until the next begin().
    [[nodiscard]] bool commit();

    /// Several statements without parameters.
    void runScript(Sql sql);

    /// Returns how many rows it changed.
    int run(Sql sql, const auto&... parameters)
    {
        forEach(
            sql, [](Row) {}, parameters...);
        return changedRows();
    }

    /// Returns the new row's id.
    std::uint32_t insert(Sql sql, const auto&... parameters)
    {
        run(sql, parameters...);
        return insertedRow();
    }

    /// One T for each row, filled by `fill(Row, T&)`.
    template <class T>
    std::vector<T> list(Sql sql, auto fill, const auto&... parameters)
    {
        std::vector<T> entries;
        forEach(
            sql, [&](Row row) { fill(row, entries.emplace_back()); }, parameters...);
        return entries;
    }

    /// The same for a query that finds at most one row.
    template <class T>
    std::optional<T> first(Sql sql, auto fill, const auto&... parameters)
    {
        std::optional<T> found;
        forEach(
            sql, [&](Row row) { fill(row, found.emplace()); }, parameters...);
        return found;
    }

    /// The one column of the one row, if there is a row.
    template <class T = std::uint32_t>
    std::optional<T> value(Sql sql, const auto&... parameters)
    {
        return first<T>(
            sql, [](Row row, T& value) { row.read(value); }, parameters...);
    }

    bool exists(Sql sql, const auto&... parameters) { return value(sql, parameters...).has_value(); }

    /// Until this is called, closing leaves a journal that was found beside the file as it is.
    void adoptJournal();

    /// Closes a database that cannot be used, and removes what this connection made beside it that holds nothing, so
    /// that none of it stands in the way of the next start. What was there before is kept.
    void abandon();

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void forEach(Sql sql, auto visit, const auto&... parameters)
    {
        sqlite3_stmt* statement = prepare(sql);
        if (!statement)
            return;
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, parameters), ...);
        while (step(statement))
            visit(Row(statement));
    }

    template <class Number>
    requires std::is_integral_v<Number> || std::is_enum_v<Number>
    void bind(sqlite3_stmt* statement, int index, Number number)
    {
        bindInteger(statement, index, static_cast<std::int64_t>(number));
    }
    void bind(sqlite3_stmt* statement, int index, std::string_view text);
    void bind(sqlite3_stmt* statement, int index, const Bytes& bytes);
    void bindInteger(sqlite3_stmt* statement, int index, std::int64_t number);

    sqlite3_stmt* prepare(Sql sql);
    bool step(sqlite3_stmt* statement);
    void check(int result);
    int changedRows() const;
    std::uint32_t insertedRow() const;

    std::unique_ptr<sqlite3, Closer> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements_;
    std::string error_;
    DatabaseTrouble trouble_ = DatabaseTrouble::None;

    /// Empty in memory.
    std::string file_;
    bool createdFile_ = false;
    bool hadJournal_ = false;
    bool hadIndex_ = false;
};

} // namespace simmer::server
