#include "server/HttpFront.h"

#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>
#include <thread>

namespace simmer::server {
namespace {

constexpr char kApiPath[] = "/api.php";
constexpr std::size_t kLargestPicture = std::size_t{1} << 20;

// An open connection holds a thread, and holds up the stop, so an idle one is closed soon.
constexpr std::size_t kThreads = 64;
constexpr int kIdleSeconds = 1;
constexpr std::size_t kRequestsPerConnection = 1000;

enum Status { kBadRequest = 400, kNotFound = 404, kTooLarge = 413 };

void sendBytes(httplib::Response& response, ByteView bytes, const char* type)
{
    response.set_content(asText(bytes).data(), bytes.size(), type);
}

// The body is counted as it arrives: a chunked or compressed one tells its size no sooner.
void serveRequest(const HttpFront::Handler& handler, const httplib::Request& request, httplib::Response& response,
                  const httplib::ContentReader& readBody)
{
    std::string body;
    bool tooLarge = false;
    const bool whole = !request.is_multipart_form_data() && readBody([&](const char* bytes, std::size_t size) {
        tooLarge = body.size() + size > GameServer::kLargestRequest;
        if (!tooLarge)
            body.append(bytes, size);
        return !tooLarge;
    });
    if (whole)
        sendBytes(response, handler(asBytes(body)), "application/octet-stream");
    else
        response.status = tooLarge || response.status == kTooLarge ? kTooLarge : kBadRequest;
}

void servePicture(const std::filesystem::path& folder, const std::string& name, httplib::Response& response)
{
    const bool allowed = !folder.empty() && isPlainFileName(name) && name.ends_with(".png");
    if (const auto file = allowed ? readFile(folder / name, kLargestPicture) : std::nullopt)
        sendBytes(response, *file, "image/png");
    else
        response.status = kNotFound;
}

// Before the library reads a body of any size for a request that nothing will answer, or copies a picture once for
// each of the thousands of ranges that fit into a header.
httplib::Server::HandlerResponse refuseStrays(const httplib::Request& request, httplib::Response& response)
{
    constexpr std::size_t kLongestPath = 300;
    const bool served = request.method == "POST" ? request.path == kApiPath
                                                 : request.method == "GET" && request.path.size() <= kLongestPath;
    if (served && request.ranges.empty())
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = served ? kBadRequest : kNotFound;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

struct HttpFront::State {
    bool bind()
    {
        // In place of the library's options, under which a second server would quietly share the port.
        http.set_socket_options([this](socket_t created) {
            const int on = 1;
            setsockopt(created, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
            socket = created;
        });
        if (port == 0)
            port = http.bind_to_any_port(host);
        else if (!http.bind_to_port(host, port))
            return false;
        // The library lets only five connections wait, and the sixth player would have to knock again.
        return port > 0 && ::listen(socket, SOMAXCONN) == 0;
    }

    void start()
    {
        thread = std::thread([this] {
            http.listen_after_bind();
            ended = true;
        });
        // A stop that came sooner would be missed.
        while (!http.is_running() && !ended)
            std::this_thread::yield();
    }

    std::string host;
    int port = 0;
    socket_t socket = INVALID_SOCKET;
    httplib::Server http;
    std::thread thread;
    std::atomic<bool> ended = false;
};

std::unique_ptr<HttpFront> HttpFront::listen(const std::string& host, int port, Handler handler,
                                             std::filesystem::path picturesFolder)
{
    auto state = std::make_unique<State>();
    state->host = host;
    state->port = port;

    httplib::Server& http = state->http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_timeout(kIdleSeconds);
    http.set_keep_alive_max_count(kRequestsPerConnection);
    http.set_payload_max_length(GameServer::kLargestRequest);
    http.set_pre_routing_handler(refuseStrays);
    http.Post(kApiPath, httplib::Server::HandlerWithContentReader(std::bind_front(serveRequest, std::move(handler))));
    http.Get("/pictures/(.+)", [folder = std::move(picturesFolder)](const auto& request, auto& response) {
        servePicture(folder, request.matches[1], response);
    });

    if (!state->bind())
        return nullptr;
    state->start();
    return std::unique_ptr<HttpFront>(new HttpFront(std::move(state)));
}

HttpFront::HttpFront(std::unique_ptr<State> state) : state_(std::move(state)) {}

HttpFront::~HttpFront()
{
    state_->http.stop();
    state_->thread.join();
}

int HttpFront::port() const
{
    return state_->port;
}

std::string HttpFront::address() const
{
    const std::string& host = state_->host;
    const bool isIPv6 = host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIPv6 ? "[" + host + "]" : host, port(), kApiPath);
}

} // namespace simmer::server
