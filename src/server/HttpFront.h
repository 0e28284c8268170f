#pragma once

#include "base/Files.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace simmer::server {

/// Serves `POST /api.php`, the raw envelope both ways, and `GET /pictures/NAME` on threads of its own.
class HttpFront {
public:
    /// Called on several threads at once.
    using Handler = std::function<Bytes(ByteView request)>;

    /// Null when the address cannot be had. Port 0 takes a free one.
    static std::unique_ptr<HttpFront> listen(const std::string& host, int port, Handler handler,
                                             std::filesystem::path picturesFolder);
    /// Finishes the requests that are under way.
    ~HttpFront();

    int port() const;
    /// What the game takes as its --server.
    std::string address() const;

private:
    struct State;
    explicit HttpFront(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace simmer::server
