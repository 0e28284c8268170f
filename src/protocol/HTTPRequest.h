#pragma once

#include "base/Files.h"

#include <functional>
#include <optional>
#include <string>

namespace simmer {

/// The game's side of the host's HTTP class: hands a request over under a fresh id and routes the answer back. A
/// handler, with whatever it holds, is kept until then. When the host lacks the method it is never called.
class HTTPRequest {
public:
    /// An answer without bytes is empty. `status` is one of httpStatus.
    using ResponseHandler = std::function<void(ByteView reply, int status)>;
    using LoadHandler = std::function<void(ByteView picture)>;

    HTTPRequest() = delete;

    static void Send(const Bytes& envelope, ResponseHandler handler);
    static void Load(const std::string& url, LoadHandler handler);

    /// The host's answers. One for an id that is not awaited is ignored.
    static void sendResponse(std::optional<ByteView> reply, int status, int requestId);
    static void sendLoadResponse(std::optional<ByteView> picture, int requestId);
};

} // namespace simmer
