/*
 * Shares good news through the platform's SharingController, and picks a Next or a Share button by
 * whether the user is under 13.
 */
#include "screens/Sharing.h"

#include "base/BuildSettings.h"
#include "model/Utility.h"
#include "platform/SharingController.h"

#include <fmt/format.h>

namespace simmer {

void shareGoodNews(const std::string& text)
{
    SharingController& sharing = SharingController::defaultController();
    // Link and picture are set on the shared controller first, since the posting call passes only
    // the text.
    sharing.setLink(build::kWebLink);
    sharing.setPictureLink(fmt::format("https://{}/newlevel.png", build::kServerHost));
    sharing.shareOnFacebookMessage(text);
}

Ref<Button> addNextOrShareButton(Node* parent, Vec2 position, Callback next, Callback share, Click shareClick)
{
    // Here the share callback and its click are dropped.
    if (Utility::IsUserUnder13())
        return addButton(parent, "Interface/LevelupScreen/LevelupScreenNextButton.png", position, std::move(next));
    return addButton(parent, "Interface/LevelupScreen/LevelupScreenShareButton.png", position, std::move(share),
                     shareClick);
}

} // namespace simmer
