/*
 * Connects the game to the host's social network. A call that expects an answer stores its
 * callback under a fresh number in the table for its type and sends that number along; the host
 * answers through one of the execute methods, which takes the callback out and runs it. Friends
 * and game requests are kept from the last answer. Pictures take a longer path: look on disk, ask
 * the host for an address, download, then write the file for a later lookup to find.
 */
#include "platform/FacebookManager.h"

#include "base/Lifetime.h"
#include "engine/Assets.h"
#include "engine/Http.h"
#include "host/HostClass.h"

#include <algorithm>

namespace simmer {

namespace {

using hostClass::kFacebook;

constexpr int kDownloadTimeoutSeconds = 30;
constexpr long kHttpOk = 200;

/// Nothing for an id that would lead out of the writable folder.
std::optional<std::filesystem::path> picturePath(const std::string& userId)
{
    if (!isPlainFileName(userId))
        return std::nullopt;
    return assets::writablePath(userId + ".jpg");
}

/// Takes the callback out first, so that it may make new requests and a second answer finds nothing.
template <class Callback, class... Args>
void answer(std::map<int, Callback>& table, int callbackId, const Args&... args)
{
    const auto entry = table.extract(callbackId);
    // An unknown id yields an empty node. The stored function may be empty too, when the caller
    // passed none, and calling it would throw.
    if (entry && entry.mapped())
        entry.mapped()(args...);
}

// Joins by position and stops at the shorter list: three ids and two names make two users. The
// host sends ids first, but the record begins with the name.
FacebookManager::FriendList pairUp(const TextList& userIds, const TextList& names)
{
    FacebookManager::FriendList users;
    for (std::size_t i = 0; i < std::min(userIds.size(), names.size()); ++i)
        users.push_back({names[i], userIds[i]});
    return users;
}

} // namespace

FacebookManager& FacebookManager::getInstance()
{
    return immortal<FacebookManager>();
}

template <class Callback, class Send>
void FacebookManager::request(std::map<int, Callback>& table, Callback callback, Send send)
{
    // One counter serves all the tables, so a number is never waiting in two of them at once.
    const int callbackId = nextCallbackId_++;
    // Stored before sending, so that a host answering during the call already finds it.
    table[callbackId] = std::move(callback);
    if (send(callbackId))
        return;
    // No answer will come. Letting the callback go also lets go of what it holds, such as the game-update switch.
    nextCallbackId_ = callbackId;
    // The callback is destroyed when this function ends, after the table and the counter are
    // settled, so a destructor that makes a new request finds both in order.
    const auto dropped = table.extract(callbackId);
}

bool FacebookManager::isLoggedIn()
{
    return kFacebook.ask<bool>("isLoggedIn");
}

std::string FacebookManager::GetUserID()
{
    return kFacebook.ask<std::string>("GetUserID");
}

void FacebookManager::ActivateApp()
{
    kFacebook.call("ActivateApp");
}

bool FacebookManager::hasWritePermission()
{
    return kFacebook.ask<bool>("hasWritePermission");
}

void FacebookManager::Login(BooleanCallback callback)
{
    request(booleanCallbacks_, std::move(callback), [](int id) { return kFacebook.call("Login", id); });
}

void FacebookManager::Logout(const BooleanCallback& callback)
{
    // No number is sent here: the callback hears whether the call went through, before this method
    // returns.
    const bool ok = kFacebook.call("Logout");
    if (callback)
        callback(ok);
}

void FacebookManager::GetCurrentUserName(TextCallback callback)
{
    request(textCallbacks_, std::move(callback), [](int id) { return kFacebook.call("GetCurrentUserName", id); });
}

// Chains up to two requests: sign in if necessary, then ask for the name. The user id is read only
// once the name has arrived. A failed sign-in reports false with empty texts.
void FacebookManager::LoginAndGetName(UserCallback callback)
{
    // An empty callback becomes one that does nothing, so the steps below can call it without a
    // test.
    if (!callback)
        callback = [](auto&&...) {};
    const auto signedIn = [this, callback](bool ok) {
        if (ok)
            GetCurrentUserName(
                [this, callback](const std::string& name) { callback(!name.empty(), GetUserID(), name); });
        else
            callback(false, "", "");
    };
    if (isLoggedIn())
        signedIn(true);
    else
        Login(signedIn);
}

void FacebookManager::GetFriends(BooleanCallback callback)
{
    request(booleanCallbacks_, std::move(callback), [](int id) { return kFacebook.call("GetFriends", id); });
}

void FacebookManager::GetFriends(UserIdsCallback callback)
{
    // The one-argument lambda selects the BooleanCallback overload. By the time it runs,
    // executeGetFriendsCallback has stored the new friends, so getFriendsIDs returns the fresh
    // list.
    GetFriends([this, callback = std::move(callback)](bool ok) {
        if (callback)
            callback(ok, ok ? getFriendsIDs() : TextList());
    });
}

TextList FacebookManager::getFriendsIDs() const
{
    TextList userIds;
    for (const FriendDetails& details : friends_)
        userIds.push_back(details.userId);
    return userIds;
}

void FacebookManager::GetUsersInfo(const TextList& userIds, DetailsCallback callback)
{
    // Capturing by reference works because request runs the sender before it returns and does not
    // keep it.
    request(detailsCallbacks_, std::move(callback),
            [&](int id) { return kFacebook.call("GetUsersInfo", userIds, id); });
}

void FacebookManager::InviteFriends(const std::string& title, const std::string& message, UserIdsCallback callback)
{
    // The answer comes back through executeRequestRecipients with the ids of those chosen.
    request(recipientCallbacks_, std::move(callback),
            [&](int id) { return kFacebook.call("MakeFriendsRequest", title, message, int{FilterNonPlayers}, id); });
}

// Returns a path only if the file exists at this moment. A download started here shows up in a
// later call, so callers have to ask again. An id that is no plain file name gives the empty text
// and starts nothing.
std::string FacebookManager::GetUserProfilePicture(const std::string& userId, bool download)
{
    const auto path = picturePath(userId);
    if (path && fileExists(*path))
        return path->string();
    if (path && download)
        GetUserProfilePictureAsync(userId, std::bind_front(&FacebookManager::onUserProfileResponce, this));
    return {};
}

void FacebookManager::GetUserProfilePictureAsync(const std::string& userId, PictureCallback callback)
{
    // The entry marks the user as asked for and stays after an answer, even an empty one, so each
    // user is asked for once per run. Only a missing connection removes it.
    if (!pendingPictures_.try_emplace(userId).second)
        return;
    // The host answers with the address alone, so the wrapper adds the user id it belongs to.
    TextCallback gotUrl = [userId, callback = std::move(callback)](const std::string& url) {
        if (callback)
            callback(userId, url);
    };
    request(textCallbacks_, std::move(gotUrl),
            [&](int id) { return kFacebook.call("GetUserProfilePictureAsync", id, userId); });
}

// The second step of fetching a picture, between the host's answer and the download. An empty
// address ends it and leaves the user marked as asked for.
void FacebookManager::onUserProfileResponce(const std::string& userId, const std::string& url)
{
    if (url.empty())
        return;
    pendingPictures_[userId] = url;

    const bool connected = hostClass::kConnectivity.ask<bool>("isConnectedToInternet");
    logLine("is connected: {:d}", connected);
    // Only the lack of a connection is worth another try in this run.
    if (connected)
        http::send({.url = url, .timeoutSeconds = kDownloadTimeoutSeconds},
                   std::bind_front(&FacebookManager::onFinishedDownloadPicture, this, userId));
    else
        pendingPictures_.erase(userId);
}

void FacebookManager::onFinishedDownloadPicture(const std::string& userId, const http::Response& response)
{
    const auto path = picturePath(userId);
    // Only a complete answer with status 200 is written; otherwise an error page would be stored
    // as the picture and found on each later lookup.
    if (!path || response.outcome != http::Outcome::Ok || response.status != kHttpOk)
        return;
    if (!writeFileSafely(*path, response.body))
        logLine("Unable to write a profile picture to '{}'", path->string());
}

void FacebookManager::GetRequests()
{
    // Sends no number, as no callback waits. The answer arrives through executeGetRequestsCallback
    // and is read with getGameRequests.
    kFacebook.call("GetRequests");
}

void FacebookManager::onGotRequests(std::vector<GameRequestRecord> requests)
{
    // Replaces the earlier list instead of adding to it. The loop then starts fetching those
    // senders' pictures that are not on disk yet; the returned paths are not needed.
    requests_ = std::move(requests);
    for (const GameRequestRecord& request : requests_)
        GetUserProfilePicture(request.senderId, true);
}

void FacebookManager::AskForFriendsRequest(const std::string& first, const std::string& second,
                                           const std::string& third, FriendsFilter)
{
    kFacebook.call("AskFriendsForLife", first, second, third);
}

void FacebookManager::AcceptRequest(const GameRequestRecord& request, const std::string& first,
                                    const std::string& second, const std::string& third)
{
    // The record leaves the list only if the host took the call, so a request that could not be
    // passed on stays available.
    if (kFacebook.call("AcceptRequest", request.senderId, request.requestId, first, second, third))
        forgetRequest(request.key);
}

void FacebookManager::DeleteRequest(const GameRequestRecord& request)
{
    if (kFacebook.call("DeleteRequest", request.requestId))
        forgetRequest(request.key);
}

void FacebookManager::forgetRequest(const std::string& key)
{
    // Removes the first record with this key, if there is one. The key may belong to that very
    // record, since callers can pass one from getGameRequests, so neither it nor the record may be
    // used after the erase.
    if (const auto found = std::ranges::find(requests_, key, &GameRequestRecord::key); found != requests_.end())
        requests_.erase(found);
}

void FacebookManager::executeBooleanCallback(int callbackId, bool ok)
{
    answer(booleanCallbacks_, callbackId, ok);
}

void FacebookManager::executeStringCallback(int callbackId, const std::string& text)
{
    answer(textCallbacks_, callbackId, text);
}

void FacebookManager::executeGetFriendsCallback(bool ok, const TextList& userIds, const TextList& names, int callbackId)
{
    // The friends are stored before the callback runs, because the GetFriends overload that
    // delivers ids reads them from there.
    SetFriends(pairUp(userIds, names));
    answer(booleanCallbacks_, callbackId, ok);
}

void FacebookManager::executeGetFriendsDetailsCallback(bool ok, const TextList& userIds, const TextList& names,
                                                       int callbackId)
{
    // Unlike the friends answer, these users go only to the callback and leave the stored friends
    // alone.
    answer(detailsCallbacks_, callbackId, ok, pairUp(userIds, names));
}

void FacebookManager::executeRequestRecipients(bool ok, const TextList& userIds, int callbackId)
{
    answer(recipientCallbacks_, callbackId, ok, userIds);
}

void FacebookManager::executeGetRequestsCallback(const TextList& requestIds, const TextList& senderIds,
                                                 const TextList& details, const TextList& keys)
{
    std::vector<GameRequestRecord> requests;
    // Stops at the shortest of the four lists: sizes 3, 3, 2 and 3 give two records, so each
    // record is complete.
    for (std::size_t i = 0; i < std::min({requestIds.size(), senderIds.size(), details.size(), keys.size()}); ++i)
        requests.push_back({requestIds[i], senderIds[i], details[i], keys[i]});
    onGotRequests(std::move(requests));
}

} // namespace simmer
