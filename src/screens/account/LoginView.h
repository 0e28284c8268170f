#pragma once

#include "screens/account/SignInButtons.h"
#include "ui/BaseView.h"

namespace simmer {

/// What the two login dialogs share: a list of what signing in brings, and the buttons.
class LoginView : public TitledView {
protected:
    LoginView(const std::string& title, const std::vector<std::string>& benefits, AccountService service);

    virtual void loginButtonPressed() = 0;
    /// When this dialog lies on the free-gem offers, they tick off what has been earned.
    void refreshOffers() const;

private:
    void buildBenefits(const std::vector<std::string>& benefits);
    void backButtonPressed() { hide(); }
    void laterButtonPressed() { hide(); }
};

} // namespace simmer
