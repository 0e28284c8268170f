/*
 * Shows a player's picture, loaded lazily: pending_ says what is still to be done, and update()
 * does it when a download slot is free. An avatar is shown directly, while a URL goes through
 * loadImage() and falls back on the avatar if that fails. Both ways end in showPicture(), which
 * replaces the spinner and refits the content. All portraits share the count of running downloads,
 * so setLoading() has to bracket each one.
 */
#include "ui/widgets/PortraitNode.h"

#include "platform/FacebookManager.h"
#include "protocol/ServerConnection.h"
#include "protocol/messages/PlayerMessages.h"
#include "ui/Builders.h"
#include "ui/widgets/ActivityIndicator.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr int kMostDownloads = 3;
constexpr int kCircleSegments = 32;

/// Over all portraits.
int instancesDownloading = 0;

} // namespace

Ref<PortraitNode> PortraitNode::create(std::uint32_t playerId, std::uint32_t avatar, PortraitType type)
{
    auto portrait = make<PortraitNode>(type);
    portrait->playerId_ = playerId;
    portrait->avatar_ = avatar;
    return portrait;
}

Ref<PortraitNode> PortraitNode::create(std::string url, PortraitType type)
{
    auto portrait = make<PortraitNode>(type);
    portrait->url_ = std::move(url);
    // avatar_ keeps its default of 1, which is the picture shown if the download fails.
    portrait->pending_ = Pending::Download;
    return portrait;
}

PortraitNode::PortraitNode(PortraitType type)
{
    Node::setAnchor(anchor::kCenter);
    if (type == PortraitCircle) {
        stencil_ = Shapes::create();
        clip_ = place(this, StencilClip::create(stencil_));
        clip_->setCascadeColor(true);
    }
    setCascadeColor(true);
    spinner_ = place(this, ActivityIndicator::create());
    scheduleUpdate();
}

PortraitNode::~PortraitNode()
{
    // Gives back the slot of a download still running, which would otherwise stay taken for all
    // other portraits.
    setLoading(false);
}

void PortraitNode::reloadImage(std::uint32_t playerId, std::uint32_t avatar)
{
    // A download for the previous player must not land on this one.
    dropPendingCallbacks();
    // The dropped callback can no longer release the slot, so it is released here.
    setLoading(false);
    playerId_ = playerId;
    avatar_ = avatar;
    photoTriesLeft_ = kPhotoTries;
    if (!spinner_)
        spinner_ = place(this, ActivityIndicator::create());
    if (picture_)
        std::exchange(picture_, nullptr)->removeFromParent();
    pending_ = Pending::Avatar;
    adjust();
}

void PortraitNode::requestProfilePhoto()
{
    // Counting down before sending makes three requests in all: the first leaves 2, and
    // photoCallback() repeats until 0 are left.
    --photoTriesLeft_;
    ServerConnection::sharedConnection().sendMessage(GetPhotoMessage{FacebookManager::getInstance().GetUserID()},
                                                     whileAlive(this, &PortraitNode::photoCallback));
}

bool PortraitNode::photoCallback(const ServerMessage* reply)
{
    const auto* photo = messageAs<PhotoMessage>(reply);
    if (!photo && photoTriesLeft_ > 0) {
        requestProfilePhoto();
        return false;
    }
    url_ = photo ? photo->getPhotoURL() : "";
    // No photo message after the last try and an empty URL both lead to the avatar.
    pending_ = url_.empty() ? Pending::Avatar : Pending::Download;
    return photo != nullptr;
}

void PortraitNode::update(float)
{
    // At the limit pending_ is left untouched, so the work is tried again on the next update.
    // Avatars wait here as well.
    if (pending_ == Pending::Nothing || instancesDownloading >= kMostDownloads)
        return;
    if (std::exchange(pending_, Pending::Nothing) == Pending::Avatar) {
        showAvatar();
        return;
    }
    setLoading(true);
    ServerConnection::sharedConnection().loadImage(url_, whileAlive(this, &PortraitNode::loadImageCallback));
}

void PortraitNode::loadImageCallback(Sprite* picture)
{
    setLoading(false);
    if (picture)
        showPicture(picture);
    else
        showAvatar();
}

void PortraitNode::showAvatar()
{
    // If the avatar cannot be created, the spinner or the earlier picture stays.
    if (const auto picture = Sprite::create(fmt::format("Avatars/AvatarPortrait{}.png", avatar_)))
        showPicture(picture);
}

void PortraitNode::showPicture(Sprite* picture)
{
    if (picture_)
        picture_->removeFromParent();
    if (spinner_)
        std::exchange(spinner_, nullptr)->removeFromParent();
    picture_ = picture;
    (clip_ ? static_cast<Node*>(clip_) : this)->addChild(picture_);
    adjust();
}

void PortraitNode::setLoading(bool loading)
{
    // Only a real change moves the shared count, so the destructor may call this after a finished
    // download without counting it twice.
    if (loading != std::exchange(loading_, loading))
        instancesDownloading += loading ? 1 : -1;
}

void PortraitNode::setSize(Size size)
{
    Node::setSize(size);
    adjust();
}

void PortraitNode::onDisplayedColorChanged()
{
    // A change of the displayed colour replaces whatever setRingColor() has set.
    ringColor_ = displayedColor();
}

void PortraitNode::adjust()
{
    if (spinner_)
        spinner_->setPosition(size().center());
    if (picture_) {
        picture_->setPosition(size().center());
        // The smaller ratio keeps the whole picture inside: 200 by 100 in a 100 by 100 node is
        // scaled by 0.5.
        picture_->setScale(std::min(width() / picture_->width(), height() / picture_->height()));
    }
    if (stencil_) {
        const float radius = width() / 2;
        stencil_->clear();
        stencil_->fillCircle({radius, radius}, radius, kCircleSegments, {kBlack});
    }
}

} // namespace simmer
