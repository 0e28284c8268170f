/*
 * Drives DesktopHost the way the game does: a test sets options, starts the host, calls it through
 * bridges such as kPlatform or kFacebook, and compares the callbacks that Game writes down as
 * text. Answers arrive on a later frame, so nextAnswers waits for HTTP and steps the stage once
 * before collecting them. The clock is virtual and moves when a test advances it. Starting again
 * over the same data folder plays a restart of the program.
 */
#include "host/desktop/DesktopHost.h"

#include "base/Clock.h"
#include "engine/Http.h"
#include "engine/Stage.h"
#include "host/HostClass.h"
#include "host/HostText.h"
#include "host/desktop/CallLog.h"
#include "support/Folders.h"
#include "support/LogRecorder.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

namespace fs = std::filesystem;
using namespace hostClass;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// Notes what the host calls.
class Game : public HostCallbacks {
public:
    TextList heard;
    std::string serverUrl;

private:
    // Turns each argument into a HostValue, so that describe can print mixed types in one line,
    // with text in quotes: reply(0, "hello", 0).
    void note(const std::string& name, const auto&... values)
    {
        heard.push_back(name + "(" + describe(std::vector<HostValue>{HostValue(values)...}) + ")");
    }
    // Keeps no answer apart from an empty one: without bytes the note says "none", with zero bytes
    // it says "".
    static std::string text(std::optional<ByteView> bytes) { return bytes ? std::string(asText(*bytes)) : "none"; }

    std::string getServerURL() override { return serverUrl; }
    void enableGameUpdate() override { note("enable"); }
    void disableGameUpdate() override { note("disable"); }
    void sendResponse(std::optional<ByteView> reply, int status, int id) override
    {
        // The id is noted first although the callback takes it last, so the lines compare alike
        // for all kinds of answer.
        note("reply", id, text(reply), status);
    }
    void sendLoadResponse(std::optional<ByteView> picture, int id) override { note("picture", id, text(picture)); }
    void onLoginGooglePlay() override { note("signedIn"); }
    void onLogoutGooglePlay() override { note("signedOut"); }
    void executeBooleanCallback(int id, bool ok) override { note("boolean", id, ok); }
    void executeStringCallback(int id, const std::string& value) override { note("string", id, value); }
    // The lists are left out of the note, so these tests see whether the request succeeded but not
    // whom it returned.
    void executeGetFriendsCallback(bool ok, const TextList&, const TextList&, int id) override
    {
        note("friends", id, ok);
    }
    void executeGetFriendsDetailsCallback(bool ok, const TextList&, const TextList&, int id) override
    {
        note("details", id, ok);
    }
    void executeRequestRecipients(bool ok, const TextList&, int id) override { note("recipients", id, ok); }
    void executeGetRequestsCallback(const TextList&, const TextList&, const TextList&, const TextList&) override
    {
        note("requests");
    }
    void reportTweetAbout() override { note("tweet"); }
    void onInterstitialClosed() override { note("adClosed"); }
};

Bytes bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string textOf(const fs::path& file)
{
    // An unreadable file reads as empty text, so a comparison fails with a message rather than an
    // exception.
    return std::string(asText(readFile(file).value_or(Bytes())));
}

