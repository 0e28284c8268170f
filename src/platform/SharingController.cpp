/*
 * Forwards sharing requests to two host classes, by method name. The Facebook photo and the parts
 * of a post go to kFacebookSharing, everything else to kSharing. A photo travels as a file:
 * setPhotoImage() writes it where the host says, and the share calls name no path, so it has to
 * come before them. The class has no fields, so whatever is prepared stays with the host.
 */
#include "platform/SharingController.h"

#include "base/Lifetime.h"
#include "engine/Image.h"
#include "host/HostClass.h"

namespace simmer {

using hostClass::kFacebookSharing;
using hostClass::kSharing;

SharingController& SharingController::defaultController()
{
    return immortal<SharingController>();
}

void SharingController::setPhotoImage(const Image& image)
{
    // An empty path ends the call quietly, before anything is written; only a failed save goes on
    // to the removal and the log line.
    const auto path = kSharing.ask<std::string>("getTempFile");
    if (path.empty() || image.save(path))
        return;
    // Sharing nothing is better than sharing the photo before this one.
    removeFile(path);
    logLine("Unable to write the photo to '{}'", path);
}

void SharingController::shareOnFacebook()
{
    kFacebookSharing.call("ShareOnFacebookPhoto");
}

void SharingController::shareOnTwitter()
{
    kSharing.call("shareOnTwitter");
}

void SharingController::shareViaEmail()
{
    kSharing.call("shareViaEmail");
}

// The position is not passed on to the host.
void SharingController::shareOnInstagram(const Vec2&)
{
    kSharing.call("shareOnInstagram");
}

void SharingController::saveToGallery()
{
    kSharing.call("saveToGallery");
}

void SharingController::setMessage(const std::string& text)
{
    kFacebookSharing.call("setMessage", text);
}

void SharingController::setTitle(const std::string& title)
{
    kFacebookSharing.call("setTitle", title);
}

void SharingController::setLink(const std::string& link)
{
    kFacebookSharing.call("setLink", link);
}

void SharingController::setPictureLink(const std::string& link)
{
    kFacebookSharing.call("setPictureLink", link);
}

void SharingController::shareOnFacebookMessage(const std::string& text)
{
    // Replaces any text from an earlier setMessage(), since both go to the same host setting.
    setMessage(text);
    kFacebookSharing.call("ShareOnFacebookMessage");
}

void SharingController::tweetAbout()
{
    kSharing.call("tweetAbout");
}

void SharingController::followInstargram(const std::string& appLink, const std::string& webLink)
{
    kSharing.call("followInstagram", appLink, webLink);
}

void SharingController::inviteWithEmail(const std::string& text)
{
    kSharing.call("inviteWithEmail", text);
}

void SharingController::inviteWithSMS(const std::string& text)
{
    kSharing.call("inviteWithSMS", text);
}

} // namespace simmer
