// These run inside a Java machine, one to a process, started by java/Harness.java.

#include "base/BuildSettings.h"
#include "host/HostClass.h"
#include "host/jni/JavaValues.h"
#include "platform/AchievementsHelper.h"
#include "platform/EveryBridge.h"
#include "platform/FANWrapper.h"
#include "platform/FacebookManager.h"
#include "platform/GameCenter.h"
#include "platform/Platform.h"
#include "programs/library/CreateApplication.h"
#include "protocol/HTTPRequest.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>
#include <jvmti.h>

namespace simmer {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr HostClass kHarness{"harness/Harness"};

// Set by runTest before the tests start. A JNIEnv belongs to one thread, so it may be used only on
// the thread that called runTest.
JNIEnv* env = nullptr;
// Raised by createApplication below, to show that loading the library asks for one application.
int applicationsCreated = 0;

std::string takeCalls()
{
    return kHarness.ask<std::string>("takeCalls");
}

/// Asks the machine itself, because a leaked reference has no other effect until the table is full.
int countLocalReferences()
{
    JavaVM* machine = nullptr;
    env->GetJavaVM(&machine);
    jvmtiEnv* tools = nullptr;
    machine->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    // FollowReferences refuses to work without this capability, so it has to be added first.
    const jvmtiCapabilities capabilities{.can_tag_objects = 1};
    tools->AddCapabilities(&capabilities);

    jvmtiHeapCallbacks callbacks{};
    // A C function pointer is needed here, so the lambda captures nothing and gets the counter
    // through the last argument.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) {
        // The machine's own threads have local references too, but none inside a Java method.
        *static_cast<int*>(count) += kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.method;
        // Zero means not to go on into the object. The roots are reported anyway, and local
        // references are among them.
        return 0;
    };
    int count = 0;
    // With no starting object the walk begins at the roots of the heap.
    tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    return count;
}

class Jni : public testing::Test {
    void TearDown() override
    {
        // Runs after each test body: a bridge that forgot to free a local reference makes the
        // count differ from the one taken before.
        EXPECT_EQ(countLocalReferences(), references_);
        // Proves that the counter works, since one that saw nothing would pass the check above.
        // Java frees this reference when runTest returns.
        env->NewStringUTF("leaked on purpose");
        EXPECT_EQ(countLocalReferences(), references_ + 1);
    }

    // Filled in while the fixture is built, so before the test body makes any reference.
    int references_ = countLocalReferences();
};

TEST_F(Jni, EveryBridgeReachesItsJavaMethod)
{
    EXPECT_EQ(applicationsCreated, 1);
    test::expectEveryBridgeReachesTheHost(takeCalls);
}

TEST_F(Jni, ValuesCrossUnharmed)
{
    // Returns the UTF-16 units that Java received, in hex. The emoji must arrive as the pair d83d
    // de00, and the zero byte must not end the text.
    const auto units = [](const std::string& text) { return kHarness.ask<std::string>("unitsOf", text); };
    EXPECT_EQ(units("é😀\0z"s), "e9 d83d de00 0 7a");
    // The literal is split because "\xffb" would read b as another hex digit. A stray byte becomes
    // one fffd, and so does a character cut off after two bytes.
    EXPECT_EQ(units("a\xff"
                    "b\xe2\x82"),
              "61 fffd 62 fffd");
    EXPECT_EQ(Platform::filterEmoji("é😀\0z"s), "é😀\0z"s);
    EXPECT_EQ(Platform::filterEmoji(""), "");
    // Half of a surrogate pair has no UTF-8 form and turns into U+FFFD, while the whole pair
    // between them stays an emoji.
    EXPECT_EQ(kHarness.ask<std::string>("loneSurrogates"), "a\uFFFD😀\uFFFD");
    EXPECT_EQ(kHarness.tryAsk<std::string>("nothing"), "");
    // Java's bytes are signed, so 255 arrives as -1.
    EXPECT_EQ(kHarness.ask<std::string>("bytesOf", Bytes{0, 127, 255}), "[0, 127, -1]");
    // Making each element creates a local reference. With 5000 of them the conversion has to free
    // them as it goes, or TearDown will count them.
    EXPECT_EQ(kHarness.ask<int>("lengthOf", TextList(5000, "id")), 5000);

    jobjectArray many = java::newStrings(env, TextList(5000, "id"));
    EXPECT_EQ(java::toTexts(env, many), TextList(5000, "id"));
    // The array is a local reference that the caller owns, so it has to be released before
    // TearDown counts.
    env->DeleteLocalRef(many);
}

