/*
 * Keeps the loaded neighbours in a list without duplicate player ids, and a load time for each
 * page beside it. The two are not linked: adding or removing a neighbour leaves the page times
 * alone.
 */
#include "model/FriendsManager.h"

#include "platform/Platform.h"
#include "protocol/messages/NeighborMessages.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr std::int64_t kPageLifetimeSeconds = 300;

auto findFriend(auto& friends, std::uint32_t playerID)
{
    return std::ranges::find(friends, playerID, [](const auto& entry) { return entry->getPlayer().getPlayerID(); });
}

} // namespace

bool FriendsManager::isExists(const FriendMessage& neighbor) const
{
    return findFriend(friends_, neighbor.getPlayer().getPlayerID()) != friends_.end();
}

void FriendsManager::addFriend(const FriendMessage& neighbor, bool replace)
{
    auto copy = std::make_shared<FriendMessage>(neighbor);
    // Carries the message's gift flag over to the player inside the copy.
    copy->getPlayer().setCanReceiveGifts(neighbor.isCanReceiveGifts());
    const auto listed = findFriend(friends_, neighbor.getPlayer().getPlayerID());
    if (listed == friends_.end())
        friends_.push_back(std::move(copy));
    else if (replace)
        *listed = std::move(copy);
}

void FriendsManager::removeFriend(std::uint32_t playerID)
{
    const auto listed = findFriend(friends_, playerID);
    if (listed == friends_.end())
        return;
    friends_.erase(listed);
    // The total is lowered only for a listed neighbour, and stops at 0 because it is unsigned.
    if (amount_ > 0)
        --amount_;
}

void FriendsManager::pageLoaded()
{
    // Page numbers follow from the order of these calls: the first stamp belongs to page 1.
    pageStamps_.push_back(Platform::unixTime());
}

void FriendsManager::pageUpdated(std::uint32_t index)
{
    if (index < pageStamps_.size())
        pageStamps_[index] = Platform::unixTime();
}

std::uint32_t FriendsManager::getOutdatedPage() const
{
    // At time 1000 the limit is 700: a stamp of 700 is still fresh, 699 is not. Stamps of 900 and
    // 650 give page 2, whose index for `pageUpdated` is 1.
    const std::int64_t oldestFresh = Platform::unixTime() - kPageLifetimeSeconds;
    const auto outdated = std::ranges::find_if(pageStamps_, [=](std::int64_t stamp) { return stamp < oldestFresh; });
    return outdated == pageStamps_.end() ? 0 : static_cast<std::uint32_t>(outdated - pageStamps_.begin() + 1);
}

} // namespace simmer
