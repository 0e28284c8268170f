/*
 * Shows the list of gem offers and answers their taps. offers() works the rows out afresh from the
 * settings, and updateItems() replaces the whole list with them, so the rows hold no state of
 * their own. After a change to a setting that offers() reads, updateItems() has to run:
 * payForVisit() and the achievement callback see to that, and show() catches up with whatever was
 * done since the view was built. A tap either pays and opens a page, or leads to a login dialog,
 * an invitation or a tweet.
 */
#include "screens/restaurant/shop/FreeGemsView.h"

#include "base/BuildSettings.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "engine/widgets/ScrollView.h"
#include "model/Player.h"
#include "model/catalogue/GameParametersDB.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "platform/SharingController.h"
#include "screens/account/FacebookLoginView.h"
#include "screens/account/GameCenterLoginView.h"
#include "screens/restaurant/shop/FreeGemsViewItem.h"

namespace simmer {
namespace {

constexpr Vec2 kBackButtonPosition{26, 287};
constexpr Rect kList{28, 13, 410, 256};
// Rows are 62 high, which leaves 12 between them. Seven rows take 518, about twice the height of
// the list, so it has to scroll.
constexpr float kRowStride = 74;

// This and kTweetGems are only shown on the rows. Nothing here pays them, so a change would alter
// the label and not the payment, whereas kVisitGems is both shown and paid.
constexpr int kLoginGems = 10;
constexpr int kVisitGems = 5;
constexpr int kTweetGems = 2;
constexpr std::int64_t kSecondsBetweenTweets = 28800;

constexpr char kFacebookIcon[] = "Interface/FreeGems/FreeGemsFacebook.png";

int unlessDone(const char* doneKey, int gems)
{
    // A reward of 0 is how a row learns that its task is done.
    return Settings::get().getBool(doneKey) ? 0 : gems;
}

int tweetReward()
{
    // Read as unsigned, a stored time past 2^31 seconds stays positive, and the 64-bit difference
    // can go negative instead of wrapping. A tweet 3 hours ago gives 10800, less than 28800, and
    // so 0 gems; from 8 hours on the 2 gems are back. A clock set to before the last tweet also
    // gives 0.
    const auto lastTweet = static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kLastTweet));
    return std::int64_t{Platform::unixTime()} - lastTweet < kSecondsBetweenTweets ? 0 : kTweetGems;
}

void openPage(const std::string& appLink, const std::string& webLink)
{
    // The web page is the fallback when nothing on the device opens the app link.
    Platform::openURL(Platform::canOpenURL(appLink) ? appLink : webLink);
}

} // namespace

Ref<FreeGemsView> FreeGemsView::create()
{
    return make<FreeGemsView>();
}

FreeGemsView::FreeGemsView()
    : TitledView("Free Gems"), list_(addVerticalList(background(), kList.size(), kList.center()))
{
    addButton(
        background(), block("BackButton"), kBackButtonPosition, [this] { backButtonPressed(); }, Click::AfterAction);
    addScrollBar(list_, 0);
    updateItems();
    // updateItems() restores the position that the list had before, so going to the top is a step
    // of its own, and comes after the rows are in.
    list_->scrollToTop();
    AchievementsHelper::sharedInstance().registerListener(this);
}

void FreeGemsView::show(Node* parent, FlyoutDirection direction, int flags)
{
    TitledView::show(parent, direction, flags);
    // Fading in would bring the faint rows of what is done to full strength.
    updateItems();
    list_->scrollToTop();
}

