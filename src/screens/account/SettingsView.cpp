/*
 * Runs the settings dialog, with five switches and the two sign-in buttons. A table ties each
 * switch to its stored setting, its place and the function that applies it; the three push
 * switches share one, which sends all push settings to the server together with the device's
 * token. The sign-in buttons remain after use and change their pictures between signing in and
 * signing out, as the game service and the account link report back.
 */
#include "screens/account/SettingsView.h"

#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/AudioManager.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenterHelper.h"
#include "platform/Platform.h"
#include "platform/PushNotificationWrapper.h"
#include "platform/SettingsKeys.h"
#include "protocol/messages/SessionMessages.h"
#include "screens/account/SignInButtons.h"
#include "ui/widgets/Switcher.h"

#include <algorithm>

namespace simmer {
namespace {

constexpr Size kSwitchSize{76, 30};
constexpr float kVersionY = 20;
constexpr TextStyle kVersionStyle = font::kHaas15.colored({102, 127, 67});

// Tells by its result whether the reply was the one expected for a token registration.
bool registerTokenCallback(const ServerMessage* reply)
{
    return messageAs<RegisterTokenResultMessage>(reply) != nullptr;
}

void sendTokenAndSettings()
{
    const Bytes* token = PushNotificationWrapper::getToken();
    // Without a token there is nowhere to send notices, so the server is not told. The switch has
    // been stored by then, and the next call that has a token sends it.
    if (!token)
        return;
    const Settings& settings = Settings::get();
    RegisterTokenMessage message{.tips = settings.getBool(settingsKey::kSettingsPushTips),
                                 .food = settings.getBool(settingsKey::kSettingsPushFood),
                                 .comments = settings.getBool(settingsKey::kSettingsPushComments)};
    // Copies no more than both sides can hold. A token of 32 bytes fills the first 32 of a 64-byte
    // field, and a longer token than the field is cut at its end.
    std::copy_n(token->begin(), std::min(token->size(), message.token.size()), message.token.begin());
    ServerConnection::sharedConnection().sendMessage(message, registerTokenCallback);
}

// The new value is not needed here, because sendTokenAndSettings() reads all three push settings
// from the store.
void pushSwitchValueChanged(bool)
{
    sendTokenAndSettings();
}

void musicSwitchValueChanged(bool on)
{
    if (on)
        AudioManager::getInstance().PlayBackgroundMusic("Background");
    else
        AudioManager::getInstance().StopBackgroundMusic();
}

void soundSwitchValueChanged(bool on)
{
    AudioManager::getInstance().setSoundsVolume(on ? 1.0f : 0.0f);
}

struct Switch {
    const char* key;
    Vec2 position;
    /// Runs after the setting has been stored.
    void (*changed)(bool on);
};

// A new switch needs only a row here: buildSwitches() creates, places and connects one for each
// entry.
constexpr Switch kSwitches[] = {
    {settingsKey::kSettingsPushFood, {185, 210}, pushSwitchValueChanged},
    {settingsKey::kSettingsPushTips, {185, 166}, pushSwitchValueChanged},
    {settingsKey::kSettingsPushComments, {185, 122}, pushSwitchValueChanged},
    {settingsKey::kSettingsPlayMusic, {415, 210}, musicSwitchValueChanged},
    {settingsKey::kSettingsPlaySounds, {415, 166}, soundSwitchValueChanged},
};

} // namespace

Ref<SettingsView> SettingsView::create()
{
    return make<SettingsView>();
}

SettingsView::SettingsView()
    : BaseView("Interface/Settings/SettingsBackground.png", CloseButton::Yes),
      link_(this, {.onLinked = [this] { updateSocialButton(); },
                   .onLoaded = [this] { updateSocialButton(); },
                   .loadFailure = "Unable to signin: internal server error. Please, try again.",
                   .clearsQueue = false})
{
    GameCenter::registerListener(this);
    setModal(true);
    // For a player under 13 both buttons stay null, which the game service callbacks check before
    // they use them.
    if (!Player::getCurrentPlayer()->isUnder13())
        buildSignInButtons();
    buildSwitches();
    addText(background(), "Version: " + Platform::getVersionString(), kVersionStyle, centered(kVersionY));
}

void SettingsView::buildSignInButtons()
{
    playServicesButton_ = addSignInButton(
        background(), AccountService::PlayServices, [this] { gamecenterButtonPressed(); }, Click::OnRelease);
    socialButton_ = addSignInButton(
        background(), AccountService::SocialNetwork, [this] { facebookButtonPressed(); }, Click::OnRelease);
    // addSignInButton() starts with the sign-in pictures, so the real state has to be set for both
    // buttons.
    showSignedIn(*playServicesButton_, AccountService::PlayServices, GameCenter::isLoggedIn());
    updateSocialButton();

    // Both buttons are present here, so the row always has two widths and one gap. With widths of
    // 120 and 100 on a background of 480, the start is (480 - 130 - 100) / 2 = 125 and the social
    // button stands at 255.
    const float socialOffset = playServicesButton_->width() + kSignInGap;
    const float start = (background()->width() - socialOffset - socialButton_->width()) / 2;
    playServicesButton_->setX(start);
    socialButton_->setX(start + socialOffset);
}

void SettingsView::buildSwitches()
{
    for (const Switch& each : kSwitches) {
        const auto switcher = createSwitcher(kSwitchSize, "Interface/Settings/SettingsSwitcherOn.png",
                                             "Interface/Settings/SettingsSwitcherOff.png", [each](Switcher*, bool on) {
                                                 // Storing must come first, since the push function
                                                 // reads the settings back and would otherwise send
                                                 // the old value.
                                                 Settings::get().setBool(each.key, on);
                                                 each.changed(on);
                                             });
        switcher->setSwitcherState(Settings::get().getBool(each.key), false);
        place(background(), switcher, each.position);
    }
}

// Only asks for the change. The picture and the auto-login setting follow in the listener methods
// below.
void SettingsView::gamecenterButtonPressed()
{
    if (GameCenter::isLoggedIn())
        GameCenter::logout();
    else
        GameCenter::login();
}

void SettingsView::onGameCenterLoggedIn()
{
    if (!playServicesButton_)
        return;
    Settings::get().setBool(settingsKey::kGameCenterAutoLogin, true);
    showSignedIn(*playServicesButton_, AccountService::PlayServices, true);
    GameCenterHelper::getInstance().SendCachedData();
}

void SettingsView::onGameCenterLoggedOut()
{
    if (!playServicesButton_)
        return;
    Settings::get().setBool(settingsKey::kGameCenterAutoLogin, false);
    showSignedIn(*playServicesButton_, AccountService::PlayServices, false);
}

void SettingsView::facebookButtonPressed()
{
    // An unregistered player starts the link, whose callbacks update the button later. Otherwise
    // the same button signs out at once.
    if (!Player::getCurrentPlayer()->isRegistered())
        return link_.start();
    FacebookManager::getInstance().Logout();
    Settings::get().setBool(settingsKey::kSignedin, false);
    updateSocialButton();
}

// Uses the button without a null check. That holds because its callers are the building of the
// buttons, the social button's own action, and the callbacks of a link which only that action
// starts.
void SettingsView::updateSocialButton()
{
    showSignedIn(*socialButton_, AccountService::SocialNetwork, Player::getCurrentPlayer()->isRegistered());
}

} // namespace simmer
