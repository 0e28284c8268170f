/*
 * Passes requests to the host and leads each answer back to its handler. Send() and Load() file
 * the handler under a new id in a table for their kind, and sendResponse() and sendLoadResponse()
 * take it out by that id.
 */
#include "protocol/HTTPRequest.h"

#include "base/Lifetime.h"
#include "host/HostClass.h"

#include <map>

namespace simmer {
namespace {

/// The requests of one kind that are with the host.
template <class Handler>
class PendingRequests {
public:
    template <class Payload>
    void start(std::string_view method, const Payload& payload, Handler handler)
    {
        if (!hostClass::kHttpRequest.has<Payload, int>(method))
            return;
        const int id = nextId_++;
        // Filed before the host is called, so that an answer arriving during the call already
        // finds its handler.
        handlers_.emplace(id, std::move(handler));
        hostClass::kHttpRequest.call(method, payload, id);
    }

    void answer(int id, auto... arguments)
    {
        // The entry leaves the map before its handler runs. The handler may therefore start
        // further requests, and a second answer with the same id does nothing.
        if (auto request = handlers_.extract(id))
            request.mapped()(arguments...);
    }

private:
    std::map<int, Handler> handlers_;
    int nextId_ = 0;
};

using PendingMessages = PendingRequests<HTTPRequest::ResponseHandler>;
using PendingPictures = PendingRequests<HTTPRequest::LoadHandler>;

} // namespace

void HTTPRequest::Send(const Bytes& envelope, ResponseHandler handler)
{
    immortal<PendingMessages>().start("Send", envelope, std::move(handler));
}

void HTTPRequest::Load(const std::string& url, LoadHandler handler)
{
    immortal<PendingPictures>().start("Load", url, std::move(handler));
}

void HTTPRequest::sendResponse(std::optional<ByteView> reply, int status, int requestId)
{
    immortal<PendingMessages>().answer(requestId, reply.value_or(ByteView()), status);
}

void HTTPRequest::sendLoadResponse(std::optional<ByteView> picture, int requestId)
{
    immortal<PendingPictures>().answer(requestId, picture.value_or(ByteView()));
}

} // namespace simmer
