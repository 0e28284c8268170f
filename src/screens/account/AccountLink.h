#pragma once

#include "platform/GameUpdateHold.h"
#include "screens/Requests.h"

#include <string>
#include <string_view>

namespace simmer {

struct ConnectFacebookResultMessage;
struct ConsolidatedPlayerData;

/// Signs in to the social network from a dialog. An account that is new to the server is linked to this restaurant,
/// for a reward; one that owns a restaurant already brings that one to this device. Failures are shown over the
/// dialog and store nothing, and once the dialog is leaving no answer changes anything.
class AccountLink {
public:
    static constexpr std::uint32_t kRewardGems = 10;

    /// What differs between the dialogs.
    struct Caller {
        std::function<void()> onLinked;
        /// The account had a restaurant, which is now the current one.
        std::function<void()> onLoaded;
        std::string loadFailure = "Unable to signin: internal server error.";
        /// Whether the dialogs that were queued for a replaced restaurant are dropped.
        bool clearsQueue = true;
        /// When set, each step is printed under this name.
        std::string traceName = {};
    };

    /// A member of `dialog`.
    AccountLink(BaseView* dialog, Caller caller);

    /// Does nothing for a child.
    void start();

private:
    void getCurrentUserCallback(bool ok, const std::string& userId, const std::string& name);
    bool facebookConnectionResult(const ConnectFacebookResultMessage& reply);
    bool updatePlayerCallback(const ConsolidatedPlayerData& bundle);
    void trace(std::string_view step) const;

    BaseView* dialog_;
    Caller caller_;
    Requests requests_;
    GameUpdateHold gameUpdateHold_;
    std::string userName_;
};

} // namespace simmer
