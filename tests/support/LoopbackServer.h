#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

namespace simmer::test {

/// A web server on a free loopback port, for as long as it lives. Link PkgConfig::HTTPLIB.
class LoopbackServer {
public:
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes)
    {
        addRoutes(server_);
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // stop() is lost on a server that has not begun to listen.
        while (port_ > 0 && !server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace simmer::test
