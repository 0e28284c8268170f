/*
 * Walks through the platform operations family by family and checks the exact host calls that each
 * one makes, with method names, arguments and order. The caller supplies a function that returns
 * the calls recorded since it was last asked and empties the record. It must also have set the
 * host's answers beforehand, because several operations are checked for their result or go on only
 * after a positive answer. Within a family the order matters, since logins, initialisation and
 * callback numbers carry over from one operation to the next.
 */
#include "platform/EveryBridge.h"

#include "engine/Geometry.h"
#include "engine/Image.h"
#include "platform/AdWrapper.h"
#include "platform/Crashlytics.h"
#include "platform/FANWrapper.h"
#include "platform/FacebookManager.h"
#include "platform/FileManager.h"
#include "platform/FirebaseWrapper.h"
#include "platform/GameCenter.h"
#include "platform/LocalStorage.h"
#include "platform/Platform.h"
#include "platform/RatePopup.h"
#include "platform/SharingController.h"
#include "protocol/HTTPRequest.h"

#include <gtest/gtest.h>

// The operation runs as a statement of its own, so its calls are on record before they are taken.
// The macro relies on a takeCalls in the surrounding scope and expands to two statements, so it
// cannot be the body of an unbraced if.
#define REACHES(operation, calls)                                                                                      \
    operation;                                                                                                         \
    EXPECT_EQ(takeCalls(), calls)

