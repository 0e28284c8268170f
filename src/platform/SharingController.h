#pragma once

#include <string>

namespace simmer {

struct Image;
struct Vec2;

/// Hands photos, posts and invitations to the host, which keeps what the set… calls prepared until it is replaced.
class SharingController {
public:
    static SharingController& defaultController();

    /// Prepares the photo that the six calls below share.
    void setPhotoImage(const Image& image);
    void shareOnFacebook();
    void shareOnFacebookGroup() { shareOnFacebook(); }
    void shareOnTwitter();
    void shareViaEmail();
    void shareOnInstagram(const Vec2& screenPosition);
    void saveToGallery();

    void setMessage(const std::string& text);
    void setTitle(const std::string& title);
    void setLink(const std::string& link);
    void setPictureLink(const std::string& link);
    void shareOnFacebookMessage(const std::string& text);

    /// Posts the game's promotional message; the host's report of it completes kTweetAchievement.
    void tweetAbout();
    void followInstargram(const std::string& appLink, const std::string& webLink);
    void inviteWithEmail(const std::string& text);
    void inviteWithSMS(const std::string& text);
};

} // namespace simmer
