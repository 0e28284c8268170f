/*
 * Registers the handlers that answer for the play services and the social network on a desktop.
 * The constructor restores the remembered sign-in before it adds them, and they capture `this`, so
 * the object must outlive their use. Requests with a callback queue their reply through Answers,
 * while isLoggedIn and GetUserID return at once. The handlers share signedIn_, which setSignedIn()
 * changes together with the file.
 */
#include "host/desktop/DesktopAccounts.h"

namespace simmer {

using hostClass::kActivity;
using hostClass::kFacebook;

DesktopAccounts::DesktopAccounts(MethodTable& methods, const DesktopOptions& options, Answers& answers)
    : answers_(answers), user_(options.socialUser)
{
    if (!options.dataFolder.empty())
        signInFile_ = options.dataFolder / "social-user";
    const auto remembered = readFile(signInFile_);
    // The file counts only if it names the user of this run: a sign-in saved for "a" is not
    // restored when the options name "b".
    signedIn_ = !user_.empty() && remembered && asText(*remembered) == user_;

    addPlayServices(methods);
    addSocialSignIn(methods);
    addSocialFriends(methods);
}

void DesktopAccounts::addPlayServices(MethodTable& methods)
{
    methods.add(kActivity, "loginGooglePlay", [this] {
        // Without a configured user the sign-in fails, which the game hears as a logout.
        answers_.post(user_.empty() ? &HostCallbacks::onLogoutGooglePlay : &HostCallbacks::onLoginGooglePlay);
    });
    methods.add(kActivity, "logoutGooglePlay", [this] { answers_.post(&HostCallbacks::onLogoutGooglePlay); });
}

void DesktopAccounts::addSocialSignIn(MethodTable& methods)
{
    methods.add(kFacebook, "isLoggedIn", [this] { return signedIn_; });
    methods.add(kFacebook, "GetUserID", [this] { return signedInUser(); });
    methods.add(kFacebook, "Logout", [this] { setSignedIn(false); });
    methods.add(kFacebook, "Login", [this](int callbackId) {
        // The state is set before the reply is posted, because post() copies signedIn_ at that
        // moment. Login succeeds exactly when a user is configured.
        setSignedIn(!user_.empty());
        answers_.post(&HostCallbacks::executeBooleanCallback, callbackId, signedIn_);
    });
    methods.add(kFacebook, "GetCurrentUserName", [this](int callbackId) {
        answers_.post(&HostCallbacks::executeStringCallback, callbackId, signedInUser());
    });
}

void DesktopAccounts::addSocialFriends(MethodTable& methods)
{
    // Static, so that the lambdas can use it without a capture and it still exists when they run,
    // long after this method has returned.
    static const TextList none;
    // While signed in this is a success with empty lists, unlike the two requests after it, which
    // report failure in either state.
    methods.add(kFacebook, "GetFriends", [this](int callbackId) {
        answers_.post(&HostCallbacks::executeGetFriendsCallback, signedIn_, none, none, callbackId);
    });
    methods.add(kFacebook, "GetUsersInfo", [this](const TextList&, int callbackId) {
        answers_.post(&HostCallbacks::executeGetFriendsDetailsCallback, false, none, none, callbackId);
    });
    methods.add(kFacebook, "MakeFriendsRequest", [this](const std::string&, const std::string&, int, int callbackId) {
        answers_.post(&HostCallbacks::executeRequestRecipients, false, none, callbackId);
    });
    methods.add(kFacebook, "GetUserProfilePictureAsync", [this](int callbackId, const std::string&) {
        answers_.post(&HostCallbacks::executeStringCallback, callbackId, std::string());
    });
    methods.add(kFacebook, "GetRequests",
                [this] { answers_.post(&HostCallbacks::executeGetRequestsCallback, none, none, none, none); });
}

void DesktopAccounts::setSignedIn(bool signedIn)
{
    // Memory changes first, so the sign-in holds for this run even if the file cannot be written
    // or there is no data folder to keep it in.
    signedIn_ = signedIn;
    if (signInFile_.empty())
        return;
    if (!signedIn)
        removeFile(signInFile_);
    else if (!writeFileSafely(signInFile_, asBytes(user_)))
        logLine("Unable to remember the sign-in in '{}'", signInFile_.string());
}

} // namespace simmer