namespace simmer::test {

namespace {

using TakeCalls = const std::function<std::string()>&;

// clang-format off
void device(TakeCalls takeCalls)
{
    // These three must leave nothing on record: the next check takes everything so far and expects
    // screenWidth() alone.
    EXPECT_EQ(Platform::unixTime(), 1'700'000'000u);
    EXPECT_EQ(Platform::getVersionString(), "1.0");
    EXPECT_EQ(Platform::getPlatformCode(), "test");
    REACHES(EXPECT_EQ(Platform::screenWidth(), 2048), "Platform.screenWidth()");
    REACHES(EXPECT_EQ(Platform::screenHeight(), 1536), "Platform.screenHeight()");
    REACHES(EXPECT_EQ(Platform::getFreeMemory(), 512), "Platform.getFreeMemory()");
    // The host answers "/cache"; the closing slash is added on the game's side.
    REACHES(EXPECT_EQ(Platform::tempFolder(), "/cache/"), "Platform.tempFolder()");
    REACHES(EXPECT_EQ(Platform::filterEmoji("a"), "a"), R"(Platform.filterEmoji("a"))");
    REACHES(EXPECT_TRUE(Platform::isAppInstalled("a")), R"(Platform.IsAppInstalled("a"))");
    REACHES(EXPECT_TRUE(Platform::canOpenURL("a")), R"(Platform.canOpenURL("a"))");
    REACHES(Platform::openURL("a"), R"(Platform.openURL("a"))");
    REACHES(Platform::rate(), "Platform.rate()");
    REACHES(Platform::showLoading(), "Platform.showLoading()");
    REACHES(Platform::hideLoading(), "Platform.hideLoading()");
    // The second call finds nothing left to hide and must not bother the host again. It needs the
    // show and hide before it.
    REACHES(Platform::hideLoading(), "");
    // A negative delay is passed on as it is, neither refused nor raised to zero.
    REACHES(Platform::scheduleNotification("a", "b", -3), R"(NotificationsManager.scheduleNotification("a", "b", -3))");
    REACHES(Platform::clearNotification(), "NotificationsManager.clearNotification()");
    // Binary arguments appear in the record by their size alone.
    REACHES(HTTPRequest::Send({1, 2, 3}, {}), "HTTPRequest.Send(<3 bytes>, 0)");
    REACHES(HTTPRequest::Load("a", {}), R"(HTTPRequest.Load("a", 0))");
    REACHES(RatePopupImplementation::doRate(), "RatePopupImplementation.doRate()");
    REACHES(RatePopupImplementation::show(), "RatePopupImplementation.show()");
}

// The getters return whatever the host answers, so the old values also show that no default from
// the game's side takes their place.
void storage(TakeCalls takeCalls)
{
    auto& store = LocalStorage::defaultStorage();
    REACHES(EXPECT_EQ(store.getString("k"), "old"), R"(LocalStorage.getString("k"))");
    REACHES(EXPECT_EQ(store.getInteger("k"), -7), R"(LocalStorage.getInteger("k"))");
    REACHES(EXPECT_TRUE(store.getBoolean("k")), R"(LocalStorage.getBoolean("k"))");
    REACHES(EXPECT_EQ(store.getFloat("k"), 2.5f), R"(LocalStorage.getFloat("k"))");
    REACHES(store.setString("k", "a"), R"(LocalStorage.setString("k", "a"))");
    REACHES(store.setInteger("k", 3), R"(LocalStorage.setInteger("k", 3))");
    REACHES(store.setBoolean("k", true), R"(LocalStorage.setBoolean("k", true))");
    REACHES(store.setFloat("k", 1.5f), R"(LocalStorage.setFloat("k", 1.5))");
    // One call asks for the number of documents, here 2, and then each name is fetched by its
    // index, 0 and 1.
    REACHES(EXPECT_EQ(FileManager::DocumentsDirectoryContent(), TextList(2, "file")),
            "FileManager.readDocumentsFolder(); FileManager.getDocumentsFile(0); FileManager.getDocumentsFile(1)");
}

void playServices(TakeCalls takeCalls)
{
    REACHES(GameCenter::login(), "GameActivity.loginGooglePlay()");
    // Before the login is confirmed both operations return false without a host call. As the first
    // gives false, || goes on to try the second too.
    REACHES(EXPECT_FALSE(GameCenter::showAchievements() || GameCenter::showScores()), "");
    // Plays the host's report of a successful login; login() alone does not open the two screens.
    GameCenter::onGameCenterLogin();
    REACHES(EXPECT_TRUE(GameCenter::showAchievements()), "GameActivity.showAchievements()");
    REACHES(EXPECT_TRUE(GameCenter::showScores()), "GameActivity.showLeaderboard()");
    REACHES(GameCenter::postAchievement("a", 40), R"(GameActivity.postAchievement("a", 40))");
    // The host takes the score first and the name second, the reverse of the game's order.
    REACHES(GameCenter::postScore("a", 7), R"(GameActivity.postScore(7, "a"))");
    REACHES(GameCenter::logout(), "GameActivity.logoutGooglePlay()");
}

// Callbacks cannot cross to the host, so a number stands in for each. The numbers run on from 0
// through this walk, and an empty callback uses one up as well; an operation with a callback
// inserted here would shift all the later ones.
void socialNetwork(TakeCalls takeCalls)
{
    auto& social = FacebookManager::getInstance();
    const FacebookManager::GameRequestRecord request{"r", "s", "detail", "key"};
    REACHES(EXPECT_TRUE(social.isLoggedIn()), "FacebookManager.isLoggedIn()");
    REACHES(EXPECT_EQ(social.GetUserID(), "me"), "FacebookManager.GetUserID()");
    REACHES(EXPECT_TRUE(social.hasWritePermission()), "FacebookManager.hasWritePermission()");
    REACHES(social.ActivateApp(), "FacebookManager.ActivateApp()");
    REACHES(social.Logout(), "FacebookManager.Logout()");
    REACHES(social.Login({}), "FacebookManager.Login(0)");
    REACHES(social.GetFriends([](bool) {}), "FacebookManager.GetFriends(1)");
    REACHES(social.GetCurrentUserName({}), "FacebookManager.GetCurrentUserName(2)");
    REACHES(social.GetUsersInfo({"a", "b"}, {}), R"(FacebookManager.GetUsersInfo(["a", "b"], 3))");
    // The 4 is the callback's number, following the 3 of GetUsersInfo(); the 2 before it is a
    // separate argument.
    REACHES(social.InviteFriends("a", "b", {}), R"(FacebookManager.MakeFriendsRequest("a", "b", 2, 4))");
    // Here the callback's number comes before the user and not last.
    REACHES(social.GetUserProfilePictureAsync("a", {}), R"(FacebookManager.GetUserProfilePictureAsync(5, "a"))");
    // The connection is asked about first. Without a positive answer no load of the picture
    // follows, so the question is the only call.
    REACHES(social.onUserProfileResponce("a", "url"), "Connectivity.isConnectedToInternet()");
    REACHES(social.GetRequests(), "FacebookManager.GetRequests()");
    // The callback given here gets no number: just the three texts reach the host.
    REACHES(social.AskForFriendsRequest("a", "b", "c", {}), R"(FacebookManager.AskFriendsForLife("a", "b", "c"))");
    // The record's second field is sent ahead of its first; its third and fourth are not sent at
    // all.
    REACHES(social.AcceptRequest(request, "a", "b", "c"), R"(FacebookManager.AcceptRequest("s", "r", "a", "b", "c"))");
    REACHES(social.DeleteRequest(request), R"(FacebookManager.DeleteRequest("r"))");
}

void sharing(TakeCalls takeCalls)
{
    auto& share = SharingController::defaultController();
    // Asking where to put the photo is the only host call; the picture itself is not passed as an
    // argument.
    REACHES(share.setPhotoImage({}), "SharingController.getTempFile()");
    REACHES(share.shareOnFacebook(), "FacebookSharing.ShareOnFacebookPhoto()");
    // Sharing with a group uses the same host method as ordinary sharing, so the host cannot tell
    // the two apart.
    REACHES(share.shareOnFacebookGroup(), "FacebookSharing.ShareOnFacebookPhoto()");
    // The message has to be set before sharing starts, because the sharing call itself carries no
    // text.
    REACHES(share.shareOnFacebookMessage("a"),
            R"(FacebookSharing.setMessage("a"); FacebookSharing.ShareOnFacebookMessage())");
    REACHES(share.setTitle("a"), R"(FacebookSharing.setTitle("a"))");
    REACHES(share.setLink("a"), R"(FacebookSharing.setLink("a"))");
    REACHES(share.setPictureLink("a"), R"(FacebookSharing.setPictureLink("a"))");
    REACHES(share.shareOnTwitter(), "SharingController.shareOnTwitter()");
    REACHES(share.shareViaEmail(), "SharingController.shareViaEmail()");
    REACHES(share.shareOnInstagram({}), "SharingController.shareOnInstagram()");
    REACHES(share.saveToGallery(), "SharingController.saveToGallery()");
    REACHES(share.tweetAbout(), "SharingController.tweetAbout()");
    // The host's method is spelled differently from the game's, and the host's spelling is the one
    // that must match.
    REACHES(share.followInstargram("a", "b"), R"(SharingController.followInstagram("a", "b"))");
    REACHES(share.inviteWithEmail("a"), R"(SharingController.inviteWithEmail("a"))");
    REACHES(share.inviteWithSMS("a"), R"(SharingController.inviteWithSMS("a"))");
}

void ads(TakeCalls takeCalls)
{
    REACHES(AdWrapper::ShowChartboost("Timed"), R"(AdWrapper.ShowChartboost("Timed"))");
    REACHES(AdWrapper::ShowMoreApps(), "AdWrapper.ShowMoreApps()");
    REACHES(AdWrapper::ShowBanner(), "AdWrapper.ShowBanner()");
    REACHES(AdWrapper::HideBanner(), "AdWrapper.HideBanner()");
    REACHES(EXPECT_EQ(AdWrapper::GetBannerHeight(), 50), "AdWrapper.GetBannerHeight()");
    REACHES(EXPECT_TRUE(AdWrapper::BannerIsOpened()), "AdWrapper.BannerIsOpened()");
    REACHES(AdWrapper::RequestAdMobInterstitial(false), "AdWrapper.RequestAdMobInterstitial(false)");
    REACHES(EXPECT_TRUE(AdWrapper::ShowAdMobInterstitial()), "AdWrapper.ShowAdMobInterstitial()");
    REACHES(FANWrapper::loadInterstitial("a"), R"(FANWrapper.loadInterstitial("a"))");
    REACHES(EXPECT_TRUE(FANWrapper::isInterstitialReady()), "FANWrapper.isInterstitialReady()");
    // Readiness is asked again right before showing, even though the check above has just asked.
    // The second call follows only because the host answers true.
    REACHES(FANWrapper::showInterstitial(), "FANWrapper.isInterstitialReady(); FANWrapper.showInterstitial()");
}

void reporting(TakeCalls takeCalls)
{
    // Has to come first: events are dropped as long as this call has not reached the host.
    REACHES(AdWrapper::InitFlurry(), "AdWrapper.InitFlurry()");
    REACHES(AdWrapper::LogEvent("a"), R"(AdWrapper.LogEvent("a"))");
    // The variants with parameters share one host method, LogEvent, and differ only in the number
    // of arguments.
    REACHES(AdWrapper::LogEventWithParameter("a", "b", "c"), R"(AdWrapper.LogEvent("a", "b", "c"))");
    REACHES(AdWrapper::LogEventWithTwoParameters("a", "b", "c", "d", "e"),
            R"(AdWrapper.LogEvent("a", "b", "c", "d", "e"))");

    using Events = FirebaseWrapper;
    REACHES(Events::InitFirebase(), "FirebaseWrapper.InitFirebase()");
    // Must precede the events below, which are discarded until it has succeeded.
    REACHES(Events::EnableFirebase(), "FirebaseWrapper.EnableFirebase()");
    REACHES(Events::LogFirebaseEvent("a"), R"(FirebaseWrapper.LogFirebaseEvent("a"))");
    REACHES(Events::LogFirebaseEvent("a", "b", "c"), R"(FirebaseWrapper.LogFirebaseEvent("a", "b", "c"))");
    REACHES(Events::LogFirebaseEvent("a", "b", "c", "d", "e"),
            R"(FirebaseWrapper.LogFirebaseEvent("a", "b", "c", "d", "e"))");
    // The longest form carries the event's name and three pairs, and like the shorter ones it goes
    // to the same host method.
    REACHES(Events::LogFirebaseEvent("a", "b", "c", "d", "e", "f", "g"),
            R"(FirebaseWrapper.LogFirebaseEvent("a", "b", "c", "d", "e", "f", "g"))");
    REACHES(Events::LogFirebaseLevelUp(3), "FirebaseWrapper.LogFirebaseLevelUp(3)");
    REACHES(Events::LogFirebaseContentSelect("a", "b"), R"(FirebaseWrapper.LogFirebaseContentSelect("a", "b"))");
    REACHES(Events::LogFirebaseSpendCurrency("a", "b", 3), R"(FirebaseWrapper.LogFirebaseSpendCurrency("a", "b", 3))");

    REACHES(Crashlytics::log("a"), R"(CrashlyticsWrapper.log("a"))");
    REACHES(Crashlytics::setBool("k", true), R"(CrashlyticsWrapper.setBool("k", true))");
    REACHES(Crashlytics::setInt("k", 3), R"(CrashlyticsWrapper.setInt("k", 3))");
    REACHES(Crashlytics::setFloat("k", 1.5f), R"(CrashlyticsWrapper.setFloat("k", 1.5))");
    REACHES(Crashlytics::setUserID("a"), R"(CrashlyticsWrapper.setUserID("a"))");
    // The host here merely records the call, so the walk carries on after it.
    REACHES(Crashlytics::forceCrash(), "CrashlyticsWrapper.forceCrash()");
}
// clang-format on

} // namespace

// Needs the answers listed in the calling test, and a takeCalls that empties the record each time;
// otherwise calls from one check would show up in the next.
void expectEveryBridgeReachesTheHost(TakeCalls takeCalls)
{
    // Naming the families in one list gives them all the same signature; a new family has to be
    // added here to be run.
    for (const auto walk : {device, storage, playServices, socialNetwork, sharing, ads, reporting})
        walk(takeCalls);
}

} // namespace simmer::test
