#pragma once

#include "protocol/HTTPRequest.h"
#include "protocol/ServerConnection.h"
#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <list>

namespace simmer::test {

/// Holds the game's requests until the test answers them, in any order. Managed requests only set out while somebody
/// updates the ServerConnectionManager.
class ScriptedServer {
public:
    explicit ScriptedServer(RecordingHost& host)
    {
        ServerConnection::sharedConnection().setSessionID(1);
        host.handle("HTTPRequest.Send", [this](HostArguments arguments) {
            MessageContainer envelope{DataBuffer(std::get<Bytes>(arguments[0]))};
            waiting_.push_back({ServerMessage::parseRequest(envelope.getData()).value(), std::get<int>(arguments[1])});
            return HostValue{};
        });
    }

    /// The unanswered requests of that type, oldest first.
    template <Message Request>
    std::vector<Request> waiting() const
    {
        std::vector<Request> found;
        for (const auto& [message, id] : waiting_)
            if (const auto* request = message.template as<Request>())
                found.push_back(*request);
        return found;
    }

    /// Answers the oldest request of that type; the test fails when there is none.
    template <Message Request>
    void answer(const ServerMessage& reply)
    {
        const auto entry = std::ranges::find(waiting_, Request::kID, [](auto& e) { return e.message.getMessageID(); });
        ASSERT_NE(entry, waiting_.end()) << "no request of type " << int{Request::kID};
        const int id = entry->id;
        waiting_.erase(entry);
        HTTPRequest::sendResponse(MessageContainer().pack(reply.pack()).getData(), 0, id);
    }

    template <Message Request>
    void fail()
    {
        answer<Request>(ErrorMessage{ErrorNoResponse, "No response"});
    }

    /// Leaves every request so far unanswered for good.
    void forget() { waiting_.clear(); }

private:
    struct Entry {
        ServerMessage message;
        int id;
    };

    std::list<Entry> waiting_;
};

} // namespace simmer::test