TEST_F(Jni, WhatIsMissingOrThrowsGivesTheDefault)
{
    test::LogRecorder log;
    EXPECT_FALSE(HostClass{"com/example/Nobody"}.call("anything"));
    EXPECT_EQ(hostClass::kPlatform.ask<int>("noSuchMethod"), 0);
    // JNI looks methods up by name and signature, so openURL without arguments and with an int
    // result does not exist.
    EXPECT_FALSE(hostClass::kPlatform.has<int>("openURL"));
    EXPECT_THAT(log.take(),
                ElementsAre("SimmerStreet: Failed to find static method id of com.example.Nobody.anything()",
                            testing::EndsWith("simmerstreet.Platform.noSuchMethod()"),
                            testing::EndsWith("simmerstreet.Platform.openURL()")));

    // A pending Java exception would spoil the JNI calls that follow. It has to be cleared, which
    // the screen width read next confirms.
    EXPECT_EQ(kHarness.tryAsk<std::string>("fail"), "");
    EXPECT_EQ(Platform::screenWidth(), 2048);
}

TEST_F(Jni, PlainCallbacksComeBack)
{
    // Has Java call the native method of that name, so the path from Java into the game is tested
    // as well as the way out.
    const auto callBack = [](const std::string& name) { kHarness.call("callBack", name); };
    callBack("disableGameUpdate");
    EXPECT_FALSE(Platform::isGameUpdateEnabled());
    callBack("enableGameUpdate");
    EXPECT_TRUE(Platform::isGameUpdateEnabled());
    callBack("onLoginGooglePlay");
    EXPECT_TRUE(GameCenter::isLoggedIn());
    callBack("onLogoutGooglePlay");
    EXPECT_FALSE(GameCenter::isLoggedIn());
    callBack("reportTweetAbout");
    EXPECT_EQ(AchievementsHelper::sharedInstance().progressForAchievement(kTweetAchievement), -1);
    callBack("onInterstitialClosed");
    // Closing an ad asks for the next one at once.
    EXPECT_EQ(takeCalls(), R"(FANWrapper.loadInterstitial(""))");
    EXPECT_EQ(kHarness.ask<std::string>("serverUrl"), "http://"s + build::kServerHost + ":80/api.php");
}

TEST_F(Jni, AnswersReachThoseWhoAsked)
{
    TextList heard;
    // Takes any arguments and notes them as a tuple, so one lambda serves callbacks of different
    // shapes.
    const auto hear = [&](const auto&... values) { heard.push_back(testing::PrintToString(std::tuple(values...))); };
    HTTPRequest::Send({1}, [&](ByteView reply, int status) { hear(1, std::string(asText(reply)), status); });
    HTTPRequest::Send({2}, [&](ByteView reply, int status) { hear(2, reply.empty(), status); });
    HTTPRequest::Load("url", [&](ByteView picture) { hear(std::string(asText(picture))); });
    kHarness.call("answerHttpRequests");
    // The second request is answered before the first, so replies have to find their callback by
    // id and not by order. The failed one comes with no bytes and status 2.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("(2, true, 2)", R"((1, "ok", 0))", R"(("png"))"));

    auto& social = FacebookManager::getInstance();
    social.Login(hear);
    social.GetCurrentUserName([&](const std::string& name) { heard.push_back(name); });
    social.GetFriends(FacebookManager::UserIdsCallback(hear));
    social.GetUsersInfo({"4"}, [&](bool ok, const auto& users) { hear(ok, users.at(0).userId, users.at(0).name); });
    social.InviteFriends("", "", hear);
    kHarness.call("answerSocialRequests");
    // The refused invitation still hands over its ids, so success and list must be passed on
    // separately.
    EXPECT_THAT(heard, ElementsAre("(true)", "Zoë", R"((true, { "1", "2" }))", R"((true, "4", "Dan"))",
                                   R"((false, { "5", "6" }))"));
    EXPECT_THAT(social.getGameRequests(),
                ElementsAre(FacebookManager::GameRequestRecord{"request", "sender", "detail", "key"}));
}

} // namespace

// Stands in for the game's own start, so that loading the library for these tests counts the call
// and runs no game.
void createApplication()
{
    ++applicationsCreated;
}

// Java finds this function by its name, which spells out package, class and method. Renaming any
// of them on one side breaks the link.
extern "C" JNIEXPORT jboolean JNICALL Java_harness_Harness_runTest(JNIEnv* javaEnv, jclass, jstring name)
{
    env = javaEnv;
    GTEST_FLAG_SET(filter, "Jni." + java::toText(env, name));
    testing::InitGoogleMock();
    // With a filter that matches nothing, RUN_ALL_TESTS also returns 0. Asking for exactly one
    // success makes a misspelt test name fail.
    return RUN_ALL_TESTS() == 0 && testing::UnitTest::GetInstance()->successful_test_count() == 1;
}

} // namespace simmer
