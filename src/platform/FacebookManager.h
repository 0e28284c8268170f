#pragma once

#include "host/Host.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace simmer {

namespace http {
struct Response;
}

/// The social network. A callback is kept until the host answers, which may be after its dialog has closed, so make it
/// with whileAlive(). When the host lacks the method, the callback is destroyed without being called.
class FacebookManager {
public:
    struct FriendDetails {
        std::string name;
        std::string userId;

        bool operator==(const FriendDetails&) const = default;
    };
    using FriendList = std::vector<FriendDetails>;

    struct GameRequestRecord {
        std::string requestId;
        std::string senderId;
        std::string detail;
        /// What an accepted or deleted request is found by.
        std::string key;

        bool operator==(const GameRequestRecord&) const = default;
    };

    enum FriendsFilter { FilterAllFriends = 0, FilterPlayers = 1, FilterNonPlayers = 2 };

    using BooleanCallback = std::function<void(bool ok)>;
    using TextCallback = std::function<void(const std::string& text)>;
    using UserCallback = std::function<void(bool ok, const std::string& userId, const std::string& name)>;
    using UserIdsCallback = std::function<void(bool ok, const TextList& userIds)>;
    using DetailsCallback = std::function<void(bool ok, const FriendList& users)>;
    using PictureCallback = std::function<void(const std::string& userId, const std::string& url)>;

    static FacebookManager& getInstance();

    bool isLoggedIn();
    std::string GetUserID();
    void ActivateApp();
    void Login(BooleanCallback callback);
    /// Answers at once.
    void Logout(const BooleanCallback& callback = {});
    void GetCurrentUserName(TextCallback callback);
    /// Signs in first when needed. An empty name counts as failure.
    void LoginAndGetName(UserCallback callback);
    bool hasWritePermission();
    /// The host has no such request; the callback is dropped.
    void RequestWritePermission(const BooleanCallback&) {}

    /// Fetches the friends who play and keeps them for getFriendsIDs().
    void GetFriends(BooleanCallback callback);
    void GetFriends(UserIdsCallback callback);
    TextList getFriendsIDs() const;
    void SetFriends(FriendList friends) { friends_ = std::move(friends); }
    void GetUsersInfo(const TextList& userIds, DetailsCallback callback);
    /// Opens the host's friend picker and answers with those chosen.
    void InviteFriends(const std::string& title, const std::string& message, UserIdsCallback callback);

    /// The path of the user's picture, or the empty text while there is none; then `download` starts fetching it.
    std::string GetUserProfilePicture(const std::string& userId, bool download);
    /// Asks for the picture's address, once for each user; a repeated request's callback is dropped.
    void GetUserProfilePictureAsync(const std::string& userId, PictureCallback callback);
    void onUserProfileResponce(const std::string& userId, const std::string& url);
    void onFinishedDownloadPicture(const std::string& userId, const http::Response& response);

    void GetRequests();
    const std::vector<GameRequestRecord>& getGameRequests() const { return requests_; }
    void onGotRequests(std::vector<GameRequestRecord> requests);
    void AskForFriendsRequest(const std::string& first, const std::string& second, const std::string& third,
                              FriendsFilter);
    void AcceptRequest(const GameRequestRecord& request, const std::string& first, const std::string& second,
                       const std::string& third);
    void DeleteRequest(const GameRequestRecord& request);

    /// The host's answers. An id that nobody waits for is ignored; parallel lists are read as far as the shortest goes.
    void executeBooleanCallback(int callbackId, bool ok);
    void executeStringCallback(int callbackId, const std::string& text);
    void executeGetFriendsCallback(bool ok, const TextList& userIds, const TextList& names, int callbackId);
    void executeGetFriendsDetailsCallback(bool ok, const TextList& userIds, const TextList& names, int callbackId);
    void executeRequestRecipients(bool ok, const TextList& userIds, int callbackId);
    void executeGetRequestsCallback(const TextList& requestIds, const TextList& senderIds, const TextList& details,
                                    const TextList& keys);

private:
    template <class Callback, class Send>
    void request(std::map<int, Callback>& table, Callback callback, Send send);
    void forgetRequest(const std::string& key);

    std::vector<GameRequestRecord> requests_;
    std::map<std::string, std::string> pendingPictures_;
    FriendList friends_;

    int nextCallbackId_ = 0;
    std::map<int, BooleanCallback> booleanCallbacks_;
    std::map<int, TextCallback> textCallbacks_;
    std::map<int, DetailsCallback> detailsCallbacks_;
    std::map<int, UserIdsCallback> recipientCallbacks_;
};

} // namespace simmer
