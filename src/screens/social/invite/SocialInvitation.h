#pragma once

#include "host/Host.h"
#include "screens/Requests.h"

namespace simmer {

class GameUpdateHold;
struct RegisterFBInviteResultMessage;

/// Invites friends through the social network, from the host's friend picker to the list of results. A dialog holds one
/// as a member, `SocialInvitation invitation_{this}`. The game-update switch is off meanwhile, and on again however the
/// invitation ends.
class SocialInvitation {
public:
    explicit SocialInvitation(BaseView* dialog);
    ~SocialInvitation();

    /// A player who is not signed in gets the login dialog instead.
    void start();

private:
    using Hold = std::shared_ptr<GameUpdateHold>;

    void friendsPickerClosed(const TextList& userIds, const Hold& hold);
    void showResults(const RegisterFBInviteResultMessage& reply);

    BaseView* dialog_;
    Requests requests_;
    /// Owned by whichever callback is waiting, so that dropping that callback releases it.
    std::weak_ptr<GameUpdateHold> hold_;
};

} // namespace simmer
