// Stand-ins for the app's own host classes. Each method writes its call down and gives a fixed result.
package com.brightpan.simmerstreet;

import static harness.Harness.note;

final class Platform {
    static int unixTime() { return 1700000000; }
    static String getVersionString() { return "1.0"; }
    static String getPlatformCode() { return "test"; }
    static int screenWidth() { note("screenWidth"); return 2048; }
    static int screenHeight() { note("screenHeight"); return 1536; }
    static int getFreeMemory() { note("getFreeMemory"); return 512; }
    static String tempFolder() { note("tempFolder"); return "/cache"; }
    static String filterEmoji(String text) { note("filterEmoji", text); return text; }
    static boolean IsAppInstalled(String app) { note("IsAppInstalled", app); return true; }
    static boolean canOpenURL(String url) { note("canOpenURL", url); return true; }
    static void openURL(String url) { note("openURL", url); }
    static void rate() { note("rate"); }
    static void showLoading() { note("showLoading"); }
    static void hideLoading() { note("hideLoading"); }

    static native void enableGameUpdate();
    static native void disableGameUpdate();
    static native byte[] getServerURL();
}

final class HTTPRequest {
    static void Send(byte[] request, int id) { note("Send", request, id); }
    static void Load(String url, int id) { note("Load", url, id); }

    static native void sendResponse(byte[] reply, int status, int id);
    static native void sendLoadResponse(byte[] picture, int id);
}

final class GameActivity {
    static void loginGooglePlay() { note("loginGooglePlay"); }
    static void logoutGooglePlay() { note("logoutGooglePlay"); }
    static boolean showAchievements() { note("showAchievements"); return true; }
    static boolean showLeaderboard() { note("showLeaderboard"); return true; }
    static void postAchievement(String id, int percent) { note("postAchievement", id, percent); }
    static void postScore(int score, String id) { note("postScore", score, id); }

    static native void onLoginGooglePlay();
    static native void onLogoutGooglePlay();
}

final class SharingController {
    static String getTempFile() { note("getTempFile"); return ""; }
    static void shareOnTwitter() { note("shareOnTwitter"); }
    static void shareViaEmail() { note("shareViaEmail"); }
    static void shareOnInstagram() { note("shareOnInstagram"); }
    static void saveToGallery() { note("saveToGallery"); }
    static void tweetAbout() { note("tweetAbout"); }
    static void followInstagram(String app, String web) { note("followInstagram", app, web); }
    static void inviteWithEmail(String text) { note("inviteWithEmail", text); }
    static void inviteWithSMS(String text) { note("inviteWithSMS", text); }

    static native void reportTweetAbout();
}

final class AdWrapper {
    static void ShowChartboost(String location) { note("ShowChartboost", location); }
    static void ShowMoreApps() { note("ShowMoreApps"); }
    static void InitFlurry() { note("InitFlurry"); }
    static void LogEvent(String a) { note("LogEvent", a); }
    static void LogEvent(String a, String b, String c) { note("LogEvent", a, b, c); }
    static void LogEvent(String a, String b, String c, String d, String e) { note("LogEvent", a, b, c, d, e); }
    static void ShowBanner() { note("ShowBanner"); }
    static void HideBanner() { note("HideBanner"); }
    static int GetBannerHeight() { note("GetBannerHeight"); return 50; }
    static boolean BannerIsOpened() { note("BannerIsOpened"); return true; }
    static void RequestAdMobInterstitial(boolean flag) { note("RequestAdMobInterstitial", flag); }
    static boolean ShowAdMobInterstitial() { note("ShowAdMobInterstitial"); return true; }
}

final class RatePopupImplementation {
    static void doRate() { note("doRate"); }
    static void show() { note("show"); }
}

final class FileManager {
    static int readDocumentsFolder() { note("readDocumentsFolder"); return 2; }
    static String getDocumentsFile(int index) { note("getDocumentsFile", index); return "file"; }
}
