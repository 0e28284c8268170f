/*
 * Builds the panel once, with placeholder texts and an empty ring, and later refreshes it from the
 * values handed in. The identity path compares them with what is on show, so that a portrait is
 * reloaded and a name measured only after a change. The progress path rewrites the level and
 * happiness and turns experience into a fraction for the ring. Counters and the portrait button
 * are added on request and handed to the caller.
 */
#include "screens/restaurant/hud/UserPanel.h"

#include "base/Text.h"
#include "model/Player.h"
#include "model/catalogue/LevelsManager.h"
#include "platform/Platform.h"
#include "ui/widgets/PortraitNode.h"
#include "ui/widgets/ProgressCircle.h"

#include <fmt/format.h>

#include <algorithm>

namespace simmer {
namespace {

constexpr Vec2 kNamePosition{65, 28};
constexpr TextStyle kNameFont = font::kQlassik.sized(18);
constexpr Size kNameBox{104, 32};
constexpr TextStyle kNameStyle = kNameFont.colored({73, 97, 21}).centered().fitted(kNameBox);
/// A word that would have to get smaller than this to fit the plate is broken in two.
constexpr float kSmallestWholeWord = 0.7f;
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

// The share of the way from this level's threshold to the next: with thresholds 100 and 300, an
// experience of 150 gives 0.25. When the next threshold is not higher the result is 0, which also
// avoids dividing by zero. Doubles keep the subtraction from wrapping around if the experience is
// below the threshold.
float progressToNextLevel(const Player& player)
{
    const auto& levels = LevelsManager::sharedManager();
    const double reached = levels.getExperienceForLevel(player.getLevel());
    const double next = levels.getExperienceForLevel(player.getLevel() + 1);
    return next > reached ? static_cast<float>((player.getExperience() - reached) / (next - reached)) : 0;
}

/// The label breaks a name at its blanks and shrinks it until it fits. A name whose longest word would shrink out of
/// reading on its own line goes on two lines broken in the middle, which keeps it about three quarters of its size.
std::string namePlateText(const std::string& name)
{
    float widest = 0;
    for (std::size_t start = 0; start < name.size();) {
        // For the last word find returns npos, which min turns into the end of the name. The next
        // start then lies past the end and stops the loop.
        const std::size_t end = std::min(name.find(' ', start), name.size());
        widest = std::max(widest, makeText(name.substr(start, end - start), kNameFont)->width());
        start = end + 1;
    }
    // Widths are measured at full size, so a word may be up to about 148 wide: 140 shrinks to 98
    // and stays whole, while 160 would still need 112 of the 104 available.
    if (widest * kSmallestWholeWord <= kNameBox.width)
        return name;
    // The cut is made between code points, since halving the UTF-8 bytes could split a character.
    // Seven letters become three and four.
    const std::u32string letters = decodeUtf8(name);
    const auto middle = static_cast<std::ptrdiff_t>(letters.size() / 2);
    return encodeUtf8({letters.begin(), letters.begin() + middle}) + "\n" +
           encodeUtf8({letters.begin() + middle, letters.end()});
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
    // Starts with the same avatar that shownAvatar_ holds, so the comparison in showIdentity is
    // right from its first call.
    portrait_ = place(this, PortraitNode::create(0, shownAvatar_, PortraitCircle), kPortraitCenter);
    portrait_->setSize(kPortraitSize);
    portrait_->setZ(kPortraitZ);
}

Ref<Label> UserPanel::addCounter(Vec2 position, float width)
{
    // Anchored on the left, so a growing number keeps its starting point. showProgress does not
    // touch it; the caller keeps the label up to date.
    return addText(this, "0", kCounterStyle.fitted({width, kCounterHeight}), position, anchor::kLeft);
}

Ref<Button> UserPanel::addPortraitButton(Callback action)
{
    auto button = addTouchBlocker(portrait_, kPortraitSize, kPortraitSize.center(), anchor::kCenter);
    button->setTouchHandler([this, action = std::move(action)](Widget&, TouchPhase phase) {
        // A sliding finger changes nothing. Any other phase but Began takes the tint away, yet
        // only Ended runs the action, so a touch that ends in another way leaves the portrait
        // bright and does nothing.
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
    // The name is compared and stored as it came, before emoji are filtered out; storing the
    // filtered text would make such a name look changed on every call. An empty name on a new
    // panel equals shownName_, so the `unnamed` text stays.
    if (restaurantName != shownName_) {
        shownName_ = restaurantName;
        name_->setText(namePlateText(Platform::filterEmoji(restaurantName)));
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
