#pragma once

#include "host/desktop/Answers.h"
#include "host/desktop/DesktopOptions.h"
#include "host/desktop/MethodTable.h"

namespace simmer {

/// The social network and the play services. They know one user, who has no friends, picture or requests there.
class DesktopAccounts {
public:
    DesktopAccounts(MethodTable& methods, const DesktopOptions& options, Answers& answers);

private:
    void addPlayServices(MethodTable& methods);
    void addSocialSignIn(MethodTable& methods);
    void addSocialFriends(MethodTable& methods);
    void setSignedIn(bool signedIn);
    std::string signedInUser() const { return signedIn_ ? user_ : std::string(); }

    Answers& answers_;
    std::string user_;
    /// Names the signed-in user, because a social sign-in outlasts the run.
    std::filesystem::path signInFile_;
    bool signedIn_ = false;
};

} // namespace simmer
