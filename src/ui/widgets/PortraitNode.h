#pragma once

#include "engine/Clip.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"

namespace simmer {

class ServerMessage;

enum PortraitType { PortraitPlain = 1, PortraitCircle };

/// A player's avatar or downloaded photo, fitted to the size it is given, with a spinner until the picture is there.
class PortraitNode : public Node {
public:
    static Ref<PortraitNode> create(std::uint32_t playerId, std::uint32_t avatar, PortraitType type);
    /// Falls back on the first avatar.
    static Ref<PortraitNode> create(std::string url, PortraitType type);
    explicit PortraitNode(PortraitType type);
    ~PortraitNode() override;

    /// Shows another player's avatar.
    void reloadImage(std::uint32_t playerId, std::uint32_t avatar);
    /// Asks the server for the photo of the signed-in social-network user, and shows that.
    void requestProfilePhoto();
    std::uint32_t playerId() const { return playerId_; }

    void setRingColor(Color color) { ringColor_ = color; }
    Color ringColor() const { return ringColor_; }
    void setRenderBackground(bool render) { renderBackground_ = render; }
    bool isRenderBackground() const { return renderBackground_; }

    void setSize(Size size) override;
    void update(float dt) override;

private:
    enum class Pending { Nothing, Avatar, Download };
    static constexpr int kPhotoTries = 3;

    void onDisplayedColorChanged() override;
    bool photoCallback(const ServerMessage* reply);
    void loadImageCallback(Sprite* picture);
    void showAvatar();
    void showPicture(Sprite* picture);
    void setLoading(bool loading);
    void adjust();

    std::uint32_t playerId_ = 0;
    std::uint32_t avatar_ = 1;
    std::string url_;
    Pending pending_ = Pending::Avatar;
    bool loading_ = false;
    int photoTriesLeft_ = kPhotoTries;
    Color ringColor_;
    bool renderBackground_ = false;

    Ref<Sprite> picture_;
    Ref<Shapes> stencil_;
    Ref<StencilClip> clip_;
    Ref<Node> spinner_;
};

} // namespace simmer
