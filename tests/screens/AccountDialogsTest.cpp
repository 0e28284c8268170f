/*
 * Feeds the account dialogs to a dialog table, pairing each name with a factory that writes the
 * age and music settings before it creates the view. ProfileView is shown twice, at the default
 * age of 30 and at 9.
 */
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "screens/account/FacebookLoginView.h"
#include "screens/account/GameCenterLoginView.h"
#include "screens/account/HelpView.h"
#include "screens/account/ProfileView.h"
#include "screens/account/SelectAvatarView.h"
#include "screens/account/SettingsView.h"
#include "screens/account/SharePhotoView.h"
#include "support/DialogTable.h"

namespace simmer::test {
namespace {

template <class View, int age = 30>
Ref<BaseView> shown(GameTest&)
{
    Settings::get().setInt(settingsKey::kPlayerAge, age);
    Settings::get().setBool(settingsKey::kSettingsPlayMusic, true);
    if constexpr (std::is_same_v<View, SharePhotoView>) {
        // SharePhotoView needs a picture and its size. With if constexpr the other branch is not
        // compiled for it, so create() without arguments need not exist there.
        const auto shot = textures::load("Interface/Settings/SettingsBackground.png");
        return View::create(shot, shot->size());
    } else {
        return View::create();
    }
}

} // namespace

SIMMER_DIALOG_TABLE(Account, {"Profile", shown<ProfileView>}, {"ChildProfile", shown<ProfileView, 9>},
                    {"SelectAvatar", shown<SelectAvatarView>}, {"Settings", shown<SettingsView>},
                    {"SocialLogin", shown<FacebookLoginView>}, {"PlayServicesLogin", shown<GameCenterLoginView>},
                    {"Help", shown<HelpView>}, {"SharePhoto", shown<SharePhotoView>});

} // namespace simmer::test
