// Stand-ins for the host classes of the studio's tools package. Each method writes its call down and gives a fixed result.
package com.gladecraft.tools;

import static harness.Harness.note;

final class NotificationsManager {
    static void clearNotification() { note("clearNotification"); }
    static void scheduleNotification(String text, String action, int delay) {
        note("scheduleNotification", text, action, delay);
    }
}

final class FacebookManager {
    static boolean isLoggedIn() { note("isLoggedIn"); return true; }
    static String GetUserID() { note("GetUserID"); return "me"; }
    static void ActivateApp() { note("ActivateApp"); }
    static void Logout() { note("Logout"); }
    static void Login(int id) { note("Login", id); }
    static void GetFriends(int id) { note("GetFriends", id); }
    static void GetCurrentUserName(int id) { note("GetCurrentUserName", id); }
    static void GetUsersInfo(String[] users, int id) { note("GetUsersInfo", users, id); }
    static void MakeFriendsRequest(String title, String text, int filter, int id) {
        note("MakeFriendsRequest", title, text, filter, id);
    }
    static void GetUserProfilePictureAsync(int id, String user) { note("GetUserProfilePictureAsync", id, user); }
    static void GetRequests() { note("GetRequests"); }
    static boolean hasWritePermission() { note("hasWritePermission"); return true; }
    static void AskFriendsForLife(String a, String b, String c) { note("AskFriendsForLife", a, b, c); }
    static void AcceptRequest(String sender, String request, String a, String b, String c) {
        note("AcceptRequest", sender, request, a, b, c);
    }
    static void DeleteRequest(String request) { note("DeleteRequest", request); }

    static native void executeBooleanCallback(int id, boolean ok);
    static native void executeStringCallback(int id, String text);
    static native void executeGetFriendsCallback(boolean ok, String[] ids, String[] names, int id);
    static native void executeGetFriendsDetailsCallback(boolean ok, String[] ids, String[] names, int id);
    static native void executeRequestRecipients(boolean ok, String[] ids, int id);
    static native void executeGetRequestsCallback(String[] a, String[] b, String[] c, String[] d);
}

final class Connectivity {
    static boolean isConnectedToInternet() { note("isConnectedToInternet"); return false; }
}

final class FacebookSharing {
    static void ShareOnFacebookPhoto() { note("ShareOnFacebookPhoto"); }
    static void ShareOnFacebookMessage() { note("ShareOnFacebookMessage"); }
    static void setMessage(String text) { note("setMessage", text); }
    static void setTitle(String text) { note("setTitle", text); }
    static void setLink(String text) { note("setLink", text); }
    static void setPictureLink(String text) { note("setPictureLink", text); }
}

final class FirebaseWrapper {
    static void InitFirebase() { note("InitFirebase"); }
    static void EnableFirebase() { note("EnableFirebase"); }
    static void LogFirebaseEvent(String a) { note("LogFirebaseEvent", a); }
    static void LogFirebaseEvent(String a, String b, String c) { note("LogFirebaseEvent", a, b, c); }
    static void LogFirebaseEvent(String a, String b, String c, String d, String e) {
        note("LogFirebaseEvent", a, b, c, d, e);
    }
    static void LogFirebaseEvent(String a, String b, String c, String d, String e, String f, String g) {
        note("LogFirebaseEvent", a, b, c, d, e, f, g);
    }
    static void LogFirebaseLevelUp(int level) { note("LogFirebaseLevelUp", level); }
    static void LogFirebaseContentSelect(String a, String b) { note("LogFirebaseContentSelect", a, b); }
    static void LogFirebaseSpendCurrency(String a, String b, int n) { note("LogFirebaseSpendCurrency", a, b, n); }
}

final class FANWrapper {
    static void loadInterstitial(String placement) { note("loadInterstitial", placement); }
    static void showInterstitial() { note("showInterstitial"); }
    static boolean isInterstitialReady() { note("isInterstitialReady"); return true; }

    static native void onInterstitialClosed();
}

final class CrashlyticsWrapper {
    static void log(String text) { note("log", text); }
    static void setBool(String key, boolean value) { note("setBool", key, value); }
    static void setInt(String key, int value) { note("setInt", key, value); }
    static void setFloat(String key, float value) { note("setFloat", key, value); }
    static void setUserID(String id) { note("setUserID", id); }
    static void forceCrash() { note("forceCrash"); }
}

final class LocalStorage {
    static String getString(String key) { note("getString", key); return "old"; }
    static int getInteger(String key) { note("getInteger", key); return -7; }
    static boolean getBoolean(String key) { note("getBoolean", key); return true; }
    static float getFloat(String key) { note("getFloat", key); return 2.5f; }
    static void setString(String key, String value) { note("setString", key, value); }
    static void setInteger(String key, int value) { note("setInteger", key, value); }
    static void setBoolean(String key, boolean value) { note("setBoolean", key, value); }
    static void setFloat(String key, float value) { note("setFloat", key, value); }
}
