#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace simmer {

struct FriendMessage;

/// The neighbours loaded so far, page by page, and when each page was loaded.
class FriendsManager {
public:
    /// Shared, so that a screen may go on showing an entry that has been replaced or removed.
    using Entry = std::shared_ptr<FriendMessage>;

    const std::vector<Entry>& getLoadedFriends() const { return friends_; }
    bool isExists(const FriendMessage& neighbor) const;
    /// Keeps a copy. A neighbour who is listed already stays as they are, unless `replace` is set.
    void addFriend(const FriendMessage& neighbor, bool replace);
    void removeFriend(std::uint32_t playerID);

    /// How many neighbours there are in all, according to the server.
    std::uint32_t getFriendsAmount() const { return amount_; }
    void setFriendsAmount(std::uint32_t amount) { amount_ = amount; }

    std::uint32_t getLoadedPages() const { return static_cast<std::uint32_t>(pageStamps_.size()); }
    void pageLoaded();
    /// `index` counts from 0.
    void pageUpdated(std::uint32_t index);
    /// The first page that is due to be loaded again, counting from 1; 0 when none is.
    std::uint32_t getOutdatedPage() const;

    void reset() { *this = {}; }

private:
    std::vector<Entry> friends_;
    std::vector<std::int64_t> pageStamps_;
    std::uint32_t amount_ = 0;
};

} // namespace simmer
