/*
 * Sends real requests to a small server on the same machine and checks the outcome and body of
 * each answer. fetch() turns the asynchronous call into a plain one: it sends, waits until the
 * answer is in, and then steps frames, since callbacks run only with a frame. The tests cover
 * bodies, redirects, the size limit, and which failures count as having no connection.
 */
#include "engine/Http.h"
#include "support/LoopbackServer.h"
#include "support/Screen.h"

#include <latch>

namespace simmer::test {
namespace {

using http::Outcome;

void addRoutes(httplib::Server& server)
{
    using httplib::Request, httplib::Response;
    server.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
    server.Get("/ten", [](const Request&, Response& out) { out.set_content("0123456789", "text/plain"); });
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/ten"); });
    server.Get("/local", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
}

http::Response fetch(http::Request request)
{
    std::vector<http::Response> answers;
    http::send(std::move(request), [&](http::Response answer) { answers.push_back(std::move(answer)); });
    http::waitForAnswers();
    // The answer has arrived by now but must not be delivered before a step, so code that uses it
    // can rely on being called during a frame.
    EXPECT_TRUE(answers.empty() && http::isBusy()) << "answers come with a frame";
    step(2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_FALSE(http::isBusy());
    return answers.at(0);
}

TEST(HttpTest, PostsAnyBytesAndFollowsRedirects)
{
    const LoopbackServer server(addRoutes);
    for (const Bytes& body : {Bytes{}, Bytes{1, 0, 255}, Bytes(2'000'000, 7)}) {
        const auto answer = fetch({server.url("/echo"), body});
        EXPECT_EQ(answer.outcome, Outcome::Ok);
        EXPECT_TRUE(answer.body == body);
    }
    // The limit includes its own value: ten bytes pass with 10 and fail with 9 in the next test.
    EXPECT_EQ(asText(fetch({.url = server.url("/moved"), .largestAnswer = 10}).body), "0123456789");
}

TEST(HttpTest, TellsNoConnectionFromOtherFailures)
{
    const LoopbackServer server(addRoutes);
    // The server in the last case is a temporary that is gone before the loop starts, so nothing
    // listens at its address any more. A redirect to a local file fails just like asking for one
    // directly.
    const std::pair<http::Request, Outcome> cases[] = {
        {{server.url("/missing")}, Outcome::Failed},
        {{.url = server.url("/ten"), .largestAnswer = 9}, Outcome::Failed},
        {{server.url("/local")}, Outcome::Failed},
        {{"file:///etc/passwd"}, Outcome::Failed},
        {{""}, Outcome::Failed},
        {{LoopbackServer(addRoutes).url("/ten")}, Outcome::NoConnection},
    };
    for (const auto& [request, outcome] : cases) {
        const auto answer = fetch(request);
        EXPECT_EQ(answer.outcome, outcome) << request.url;
        EXPECT_TRUE(answer.body.empty()) << request.url;
    }
}

TEST(HttpTest, GivesUpOnASilentServer)
{
    // Declared before the server so that it outlives the handler waiting on it.
    std::latch givenUp(1);
    const LoopbackServer server(
        [&](httplib::Server& routes) { routes.Get("/", [&](auto&, auto&) { givenUp.wait(); }); });
    EXPECT_EQ(fetch({.url = server.url("/"), .timeoutSeconds = 1}).outcome, Outcome::NoConnection);
    // This lets the handler return before the server is destroyed; otherwise it would wait on the
    // latch for good.
    givenUp.count_down();
}

} // namespace
} // namespace simmer::test
