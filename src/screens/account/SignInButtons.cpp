/*
 * Creates the sign-in buttons that the account dialogs share, and picks their pictures by service
 * and state.
 */
#include "screens/account/SignInButtons.h"

#include "ui/dialogs/DialogView.h"

namespace simmer {

Ref<Button> addSignInButton(Node* parent, AccountService service, Callback action, Click click)
{
    // Anchored at the left edge with x at 0, so callers lay out the row by setting x alone.
    auto button = place(parent, Button::create(), {0, kSignInRowY}, anchor::kLeft);
    showSignedIn(*button, service, false);
    onTap(button, std::move(action), click);
    return button;
}

void showSignedIn(Button& button, AccountService service, bool signedIn)
{
    // The social network when not signed in gives "fb_connect", which becomes "fb_connect_normal"
    // and "fb_connect_pressed".
    const std::string stem =
        std::string(service == AccountService::SocialNetwork ? "fb" : "gpgs") + (signedIn ? "_logout" : "_connect");
    button.setNormalPicture(block(stem + "_normal"));
    button.setPressedPicture(block(stem + "_pressed"));
}

void askToEnablePlayServices(BaseView& over)
{
    over.push(ErrorView::create("Please enable the game services in the settings of your device."));
}

} // namespace simmer
