#include "engine/Http.h"
#include "support/Screen.h"

#include <httplib.h>

#include <future>
#include <thread>

namespace simmer::test {
namespace {

using http::Outcome;

class HttpTest : public testing::Test {
protected:
    HttpTest()
    {
        using httplib::Request, httplib::Response;
        server_.Post("/echo", [](const Request& in, Response& out) { out.set_content(in.body, "text/plain"); });
        server_.Get("/ten", [](const Request&, Response& out) { out.set_content("0123456789", "text/plain"); });
        server_.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/ten"); });
        server_.Get("/local", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        server_.Get("/silent", [over = over_.get_future().share()](const Request&, Response&) { over.wait(); });
        address = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~HttpTest() override { stopServer(); }

    void stopServer()
    {
        if (!thread_.joinable())
            return;
        over_.set_value();
        server_.stop();
        thread_.join();
    }

    static http::Response fetch(http::Request request)
    {
        std::vector<http::Response> answers;
        http::send(std::move(request), [&](http::Response answer) { answers.push_back(std::move(answer)); });
        http::waitForAnswers();
        EXPECT_TRUE(answers.empty() && http::isBusy()) << "answers come with a frame";
        step(2);
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_FALSE(http::isBusy());
        return answers.at(0);
    }

    std::string address;

private:
    httplib::Server server_;
    std::promise<void> over_;
    std::jthread thread_;
};

TEST_F(HttpTest, PostsAnyBytesAndFollowsRedirects)
{
    for (const Bytes& body : {Bytes{}, Bytes{1, 0, 255}, Bytes(2'000'000, 7)}) {
        const auto answer = fetch({address + "/echo", body});
        EXPECT_EQ(answer.outcome, Outcome::Ok);
        EXPECT_TRUE(answer.body == body);
    }
    EXPECT_EQ(asText(fetch({.url = address + "/moved", .largestAnswer = 10}).body), "0123456789");
}

TEST_F(HttpTest, TellsNoConnectionFromOtherFailures)
{
    const std::pair<http::Request, Outcome> cases[] = {
        {{address + "/missing"}, Outcome::Failed},
        {{.url = address + "/ten", .largestAnswer = 9}, Outcome::Failed},
        {{address + "/local"}, Outcome::Failed},
        {{"file:///etc/passwd"}, Outcome::Failed},
        {{""}, Outcome::Failed},
        {{.url = address + "/silent", .timeoutSeconds = 1}, Outcome::NoConnection},
    };
    for (const auto& [request, outcome] : cases) {
        const auto answer = fetch(request);
        EXPECT_EQ(answer.outcome, outcome) << request.url;
        EXPECT_TRUE(answer.body.empty()) << request.url;
    }
    stopServer();
    EXPECT_EQ(fetch({address + "/ten"}).outcome, Outcome::NoConnection);
}

} // namespace
} // namespace simmer::test
