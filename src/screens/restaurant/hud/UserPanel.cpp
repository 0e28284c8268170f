#include "screens/restaurant/hud/UserPanel.h"

#include "model/Player.h"
#include "model/catalogue/LevelsManager.h"
#include "platform/Platform.h"
#include "ui/widgets/PortraitNode.h"
#include "ui/widgets/ProgressCircle.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Vec2 kNamePosition{65, 28};
constexpr TextStyle kNameStyle = font::kQlassik.sized(18).colored({73, 97, 21}).centered().fitted({104, 32});
constexpr Vec2 kLevelPosition{38, 63};
constexpr TextStyle kLevelStyle = font::kGrotesk24.sized(20).colored({184, 84, 3});
constexpr float kCounterHeight = 34;

constexpr Vec2 kPortraitCenter{65, 99};
constexpr Vec2 kFrameCenter{65, 97};
constexpr Size kPortraitSize{78, 78};
constexpr Color kPortraitPressed{180, 180, 180};
constexpr float kTrackScale = 1.05f;
constexpr float kRingRadius = 51;
constexpr float kRingStartDegrees = 143;
constexpr Color kRingColor{255, 202, 39};

// All of these show through the hole in the panel.
enum Layer { kTrackZ = -4, kRingZ, kFrameZ, kPortraitZ };

float progressToNextLevel(const Player& player)
{
    const auto& levels = LevelsManager::sharedManager();
    const double reached = levels.getExperienceForLevel(player.getLevel());
    const double next = levels.getExperienceForLevel(player.getLevel() + 1);
    return next > reached ? static_cast<float>((player.getExperience() - reached) / (next - reached)) : 0;
}

} // namespace

UserPanel::UserPanel(const Picture& picture, Vec2 happinessPosition, const std::string& unnamed)
{
    setPicture(picture);
    Node::setAnchor(anchor::kTopLeft);
    name_ = addText(this, unnamed, kNameStyle, kNamePosition);
    level_ = addText(this, "0", kLevelStyle, kLevelPosition);
    happiness_ = addText(this, "", kCounterStyle, happinessPosition);

    auto track = addPicture(this, "Interface/Main/MainScreenUserPanelExperience.png", kPortraitCenter);
    track->setScale(kTrackScale);
    track->setZ(kTrackZ);
    experience_ = place(this, ProgressCircle::create(kRingRadius, kRingStartDegrees, {kRingColor}), kPortraitCenter);
    experience_->setSize({2 * kRingRadius, 2 * kRingRadius});
    experience_->setProgress(0);
    experience_->setZ(kRingZ);
    portraitFrame_ = addPicture(this, "Interface/Main/MainScreenUserPanelPortrait.png", kFrameCenter);
    portraitFrame_->setZ(kFrameZ);
    portrait_ = place(this, PortraitNode::create(0, shownAvatar_, PortraitCircle), kPortraitCenter);
    portrait_->setSize(kPortraitSize);
    portrait_->setZ(kPortraitZ);
}

Ref<Label> UserPanel::addCounter(Vec2 position, float width)
{
    return addText(this, "0", kCounterStyle.fitted({width, kCounterHeight}), position, anchor::kLeft);
}

Ref<Button> UserPanel::addPortraitButton(Callback action)
{
    auto button = addTouchBlocker(portrait_, kPortraitSize, kPortraitSize.center(), anchor::kCenter);
    button->setTouchHandler([this, action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Moved)
            return;
        const Color tint = phase == TouchPhase::Began ? kPortraitPressed : kWhite;
        portrait_->setRingColor(tint);
        portraitFrame_->setColor(tint);
        if (phase == TouchPhase::Began)
            playButtonSound();
        else if (phase == TouchPhase::Ended)
            action();
    });
    return button;
}

void UserPanel::showIdentity(std::uint32_t playerId, std::uint32_t avatar, const std::string& restaurantName)
{
    if (playerId != portrait_->playerId() || avatar != shownAvatar_) {
        shownAvatar_ = avatar;
        portrait_->reloadImage(playerId, avatar);
    }
    if (restaurantName != shownName_) {
        shownName_ = restaurantName;
        name_->setText(Platform::filterEmoji(restaurantName));
    }
}

void UserPanel::showProgress(const Player& player)
{
    level_->setText(std::to_string(player.getLevel()));
    happiness_->setText(fmt::format("{}%", player.getHappiness()));
    if (const float progress = progressToNextLevel(player); progress != experience_->getProgress())
        experience_->setProgress(progress);
}

Node* UserPanel::experienceCircle() const
{
    return experience_;
}

} // namespace simmer
