// Everything that libsimmerstreet.so exports: its entry hook and the native methods of the host's classes.

#include "base/Lifetime.h"
#include "host/jni/JavaValues.h"
#include "host/jni/JniHost.h"
#include "platform/GameCallbacks.h"
#include "programs/library/CreateApplication.h"

using namespace simmer;

extern "C" {

// The virtual machine calls this while it loads the library, before a native method below can be
// used. The host is set up first, so that code run by createApplication() already finds it in the
// immortal optional, which is empty until then. The returned number is the JNI version the library
// needs; a virtual machine that does not know it refuses to load the library.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*)
{
    immortal<std::optional<JniHost>>().emplace(machine);
    createApplication();
    return JNI_VERSION_1_6;
}

// Java finds these functions by their symbol, built from package, class and method name, so
// renaming any of them on one side alone makes the first call fail with UnsatisfiedLinkError. The
// symbol does not encode the parameters: a list that differs from the Java declaration still links
// and then reads wrong arguments. The jclass parameter marks a static method.
JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_Platform_enableGameUpdate(JNIEnv*, jclass)
{
    gameCallbacks().enableGameUpdate();
}

JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_Platform_disableGameUpdate(JNIEnv*, jclass)
{
    gameCallbacks().disableGameUpdate();
}

JNIEXPORT jbyteArray JNICALL Java_com_brightpan_simmerstreet_Platform_getServerURL(JNIEnv* env, jclass)
{
    // The address leaves as a byte array, not as a jstring, so the Java side has to turn the bytes
    // into text itself.
    return java::newBytes(env, asBytes(gameCallbacks().getServerURL()));
}

JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_HTTPRequest_sendResponse(JNIEnv* env, jclass, jbyteArray reply,
                                                                                jint status, jint requestId)
{
    gameCallbacks().sendResponse(java::toBytes(env, reply), status, requestId);
}

// Messages and pictures are numbered separately, both from 0, so id 0 can be awaited in both
// tables at once. A picture must therefore be answered here and not through sendResponse().
JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_HTTPRequest_sendLoadResponse(JNIEnv* env, jclass,
                                                                                    jbyteArray picture, jint requestId)
{
    gameCallbacks().sendLoadResponse(java::toBytes(env, picture), requestId);
}

JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_GameActivity_onLoginGooglePlay(JNIEnv*, jclass)
{
    gameCallbacks().onLoginGooglePlay();
}

JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_GameActivity_onLogoutGooglePlay(JNIEnv*, jclass)
{
    gameCallbacks().onLogoutGooglePlay();
}

JNIEXPORT void JNICALL Java_com_brightpan_simmerstreet_SharingController_reportTweetAbout(JNIEnv*, jclass)
{
    gameCallbacks().reportTweetAbout();
}

JNIEXPORT void JNICALL Java_com_gladecraft_tools_FANWrapper_onInterstitialClosed(JNIEnv*, jclass)
{
    gameCallbacks().onInterstitialClosed();
}

JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeBooleanCallback(JNIEnv*, jclass,
                                                                                        jint callbackId, jboolean ok)
{
    // A jboolean is an unsigned byte. Comparing it with JNI_FALSE makes a true bool of every value
    // but 0.
    gameCallbacks().executeBooleanCallback(callbackId, ok != JNI_FALSE);
}

JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeStringCallback(JNIEnv* env, jclass,
                                                                                       jint callbackId, jstring text)
{
    gameCallbacks().executeStringCallback(callbackId, java::toText(env, text));
}

JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeGetFriendsCallback(
    JNIEnv* env, jclass, jboolean ok, jobjectArray userIds, jobjectArray names, jint callbackId)
{
    gameCallbacks().executeGetFriendsCallback(ok != JNI_FALSE, java::toTexts(env, userIds), java::toTexts(env, names),
                                              callbackId);
}

// Takes the same parameters as executeGetFriendsCallback(), so the compiler would not notice if
// the two calls were swapped.
JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeGetFriendsDetailsCallback(
    JNIEnv* env, jclass, jboolean ok, jobjectArray userIds, jobjectArray names, jint callbackId)
{
    gameCallbacks().executeGetFriendsDetailsCallback(ok != JNI_FALSE, java::toTexts(env, userIds),
                                                     java::toTexts(env, names), callbackId);
}

JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeRequestRecipients(JNIEnv* env, jclass,
                                                                                          jboolean ok,
                                                                                          jobjectArray userIds,
                                                                                          jint callbackId)
{
    gameCallbacks().executeRequestRecipients(ok != JNI_FALSE, java::toTexts(env, userIds), callbackId);
}

// Carries neither a success flag nor a callback id. All four arrays have the same type, so only
// their order tells them apart.
JNIEXPORT void JNICALL Java_com_gladecraft_tools_FacebookManager_executeGetRequestsCallback(
    JNIEnv* env, jclass, jobjectArray requestIds, jobjectArray senderIds, jobjectArray details, jobjectArray keys)
{
    gameCallbacks().executeGetRequestsCallback(java::toTexts(env, requestIds), java::toTexts(env, senderIds),
                                               java::toTexts(env, details), java::toTexts(env, keys));
}

} // extern "C"
