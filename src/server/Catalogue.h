#pragma once

#include "content/Content.h"
#include "server/Database.h"

#include <algorithm>
#include <map>

namespace simmer::server {

/// The content that is served, and when each of its rows last changed.
class Catalogue {
public:
    explicit Catalogue(content::Content content) : content_(std::move(content)) {}

    /// Compares every row with the database's copy and stamps those that differ with `now`. In a `fresh` database the
    /// rows count as older than the caches in the game's package.
    void stampChanges(Database& database, bool fresh, std::uint32_t now);

    const content::Content& content() const { return content_; }

    template <class List>
    List changedSince(const List& all, std::uint32_t since) const
    {
        List changed;
        for (const auto& row : all.items) {
            if (changeTimes_.at({row.kID, row.entryID}) >= since)
                changed.items.push_back(row);
        }
        return changed;
    }

private:
    void stampRow(Database& database, const ServerMessage& row, std::uint32_t id, std::uint32_t time);

    content::Content content_;
    /// By message type and id.
    std::map<std::pair<std::uint8_t, std::uint32_t>, std::uint32_t> changeTimes_;
};

/// The row of a list with this id, or null.
auto* findRow(const auto& list, std::uint32_t id)
{
    const auto found = std::ranges::find_if(list.items, [id](const auto& row) { return row.entryID == id; });
    return found == list.items.end() ? nullptr : &*found;
}

} // namespace simmer::server
