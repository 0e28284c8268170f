#pragma once

#include "platform/GameCenter.h"
#include "platform/GameUpdateHold.h"
#include "screens/Requests.h"
#include "screens/account/LoginView.h"

namespace simmer {

/// Offers to sign in to the play services, and rewards any sign-in that finishes while it is open.
class GameCenterLoginView : public LoginView, public GameCenter::GameCenterListener {
public:
    /// Null for a child.
    static Ref<GameCenterLoginView> create();
    GameCenterLoginView();

    void onGameCenterLoggedIn() override;
    void onGameCenterLoggedOut() override;
    void onUserActionNeeded() override { askToEnablePlayServices(*this); }

private:
    void loginButtonPressed() override;
    void stopWaiting();

    Requests requests_{this};
    GameUpdateHold gameUpdateHold_;
};

} // namespace simmer
