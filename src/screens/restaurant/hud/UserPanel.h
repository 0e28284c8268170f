#pragma once

#include "ui/Builders.h"

namespace simmer {

class Player;
class PortraitNode;
class ProgressCircle;

/// The plate in the top left corner: a portrait in its experience ring, the level, the restaurant's name and the
/// happiness. Each display adds its own counters.
class UserPanel : public Sprite {
public:
    static constexpr TextStyle kCounterStyle = font::kGrotesk24.sized(22);

    /// `unnamed` stands in the name's place until a name is shown.
    UserPanel(const Picture& picture, Vec2 happinessPosition, const std::string& unnamed = {});

    /// A number that starts at `position` and gets smaller when it would be wider than `width`.
    Ref<Label> addCounter(Vec2 position, float width);
    /// An unseen button over the portrait, which darkens under a finger.
    Ref<Button> addPortraitButton(Callback action);

    /// Both are cheap when nothing has changed.
    void showIdentity(std::uint32_t playerId, std::uint32_t avatar, const std::string& restaurantName);
    void showProgress(const Player& player);

    Node* experienceCircle() const;

private:
    Ref<Label> name_;
    Ref<Label> level_;
    Ref<Label> happiness_;
    Ref<ProgressCircle> experience_;
    Ref<Sprite> portraitFrame_;
    Ref<PortraitNode> portrait_;
    std::uint32_t shownAvatar_ = 1;
    std::string shownName_;
};

} // namespace simmer
