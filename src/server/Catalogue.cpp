/*
 * Keeps a packed copy of each content row in the database, so that content edited between two runs
 * shows up as differing bytes and gives the row a new time.
 */
#include "server/Catalogue.h"

#include "protocol/messages/CatalogueCache.h"

namespace simmer::server {

void Catalogue::stampChanges(Database& database, bool fresh, std::uint32_t now)
{
    // One less than kBundleStamp, because changedSince() compares with >= and would otherwise
    // return these rows when asked for kBundleStamp.
    const auto stamp = [&](const auto& list) {
        for (const auto& row : list.items)
            stampRow(database, row, row.entryID, fresh ? catalogueCache::kBundleStamp - 1 : now);
    };
    stamp(content_.objects);
    stamp(content_.dishes);
    stamp(content_.goals);
    stamp(content_.collectibles);
    stamp(content_.achievements);
    stamp(content_.gifts);
}

void Catalogue::stampRow(Database& database, const ServerMessage& row, std::uint32_t id, std::uint32_t time)
{
    const std::uint8_t type = row.getMessageID();
    database.run("INSERT INTO catalogue (type, id, changed, packed) VALUES (?1, ?2, ?3, ?4) "
                 "ON CONFLICT DO UPDATE SET changed = ?3, packed = ?4 WHERE packed != ?4",
                 type, id, time, row.pack().getData());
    // An unchanged row keeps its earlier time, as the WHERE above skips its update, so the time is
    // read back.
    changeTimes_[{type, id}] =
        database.value("SELECT changed FROM catalogue WHERE type = ? AND id = ?", type, id).value_or(time);
}

} // namespace simmer::server
