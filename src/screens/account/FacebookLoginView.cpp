/*
 * Connects the login dialog to an AccountLink, which does the signing in and reports back through
 * one of two callbacks. Both refresh the offers and hide the dialog; linking also credits the
 * registration goal, while loading another restaurant reloads the friends of an invite dialog
 * underneath.
 */
#include "screens/account/FacebookLoginView.h"

#include "base/Log.h"
#include "model/Player.h"
#include "screens/social/invite/InviteView.h"

namespace simmer {
namespace {

constexpr char kTraceName[] = "FacebookLoginView";

} // namespace

Ref<FacebookLoginView> FacebookLoginView::create()
{
    // The player is used unchecked, so one must exist before this is called.
    return Player::getCurrentPlayer()->isUnder13() ? nullptr : make<FacebookLoginView>();
}

FacebookLoginView::FacebookLoginView()
    : LoginView("Facebook Login",
                {"* Play with your Facebook friends!", "* 10 Gems for loggin in!", "* 3 Gems for each friend invite!",
                 "* 5 Gems for liking Simmer Street!", "* Save progress & play on other devices!"},
                AccountService::SocialNetwork),
      link_(this, {.onLinked = [this] { accountLinked(); },
                   .onLoaded = [this] { restaurantLoaded(); },
                   .traceName = kTraceName})
{
    printLine("{} constructor", kTraceName);
}

FacebookLoginView::~FacebookLoginView()
{
    printLine("{} destructor", kTraceName);
}

void FacebookLoginView::accountLinked()
{
    refreshOffers();
    Player::getCurrentPlayer()->goals.userRegistered();
    hide();
}

void FacebookLoginView::restaurantLoaded()
{
    refreshOffers();
    // The cast gives null when another kind of view opened this dialog, and the reload is then
    // skipped.
    if (auto* invite = dynamic_cast<InviteView*>(getParentView()))
        invite->LoadUserFriends();
    hide();
}

} // namespace simmer
