#pragma once

#include "platform/GameCenter.h"
#include "screens/account/AccountLink.h"
#include "ui/BaseView.h"

namespace simmer {

/// The switches for notices, music and sounds, and signing in and out.
class SettingsView : public BaseView, public GameCenter::GameCenterListener {
public:
    static Ref<SettingsView> create();
    SettingsView();

    void onGameCenterLoggedIn() override;
    void onGameCenterLoggedOut() override;

private:
    void buildSignInButtons();
    void buildSwitches();

    void gamecenterButtonPressed();
    void facebookButtonPressed();
    void updateSocialButton();

    /// Both null for a child.
    Ref<Button> playServicesButton_;
    Ref<Button> socialButton_;
    AccountLink link_;
};

} // namespace simmer
