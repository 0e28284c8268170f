#pragma once

#include "server/Database.h"

namespace simmer::server {

/// Why this server cannot use the database, if it cannot. Writes nothing.
std::optional<std::string> findDatabaseProblem(Database& database);

/// What stands in the way of a database that has failed, in the terms of the one who may mend it.
std::string describeFailure(const Database& database);

/// Sets the connection up so that a commit is on the disk when it returns.
void makeDurable(Database& database);

/// Inside a transaction. Returns whether the database was empty and has now got its tables.
bool createTablesIfEmpty(Database& database);

} // namespace simmer::server
