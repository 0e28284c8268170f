/*
 * Drives the connection on a desktop host against a web server on loopback, checking what is
 * posted, which error a failed request ends in, and how pictures are loaded. serve() must come
 * first: it starts the server and then the host, which is given its address. Answers are awaited
 * in deliverAnswers() after each request, so results can be checked in sequence.
 */
#include "engine/Http.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "host/desktop/DesktopHost.h"
#include "platform/GameCallbacks.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/SessionMessages.h"
#include "support/Folders.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <future>

namespace simmer::test {
namespace {

using Request = const httplib::Request&;
using Response = httplib::Response&;

/// The connection on the desktop's host, against a web server on loopback.
class OverHttp : public testing::Test {
protected:
    void serve(httplib::Server::Handler handler, int timeoutSeconds = 60)
    {
        web.emplace([&](httplib::Server& routes) { routes.Post("/api.php", handler).Get(".*", handler); });
        host.emplace(DesktopOptions{.dataFolder = folder.path(),
                                    .serverUrl = web->url("/api.php"),
                                    .timeoutSeconds = timeoutSeconds},
                     gameCallbacks());
    }

    static void deliverAnswers()
    {
        http::waitForAnswers();
        Stage::get().step(0);
    }

    /// The type of the error that a request ends in; 0 for none.
    int errorOf(const ServerMessage& request)
    {
        // Stays -1 if no answer is delivered, which tells a lost answer from the 0 of a success.
        // The callback refers to this local, so the answer has to arrive before the return.
        int error = -1;
        connection.sendMessage(request, [&](const ServerMessage* reply) {
            error = messageAs<ErrorMessage>(reply) ? messageAs<ErrorMessage>(reply)->getType() : 0;
            return true;
        });
        deliverAnswers();
        return error;
    }

    // Members are destroyed from the last to the first, so the host goes before the server it
    // talks to, and both before the folder.
    TempFolder folder;
    std::optional<LoopbackServer> web;
    std::optional<DesktopHost> host;
    ServerConnection& connection = ServerConnection::sharedConnection();
};

TEST_F(OverHttp, PostsTheRawEnvelopeAndIsToldOfARefusal)
{
    serve([](Request request, Response response) {
        MessageContainer envelope{DataBuffer(asBytes(request.body))};
        EXPECT_EQ(envelope.getStamp().platformCode, "desktop");
        EXPECT_EQ(envelope.getData().getData(), Bytes{CreateSessionMessage::kID});
        response.body = asText(MessageContainer().pack(ServerMessage(NewSessionMessage{7}).pack(), {1}).getData());
    });
    EXPECT_EQ(errorOf(CreateSessionMessage{}), 0);
    EXPECT_TRUE(connection.isSessionCreated());

    web.reset();
    EXPECT_EQ(errorOf(SyncTimeMessage{}), ErrorNoResponse);
}

TEST_F(OverHttp, GarbageIsAnInvalidReply)
{
    // Atomic because the handler runs on a server thread. Three requests use up the three answers;
    // a fourth would read past the array.
    std::atomic<int> turn = 0;
    serve([&](Request, Response response) {
        const std::pair<int, const char*> answers[] = {
            {200, "<html>Log in to use this network</html>"}, {200, ""}, {500, "API"}};
        std::tie(response.status, response.body) = answers[turn++];
    });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(errorOf(SyncTimeMessage{}), ErrorInvalidReply) << i;
}

TEST_F(OverHttp, SilenceEndsAsNoResponse)
{
    std::promise<void> over;
    // std::function needs a copyable handler, hence the shared future. The client gives up after
    // one second while the handler still waits.
    serve([waiting = over.get_future().share()](Request, Response) { waiting.wait(); }, 1);
    EXPECT_EQ(errorOf(SyncTimeMessage{}), ErrorNoResponse);
    // Lets the waiting handler return, so the server can be shut down with the fixture.
    over.set_value();
}

TEST_F(OverHttp, PicturesFollowRedirectsOnlyOnTheWebAndStopPastTheLimit)
{
    const Bytes png = Image{1, 1, Bytes(4, 255)}.encodePng();
    // A valid picture on disk, so a failed load of /local means the redirect was refused, not that
    // the file was unreadable.
    ASSERT_TRUE(writeFileSafely(folder / "private.png", png));
    constexpr std::size_t kPlenty = std::size_t{15} << 20;
    std::atomic<std::size_t> streamed = 0;
    serve([&](Request request, Response response) {
        if (request.path == "/moved")
            response.set_redirect("/picture");
        else if (request.path == "/local")
            response.set_redirect("file://" + (folder / "private.png").string());
        else if (request.path == "/picture")
            response.body = asText(png);
        else
            response.set_chunked_content_provider("image/png", [&](std::size_t, httplib::DataSink& sink) {
                const std::string block(1 << 16, 'x');
                // Sending ends when the client hangs up or after 240 blocks of 65,536 bytes, which
                // is 15 MiB.
                return sink.write(block.data(), block.size()) && (streamed += block.size()) < kPlenty;
            });
    });
    const auto loads = [&](const char* path) {
        std::optional<bool> loaded;
        connection.loadImage(web->url(path), [&](Sprite* picture) { loaded = picture != nullptr; });
        deliverAnswers();
        return loaded;
    };
    EXPECT_EQ(loads("/moved"), true);
    EXPECT_EQ(loads("/local"), false);
    EXPECT_EQ(loads("/endless"), false);
    // Stopping the server first makes the count final and ends a handler that refers to locals of
    // this test. Less than 15 MiB means the client broke off the download itself.
    web.reset();
    EXPECT_LT(streamed, kPlenty);
}

} // namespace
} // namespace simmer::test
