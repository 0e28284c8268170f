#pragma once

#include "ui/Builders.h"

namespace simmer {

class BaseView;

enum class AccountService { SocialNetwork, PlayServices };

/// Where the sign-in buttons stand on a dialog's background, and how far apart.
inline constexpr float kSignInRowY = 45;
inline constexpr float kSignInGap = 10;

/// A "Sign In" button with its left edge at the start of the row.
Ref<Button> addSignInButton(Node* parent, AccountService service, Callback action, Click click);
/// Gives the button the pictures for signing out, or those for signing in.
void showSignedIn(Button& button, AccountService service, bool signedIn);

/// The answer to GameCenterListener::onUserActionNeeded().
void askToEnablePlayServices(BaseView& over);

} // namespace simmer
