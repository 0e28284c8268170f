#pragma once

#include "platform/AchievementsHelper.h"
#include "screens/social/invite/SocialInvitation.h"
#include "ui/BaseView.h"

namespace simmer {

/// Small tasks outside the restaurant that earn gems. Likes and follows are paid here, on the tap; sign-ins by their
/// login dialogs, a tweet by the heads-up display, and an invitation when the friend joins.
class FreeGemsView : public TitledView, public AchievementsHelper::AchievementsListener {
public:
    struct FreeGemsItemData {
        std::string icon;
        std::string text;
        /// 0 when the task is done.
        int reward;
        Callback onTap;
    };

    static Ref<FreeGemsView> create();
    FreeGemsView();

    void show(Node* parent, FlyoutDirection direction = FlyoutCenter, int flags = ShowAnimated) override;

    /// Rebuilds the rows from the settings.
    void updateItems();
    void onAchievementProgressUpdated(const AchievementItem& item) override;

    void gcItemPressed();
    void loginItemPressed();
    void instagramItemPressed();
    void inviteItemPressed();
    void likeAppItemPressed();
    void tweetItemPressed();
    void likeItemPressed();
    /// For an eighth offer, which the list has no room for.
    void followItemPressed();

private:
    std::vector<FreeGemsItemData> offers();
    void payForVisit(const char* doneKey);
    void backButtonPressed() { hide(); }

    Ref<ScrollView> list_;
    SocialInvitation invitation_{this};
};

} // namespace simmer