class Desktop : public testing::Test {
protected:
    // This moment is 2023-11-14 22:13:20 UTC. The photo names and the stamps in host.log rely on
    // it.
    Desktop() { deviceClock::setVirtual(1'700'000'000); }

    // emplace destroys a running host before it builds the next, so two never share the data
    // folder.
    void start() { host.emplace(options, game); }

    /// What the next frame brings. Nothing may have come before it.
    TextList nextAnswers()
    {
        // An answer given inside the host call itself would already be in heard, so this catches
        // those that come too early.
        EXPECT_THAT(game.heard, IsEmpty());
        http::waitForAnswers();
        // A step of no length is still a frame, so answers arrive without any game time passing.
        Stage::get().step(0);
        return std::exchange(game.heard, {});
    }

    // The order matters: options takes its path from folder and its link handler writes to opened.
    // Members are destroyed in reverse, so the host goes first, while all that it was given still
    // exists.
    TempFolder folder;
    LogRecorder log;
    Game game;
    TextList opened;
    DesktopOptions options{.dataFolder = folder / "data", .openLink = [this](auto& url) { opened.push_back(url); }};
    std::optional<DesktopHost> host;
};

TEST_F(Desktop, ItsFoldersArePrivateApartAndAbsolute)
{
    // The relative "data" below is resolved against this folder, and the host must still report
    // full paths.
    fs::current_path(folder.path());
    options.dataFolder = "data";
    start();
    const fs::path temporary = kPlatform.ask<std::string>("tempFolder");
    EXPECT_EQ(temporary, fs::canonical("data/cache"));
    EXPECT_EQ(host->filesFolder(), fs::canonical("data/files"));
    // The owner may do everything and others nothing, so the comparison fails if a group or other
    // bit is set.
    for (const fs::path& made : {folder / "data", temporary, host->filesFolder()})
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    EXPECT_EQ(kPlatform.ask<int>("unixTime"), 1'700'000'000);
    EXPECT_EQ(kPlatform.ask<std::string>("getPlatformCode"), "desktop");

    // No folder can be made below a plain file. The host must start all the same and report its
    // folders as empty text.
    ASSERT_TRUE(writeFileSafely("file", {}));
    options.dataFolder = "file/data";
    start();
    EXPECT_EQ(kPlatform.ask<std::string>("tempFolder"), "");
    EXPECT_EQ(host->filesFolder(), "");

    setenv("HOME", "/home/cook", 1);
    // The XDG rules say to ignore a relative path here, so the default below HOME applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(DesktopHost::defaultDataFolder(), "/home/cook/.local/share/simmerstreet");
    setenv("XDG_DATA_HOME", "/games", 1);
    EXPECT_EQ(DesktopHost::defaultDataFolder(), "/games/simmerstreet");
}

TEST_F(Desktop, EmojiGoAndLettersStay)
{
    start();
    // Joiners and variation selectors go together with the emoji they connect, and a keycap leaves
    // its plain digit. The joiner after the Malayalam letters is part of the spelling and stays.
    // An emoji cut off after two bytes becomes a single U+FFFD.
    const std::pair<std::string, std::string> cases[] = {{"Café 東京 №1", "Café 東京 №1"},
                                                         {"a🍕b☕⭐🇫🇷", "ab"},
                                                         {"a👩🏽\u200D🍳❤\uFE0F\u200D🔥1\uFE0F\u20E3", "a1"},
                                                         {"\u0D28\u0D4D\u200D", "\u0D28\u0D4D\u200D"},
                                                         {"a\xF0\x9F", "a\uFFFD"}};
    for (const auto& [text, filtered] : cases)
        EXPECT_EQ(kPlatform.ask<std::string>("filterEmoji", text), filtered);
}

TEST_F(Desktop, OnlyWebAndMailLinksOpen)
{
    start();
    // The scheme counts in either case, and characters that mean something to a shell must reach
    // openLink unchanged.
    const TextList good = {"https://example.com/?a=$(b);c", "HTTP://example.com", "mailto:help@example.com"};
    const TextList bad = {"file:///etc/passwd", "fb://profile/1", "--help", " http://a", "http://",
                          "http://a\nb",        "http://a\0b"s,   ""};
    for (const TextList* links : {&good, &bad}) {
        for (const std::string& link : *links) {
            EXPECT_EQ(kPlatform.ask<bool>("canOpenURL", link), links == &good) << link;
            // Bad links are sent as well, so openURL has to refuse them itself and not rely on
            // canOpenURL having been asked.
            kPlatform.call("openURL", link);
        }
    }
    EXPECT_EQ(std::exchange(opened, {}), good);

    // Of the two links the app one comes first, but the desktop opens the web one.
    kSharing.call("followInstagram", "app://user"s, good[0]);
    kPlatform.call("rate");
    kRatePopup.call("doRate");
    EXPECT_THAT(opened, ElementsAre(good[0], testing::StartsWith("http"), testing::StartsWith("http")));
}

TEST_F(Desktop, PhotosGoToThePicturesFolderWithoutReplacingAny)
{
    // Photo names carry local time. Fixing the zone makes them the same on every machine, and
    // tzset makes the C library take up the change.
    setenv("TZ", "UTC", 1);
    tzset();
    setenv("HOME", folder.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    // XDG desktops keep the user's picture folder in this file. The host has to replace $HOME,
    // skip the comment and keep the space in the name.
    ASSERT_TRUE(
        writeFileSafely(folder / "user-dirs.dirs", asBytes("# folders\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n")));
    start();
    // No photo has been written yet, so nothing is saved and the folder is not even made.
    kSharing.call("saveToGallery");
    EXPECT_FALSE(fs::exists(folder / "Meine Bilder"));

    // The clock stands still, so both photos would get the same name. The second must step aside
    // to "(2)".
    for (const char* photo : {"first", "second"}) {
        ASSERT_TRUE(writeFileSafely(kSharing.ask<std::string>("getTempFile"), asBytes(photo)));
        kSharing.call("saveToGallery");
    }
    EXPECT_EQ(textOf(folder / "Meine Bilder/Simmer Street 2023-11-14 22.13.20.png"), "first");
    EXPECT_EQ(textOf(folder / "Meine Bilder/Simmer Street 2023-11-14 22.13.20 (2).png"), "second");
}

TEST_F(Desktop, UnservedCallsAreNotAvailableAndGoIntoABoundedLog)
{
    start();
    EXPECT_EQ(kInterstitials.tryAsk<bool>("isInterstitialReady"), false);
    kCrashlytics.call("forceCrash");
    kNotifications.call("scheduleNotification", "Two\nlines"s, "Play Now!"s, 60);
    // A line holds the time, the class and method, and the arguments. The line break inside the
    // text is written as \n, so one call stays on one line.
    EXPECT_EQ(textOf(folder / "data/host.log"),
              "1700000000 FANWrapper.isInterstitialReady()\n"
              "1700000000 CrashlyticsWrapper.forceCrash()\n"
              "1700000000 NotificationsManager.scheduleNotification(\"Two\\nlines\", \"Play Now!\", 60)\n");

    // This text alone is as long as the whole log may be, so its entry cannot go in uncut. The
    // many short ones after it then push the log past its limit.
    kCrashlytics.call("log", std::string(CallLog::kLargestSize, 'x'));
    for (int i = 0; i < 1000; ++i)
        kCrashlytics.call("log", std::string(400, 'x'));
    // file_size throws when a file is missing, so this also requires that older lines have moved
    // to host.old.log.
    for (const char* name : {"data/host.log", "data/host.old.log"})
        EXPECT_LE(fs::file_size(folder / name), CallLog::kLargestSize);
    EXPECT_THAT(nextAnswers(), IsEmpty());
}

TEST_F(Desktop, WithoutAUserEverySocialRequestFailsOnALaterFrame)
{
    start();
    kActivity.call("loginGooglePlay");
    kFacebook.call("Login", 0);
    kFacebook.call("GetCurrentUserName", 1);
    kFacebook.call("GetFriends", 2);
    kFacebook.call("GetUsersInfo", TextList{"a"}, 3);
    kFacebook.call("MakeFriendsRequest", "a"s, "b"s, 2, 4);
    kFacebook.call("GetUserProfilePictureAsync", 5, "a"s);
    kFacebook.call("GetRequests");
    // Answers keep the order of the calls and carry their ids. A name or picture that cannot be
    // had is empty text, and GetRequests has no id to give back.
    EXPECT_THAT(nextAnswers(),
                ElementsAre("signedOut()", "boolean(0, false)", R"(string(1, ""))", "friends(2, false)",
                            "details(3, false)", "recipients(4, false)", R"(string(5, ""))", "requests()"));
    EXPECT_THAT(nextAnswers(), IsEmpty());
    EXPECT_FALSE(kFacebook.ask<bool>("isLoggedIn"));
}

TEST_F(Desktop, TheGivenUserSignsInAndStaysSoUntilSigningOut)
{
    // Restarts the host on the same data folder with another user in the options, and returns who
    // is signed in then.
    const auto userAfterRestartAs = [&](const std::string& user) {
        options.socialUser = user;
        start();
        return kFacebook.ask<std::string>("GetUserID");
    };
    // Naming a user in the options does not sign them in; that takes a Login.
    EXPECT_EQ(userAfterRestartAs("ann"), "");
    kActivity.call("loginGooglePlay");
    kActivity.call("logoutGooglePlay");
    // This sign-in stands apart from the Google Play one, which has just been ended, and still
    // succeeds.
    kFacebook.call("Login", 0);
    kFacebook.call("GetCurrentUserName", 1);
    kFacebook.call("GetFriends", 2);
    EXPECT_THAT(nextAnswers(), ElementsAre("signedIn()", "signedOut()", "boolean(0, true)", R"(string(1, "ann"))",
                                           "friends(2, true)"));

    // The stored sign-in belongs to a name. Starting as bo finds nobody signed in, and does not
    // wipe what is kept for ann.
    EXPECT_EQ(userAfterRestartAs("bo"), "");
    EXPECT_EQ(userAfterRestartAs("ann"), "ann");
    kFacebook.call("Logout");
    EXPECT_EQ(userAfterRestartAs("ann"), "");
}

TEST_F(Desktop, TheServerInsideTheProcessAnswersOnceEvenWhenSilent)
{
    // A request's first byte picks its reply: 0 gets text, 1 no connection and 2 silence. The loop
    // below uses the same number as the id.
    std::vector<LocalReply> replies = {bytes("hello"), NoConnection{}, Silence{}};
    options.localServer = [&](ByteView request) { return replies.at(request[0]); };
    options.localPictures = [](const std::string& url) { return bytes(url); };
    start();
    for (std::uint8_t i = 0; i < replies.size(); ++i)
        kHttpRequest.call("Send", Bytes{i}, int{i});
    kHttpRequest.call("Load", "stove.png"s, 0);
    // One request is still waiting in silence, but those to the server inside the process do not
    // count as network traffic.
    EXPECT_FALSE(host->isNetworkBusy());
    EXPECT_THAT(nextAnswers(),
                ElementsAre(R"(reply(0, "hello", 0))", R"(reply(1, "none", 2))", R"(picture(0, "stove.png"))"));

    // One second before the timeout the silent request is still open. At the timeout it ends with
    // status 2, just like a missing connection, and it ends once.
    deviceClock::advance(options.timeoutSeconds - 1);
    EXPECT_THAT(nextAnswers(), IsEmpty());
    deviceClock::advance(1);
    EXPECT_THAT(nextAnswers(), ElementsAre(R"(reply(2, "none", 2))"));
    EXPECT_THAT(nextAnswers(), IsEmpty());

    // The host goes while an answer is due. That answer must be dropped, not delivered by the next
    // frame.
    kHttpRequest.call("Send", Bytes{0}, 3);
    host.reset();
    EXPECT_THAT(nextAnswers(), IsEmpty());
}

TEST_F(Desktop, OverHttpAnErrorDiffersFromNoConnection)
{
    // Held in an optional so that the test can shut the server down halfway through.
    std::optional<LoopbackServer> server([](httplib::Server& routes) {
        routes.Post("/api.php",
                    [](auto& request, auto& response) { response.set_content("re: " + request.body, "text/plain"); });
        routes.Get("/stove.png", [](auto&, auto& response) { response.set_content("stove", "image/png"); });
    });
    // The server has no route for this path. It answers with an error, so the status is 1:
    // reached, but without a usable reply.
    game.serverUrl = server->url("/elsewhere");
    start();
    kHttpRequest.call("Send", bytes("hi"), 0);
    EXPECT_THAT(nextAnswers(), ElementsAre(R"(reply(0, "none", 1))"));

    options.serverUrl = server->url("/api.php");
    // If this server were asked, its silence would leave request 1 without an answer. The reply
    // below shows that the address in the options goes first, before the game's own address too.
    options.localServer = [](ByteView) { return Silence{}; };
    start();
    kHttpRequest.call("Send", bytes("hi"), 1);
    kHttpRequest.call("Load", server->url("/stove.png"), 0);
    kHttpRequest.call("Load", server->url("/missing.png"), 1);
    // Unlike the server inside the process, real requests keep the network busy until their
    // answers have been delivered.
    EXPECT_TRUE(host->isNetworkBusy());
    // The requests run side by side and may finish in any order, so only the set of answers is
    // compared.
    EXPECT_THAT(nextAnswers(),
                UnorderedElementsAre(R"(reply(1, "re: hi", 0))", R"(picture(0, "stove"))", R"(picture(1, "none"))"));
    EXPECT_FALSE(host->isNetworkBusy());

    // With the server gone the connection itself fails, which gives status 2 where an error page
    // gave 1.
    server.reset();
    kHttpRequest.call("Send", bytes("hi"), 2);
    EXPECT_THAT(nextAnswers(), ElementsAre(R"(reply(2, "none", 2))"));
}

} // namespace
} // namespace simmer::test
