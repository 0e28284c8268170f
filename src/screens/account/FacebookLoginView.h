#pragma once

#include "screens/account/AccountLink.h"
#include "screens/account/LoginView.h"

namespace simmer {

/// Offers to link the restaurant to a social-network account. It is pushed on the dialog that needs one.
class FacebookLoginView : public LoginView {
public:
    /// Null for a child.
    static Ref<FacebookLoginView> create();
    FacebookLoginView();
    ~FacebookLoginView() override;

private:
    void loginButtonPressed() override { link_.start(); }
    void accountLinked();
    void restaurantLoaded();

    AccountLink link_;
};

} // namespace simmer