std::vector<FreeGemsView::FreeGemsItemData> FreeGemsView::offers()
{
    using namespace settingsKey;
    // The invitation has no done key and stays open however many friends join. Only a parameter of
    // 0 would show its row as done. The wording turns plural from 2 gems on.
    const int perFriend = GameParametersDB::sharedDB().getIntParameter("GEMS_PER_INVITED_FRIEND_FROM_FACEBOOK", 1);
    return {
        {"Interface/FreeGems/freegem_gpgs_icon.png",
         Platform::isiOS() ? "Login with Game Center" : "Login with Google Play", unlessDone(kSignedinGC, kLoginGems),
         [this] { gcItemPressed(); }},
        {kFacebookIcon, "Login with Facebook", unlessDone(kSignedinFB, kLoginGems), [this] { loginItemPressed(); }},
        {"Interface/FreeGems/FreeGemsInstagram.png", "Follow Brightpan on Instagram",
         unlessDone(kFollowedInstagram, kVisitGems), [this] { instagramItemPressed(); }},
        {kFacebookIcon,
         fmt::format("Invite friends on Facebook.\n({} gem{} for each friend)", perFriend, perFriend < 2 ? "" : "s"),
         perFriend, [this] { inviteItemPressed(); }},
        {kFacebookIcon, "Like Simmer Street on Facebook", unlessDone(kLikeApp, kVisitGems),
         [this] { likeAppItemPressed(); }},
        {"Interface/FreeGems/FreeGemsTwitter.png", "Tweet picture from Simmer Street.", tweetReward(),
         [this] { tweetItemPressed(); }},
        {kFacebookIcon, "Like Brightpan on Facebook", unlessDone(kLikeBrightpan, kVisitGems),
         [this] { likeItemPressed(); }},
    };
}

void FreeGemsView::updateItems()
{
    std::vector<Ref<Node>> rows;
    for (const auto& offer : offers()) {
        const auto row = FreeGemsViewItem::create(offer.icon, offer.reward, offer.text);
        row->setCallback(offer.onTap);
        rows.emplace_back(row);
    }
    // The list stays where the player left it, so that a second tap finds the same offer, now done.
    const Vec2 position = list_->contentPosition();
    // The old rows are dropped only after the position has been read, since refilling the list may
    // move it.
    list_->removeAllChildren();
    stackRows(list_, rows, kRowStride);
    list_->setContentPosition(position);
}

void FreeGemsView::onAchievementProgressUpdated(const AchievementItem& item)
{
    // Logged for any achievement, though only the tweet one affects a row.
    printLine("Last tweet id: {}", item.getIdentifier());
    if (item.getIdentifier() == kTweetAchievement)
        updateItems();
}

void FreeGemsView::gcItemPressed()
{
    push(GameCenterLoginView::create());
}

void FreeGemsView::loginItemPressed()
{
    push(FacebookLoginView::create());
}

void FreeGemsView::instagramItemPressed()
{
    // The gems and the done mark are in place before another app comes to the front. The page
    // opens even when payForVisit() pays nothing.
    payForVisit(settingsKey::kFollowedInstagram);
    SharingController::defaultController().followInstargram(
        fmt::format("instagram://user?username={}", build::kPublisherAccount), build::kPublisherPhotosLink);
}

void FreeGemsView::inviteItemPressed()
{
    invitation_.start();
}

void FreeGemsView::likeAppItemPressed()
{
    payForVisit(settingsKey::kLikeApp);
    openPage(fmt::format("fb://profile/{}", build::kGamePageID), build::kGamePageLink);
}

void FreeGemsView::tweetItemPressed()
{
    // Nothing is paid or marked here; the row changes when progress on the tweet achievement is
    // reported.
    SharingController::defaultController().tweetAbout();
}

void FreeGemsView::likeItemPressed()
{
    payForVisit(settingsKey::kLikeBrightpan);
    openPage(fmt::format("fb://profile/{}", build::kPublisherPageID), build::kPublisherPageLink);
}

void FreeGemsView::followItemPressed()
{
    payForVisit(settingsKey::kFollow);
    openPage(fmt::format("twitter://user?screen_name={}", build::kPublisherAccount), build::kPublisherPostsLink);
}

void FreeGemsView::payForVisit(const char* doneKey)
{
    Player* player = Player::getCurrentPlayer();
    // Without a player the key stays unset, so the offer remains open for later. A key that is
    // already set keeps the same task from paying twice.
    if (!player || Settings::get().getBool(doneKey))
        return;
    player->addGems(kVisitGems, true);
    // Has to precede updateItems(), because offers() reads the key; otherwise the row would come
    // back as still open.
    Settings::get().setBool(doneKey, true);
    updateItems();
}

} // namespace simmer
