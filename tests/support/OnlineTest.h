#pragma once

#include "host/HostCallbacks.h"
#include "protocol/HTTPRequest.h"
#include "protocol/ServerConnectionManager.h"
#include "support/GameTest.h"
#include "ui/widgets/ProcessingView.h"

namespace simmer::test {

/// Plays the server for a screen: its requests wait in the recording host until the test answers them, oldest first.
///
///     EXPECT_EQ(server.answer<UseGiftMessage>(UseGiftResultMessage{…}).entryID, 7u);
class ScriptedServer {
public:
    explicit ScriptedServer(RecordingHost& host) : host_(host)
    {
        ServerConnection::sharedConnection().setSessionID(kSession);
    }

    /// Answers the oldest waiting request of this type and returns it; the test fails when there is none.
    template <Message Request>
    Request answer(const ServerMessage& reply)
    {
        MessageContainer envelope;
        envelope.setSessionID(kSession);
        return respond<Request>(envelope.pack(reply.pack()).takeData(), httpStatus::kOk);
    }

    /// Lets that many tries fail as on a broken connection.
    template <Message Request>
    void fail(int tries = 1)
    {
        for (int i = 0; i < tries; ++i)
            respond<Request>(std::nullopt, httpStatus::kNoConnection);
    }

    /// How many requests wait for an answer.
    std::size_t waiting() { return unanswered().size(); }

    /// The waiting requests of one type, oldest first.
    template <Message Request>
    std::vector<Request> waiting()
    {
        std::vector<Request> requests;
        for (const auto& [id, message] : unanswered())
            if (const auto* request = messageAs<Request>(message))
                requests.push_back(*request);
        return requests;
    }

    /// Lets every try of the queued requests time out.
    static void keepSilent()
    {
        startQueued();
        for (int i = 0; i < ServerConnectionManager::kUsualTries; ++i)
            ServerConnectionManager::sharedManager().Update(ServerConnectionManager::kTimeoutSeconds);
        wait(kFadeSeconds);
    }

private:
    static constexpr std::uint32_t kSession = 77;
    /// Long enough for the overlay to go.
    static constexpr float kFadeSeconds = 0.4f;

    static void startQueued()
    {
        for (std::size_t i = 0; i < ServerConnectionManager::kMostInFlight; ++i)
            ServerConnectionManager::sharedManager().Update(0);
    }

    std::map<int, ServerMessage> unanswered()
    {
        startQueued();
        std::map<int, ServerMessage> requests;
        for (const auto& call : host_.callsTo("HTTPRequest.Send")) {
            MessageContainer envelope{DataBuffer(call.argument<Bytes>(0))};
            if (const int id = call.argument<int>(1); !answered_.contains(id))
                requests.emplace(id, ServerMessage::parseRequest(envelope.getData()).value());
        }
        return requests;
    }

    template <Message Request>
    Request respond(const std::optional<Bytes>& bytes, int status)
    {
        for (const auto& [id, message] : unanswered()) {
            if (const auto* request = messageAs<Request>(message)) {
                answered_.insert(id);
                HTTPRequest::sendResponse(bytes, status, id);
                wait(kFadeSeconds);
                return *request;
            }
        }
        ADD_FAILURE() << "no request of type " << int{Request::kID} << " is waiting";
        return {};
    }

    RecordingHost& host_;
    std::set<int> answered_;
};

/// For screens that talk to the server.
class OnlineTest : public GameTest {
public:
    /// Whether the processing overlay is up.
    static bool isCovered() { return !shownNodes<ProcessingView>().empty(); }

    ScriptedServer server{host};
};

} // namespace simmer::test
