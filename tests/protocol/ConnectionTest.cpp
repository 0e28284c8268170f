/*
 * Checks the path of a request from message to host and back, first on the bare connection and
 * then through the queue above it. The recording host numbers the requests it gets from 0, and
 * tests answer by that number through `HTTPRequest::sendResponse`. The connection turns an answer
 * into a message for the reply function. The queue decides when requests start, repeats those that
 * are rejected or stay unanswered, and reports failure once the tries are used up.
 */
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "host/HostCallbacks.h"
#include "protocol/HTTPRequest.h"
#include "protocol/ServerConnectionManager.h"
#include "protocol/messages/PlayerMessages.h"
#include "protocol/messages/SessionMessages.h"
#include "support/LogRecorder.h"
#include "support/RecordingHost.h"
#include "support/Wire.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Session 0, the default, is accepted by the connection whatever session it has.
Bytes envelope(DataBuffer body, std::uint32_t session = 0)
{
    MessageContainer container;
    container.setSessionID(session);
    return container.pack(std::move(body)).takeData();
}

Bytes envelope(const ServerMessage& message, std::uint32_t session = 0)
{
    return envelope(message.pack(), session);
}

class Connection : public testing::Test {
protected:
    /// Notes what it gets as "type 112", "error 3: text" or "nothing".
    ReplyFunction noting(bool handled = true)
    {
        return [this, handled](const ServerMessage* reply) {
            if (const auto* error = messageAs<ErrorMessage>(reply))
                heard.push_back(fmt::format("error {}: {}", int{error->getType()}, error->getMessage()));
            else
                heard.push_back(reply ? fmt::format("type {}", reply->getMessageID()) : "nothing");
            // False rejects the answer, which makes the queue try again or give up.
            return handled;
        };
    }

    // Sends one request, answers it and returns what the reply function noted. Each answer is
    // given twice, and the repeat must go unheard.
    std::string exchange(std::optional<Bytes> reply, int status = httpStatus::kOk)
    {
        heard.clear();
        connection.sendMessage(SyncTimeMessage{}, noting());
        const int id = host.callsTo("HTTPRequest.Send").back().argument<int>(1);
        HTTPRequest::sendResponse(reply, status, id);
        HTTPRequest::sendResponse(reply, status, id);
        return heard.size() == 1 ? heard[0] : "not exactly one answer";
    }

    RecordingHost host;
    ServerConnection& connection = ServerConnection::sharedConnection();
    std::vector<std::string> heard;
};

TEST_F(Connection, SendsAStampedEnvelopeWithTheSessionUnlessOffline)
{
    // The highest bit is set, so a value that lost its sign bit on the way through storage or the
    // envelope would show up here.
    connection.setSessionID(0xF0000001);
    EXPECT_TRUE(ServerConnection().isSessionCreated()) << "kept for the next start";
    GlobalVariables::offlineMode = true;
    connection.sendMessage(GetPlayerMessage{4}, noting());
    EXPECT_THAT(host.calls(), IsEmpty());

    // The last argument sends in spite of offline mode. Player 4 above never reached the host, so
    // this is call 0.
    connection.sendMessage(GetPlayerMessage{5}, noting(), true);
    const auto call = host.calls().at(0);
    EXPECT_EQ(call.classPath, "com/brightpan/simmerstreet/HTTPRequest");
    EXPECT_EQ(call.signature, "([BI)V");
    MessageContainer sent{DataBuffer(call.argument<Bytes>(0))};
    EXPECT_EQ(sent.getSessionID(), 0xF0000001);
    EXPECT_EQ(sent.getStamp().platformCode, "test");
    EXPECT_EQ(sent.getStamp().versionText, "1.0");
    EXPECT_EQ(sent.getData().getData(), wire("04 #5"));
}

TEST_F(Connection, TurnsEveryAnswerIntoOneMessage)
{
    const std::string badEnvelope = "error 3: Wrong message format or checksum";
    const std::string badBuffer = "error 3: Invalid buffer received";
    // Before there is a session, a well-formed photo message is refused while the time message is
    // let through.
    EXPECT_EQ(exchange(envelope(PhotoMessage{})), badBuffer) << "no session yet";
    EXPECT_EQ(exchange(envelope(DeltaTimeMessage{})), "type 112");

    connection.setSessionID(5);
    EXPECT_EQ(exchange(envelope(PhotoMessage{}, 5)), "type 17");
    // An envelope may carry the current session or none; 9 belongs to another one and is refused.
    EXPECT_EQ(exchange(envelope(PhotoMessage{}, 0)), "type 17");
    EXPECT_EQ(exchange(envelope(PhotoMessage{}, 9)), badEnvelope);
    EXPECT_EQ(exchange(envelope(ErrorMessage{ErrorAnotherDevice, "x"}, 5)), "error 7: x");
    // The first is cut off after the marker, so the envelope fails. The second has a good envelope
    // around a message that ends after its first byte, which gives the other error.
    EXPECT_EQ(exchange(wire("<API>")), badEnvelope);
    EXPECT_EQ(exchange(envelope(DataBuffer(wire("14")))), badBuffer);
    EXPECT_EQ(exchange(std::nullopt, httpStatus::kFailed), badBuffer);
    EXPECT_EQ(exchange(std::nullopt, httpStatus::kNoConnection),
              "error 8: No responce, possible unavailable internet connection.");
}

TEST_F(Connection, StoresTheFirstSessionAndKeepsItAgainstALateOne)
{
    const auto stored = [] { return Settings::get().getInt("SessionID"); };
    int storedAtReply = 0;
    connection.sendMessage(CreateSessionMessage{});
    // The session has to be stored before the reply function runs, since the function may already
    // rely on it.
    connection.sendMessage(CreateSessionMessage{}, [&](auto) { return (storedAtReply = stored()) != 0; });
    // The answers come in reverse: request 1 brings session 7, and the late answer to request 0
    // must not replace it with 8.
    HTTPRequest::sendResponse(envelope(NewSessionMessage{7}), httpStatus::kOk, 1);
    HTTPRequest::sendResponse(envelope(NewSessionMessage{8}), httpStatus::kOk, 0);
    EXPECT_EQ(storedAtReply, 7);
    EXPECT_EQ(stored(), 7);

    connection.ResetSessionID();
    EXPECT_EQ(stored(), 0);
}

TEST_F(Connection, HoldsWhatAReplyFunctionHoldsUntilTheHostAnswers)
{
    const auto target = std::make_shared<int>();
    host.remove("HTTPRequest.Send");
    // The host cannot take the request, so the function and what it captured are let go at once.
    connection.sendMessage(SyncTimeMessage{}, [target](auto) { return true; });
    EXPECT_EQ(target.use_count(), 1);

    host.restore("HTTPRequest.Send");
    connection.sendMessage(SyncTimeMessage{}, [target](auto) { return true; });
    EXPECT_EQ(target.use_count(), 2);
    // Number 0 reaches the second request, and answering it frees the captured pointer.
    HTTPRequest::sendResponse(std::nullopt, httpStatus::kFailed, 0);
    EXPECT_EQ(target.use_count(), 1) << "the dropped request used no id";
}

TEST_F(Connection, LoadsOnlyPicturesOfTheWebThatAreSmallEnough)
{
    constexpr int kNone = 0;
    const auto widthOf = [&](const std::string& url, std::optional<Bytes> file) {
        // Stays -1 until the callback runs, which tells "not answered" from "answered without a
        // picture".
        int width = -1;
        // Clears the earlier calls, so that the loop below answers only this load.
        host.takeCalls();
        connection.loadImage(
            url, [&](Sprite* sprite) { width = sprite ? int(sprite->texture()->pixelSize().width) : kNone; });
        EXPECT_EQ(width, -1) << "never answered from inside the call";
        for (const auto& call : host.callsTo("HTTPRequest.Load"))
            HTTPRequest::sendLoadResponse(file, call.argument<int>(1));
        // The result is delivered in a frame of the stage, not from within the host's answer.
        Stage::get().step(0);
        return width;
    };
    const auto png = [](int width, std::size_t paddedTo = 0) {
        // One row of pixels at four bytes each. Padding after the end of the PNG changes the
        // file's size but not its picture, so the two limits can be tested apart.
        Bytes file = Image{width, 1, Bytes(4 * width, 255)}.encodePng();
        file.resize(std::max(file.size(), paddedTo));
        return file;
    };

    const std::string url = "HTTPS://example.com/a.png";
    // Both limits are inclusive: 2048 pixels pass and 2049 do not, and 1,048,576 bytes pass and
    // one more does not.
    EXPECT_EQ(widthOf(url, png(2048)), 2048);
    EXPECT_EQ(widthOf(url, png(2049)), kNone);
    EXPECT_EQ(widthOf(url, png(3, 1 << 20)), 3);
    EXPECT_EQ(widthOf(url, png(3, (1 << 20) + 1)), kNone);
    EXPECT_EQ(widthOf(url, wire("<no picture>")), kNone);
    EXPECT_EQ(widthOf(url, std::nullopt), kNone);
    // An address with another scheme is answered without a picture and never reaches the host.
    EXPECT_EQ(widthOf("file:///etc/passwd", png(3)), kNone);
    EXPECT_THAT(host.calls(), IsEmpty());
}

/// Requests are told apart by the player they ask for.
class Queue : public Connection {
protected:
    // Without a session the photo messages that `answer` sends would arrive as errors.
    Queue() { connection.setSessionID(5); }

    void add(std::uint32_t player, PriorityType priority = PriorityNormal, bool exclusive = false)
    {
        queue.addRequest(GetPlayerMessage{player}, noting(), {}, priority, 3, exclusive);
    }

    void frames(int count, float seconds = 0.25f)
    {
        while (count-- > 0)
            queue.Update(seconds);
    }

    std::vector<int> sent() const
    {
        std::vector<int> players;
        // Byte 0 is the message number and byte 1 the lowest byte of the player, so players must
        // stay below 256. Repeats are listed too.
        for (const auto& call : host.callsTo("HTTPRequest.Send"))
            players.push_back(MessageContainer(DataBuffer(call.argument<Bytes>(0))).getData().getData().at(1));
        return players;
    }

    // `attempt` counts all sends of the test from 0, repeats included, so it is not the player's
    // number.
    static void answer(int attempt) { HTTPRequest::sendResponse(envelope(PhotoMessage{}), httpStatus::kOk, attempt); }

    ServerConnectionManager& queue = ServerConnectionManager::sharedManager();
    FailureFunction noteFailure = [this] { heard.emplace_back("failed"); };
};

TEST_F(Queue, StartsOneAFrameByPriorityWithAtMostThreeInFlight)
{
    for (const std::uint32_t player : {1, 2, 3})
        add(player);
    add(4, PriorityHigh);
    add(5, PriorityHigh);
    // One request starts in each frame. The high ones overtake the three added before them and
    // keep their own order.
    frames(2);
    EXPECT_THAT(sent(), ElementsAre(4, 5));
    frames(5);
    EXPECT_THAT(sent(), ElementsAre(4, 5, 1));
    // Attempt 1 was player 5. Its answer frees one of three places, so player 2 starts and 3 goes
    // on waiting.
    answer(1);
    frames(5);
    EXPECT_THAT(sent(), ElementsAre(4, 5, 1, 2));
}

TEST_F(Queue, NothingStartsBesideAnExclusiveRequest)
{
    // Player 2 has to wait for the answer to this one, although two places are free.
    add(1, PriorityHigh, true);
    add(2);
    frames(5);
    EXPECT_THAT(sent(), ElementsAre(1));
    answer(0);
    frames(1);
    EXPECT_THAT(sent(), ElementsAre(1, 2));

    answer(1);
    // An answered request stays in the queue until the next frame clears it away.
    EXPECT_FALSE(queue.isCompletedAllConnections());
    frames(1);
    EXPECT_TRUE(queue.isCompletedAllConnections());
}

TEST_F(Queue, TriesAgainEveryThirtySecondsAndThenGivesUp)
{
    LogRecorder log;
    queue.addRequest(GetPlayerMessage{1}, noting(false), noteFailure);
    // The request goes out in frame 1 and again 30 seconds later in frame 31, so 30 frames show
    // one send.
    frames(30, 1);
    EXPECT_THAT(sent(), ElementsAre(1));
    frames(1, 1);
    EXPECT_THAT(sent(), ElementsAre(1, 1));
    // The third send is in frame 61 and the last wait ends in frame 91. Only then does the reply
    // function get its single null, followed by the failure.
    frames(59, 1);
    EXPECT_THAT(heard, IsEmpty());
    frames(1, 1);
    EXPECT_THAT(heard, ElementsAre("nothing", "failed"));

    // An answer to the third send, arriving after the queue gave up, must change nothing.
    answer(2);
    frames(60, 1);
    EXPECT_THAT(heard, ElementsAre("nothing", "failed"));
    EXPECT_THAT(log.take(), ElementsAre("Requests rate: 1.00/m", "Requests rate: 2.00/m", "Requests rate: 3.00/m"));
}

TEST_F(Queue, TellsTheRateOverAMinuteAtLeast)
{
    // From the start, and in a game left running for days, where a float no longer counts the frames right.
    for (const float before : {0.0f, 6 * 86400.0f}) {
        LogRecorder log;
        ServerConnectionManager fresh;
        fresh.Update(before);
        // With a single try each, no repeats add to the count, and both requests have timed out
        // before the third is added.
        for (const std::uint32_t player : {1, 2})
            fresh.addRequest(GetPlayerMessage{player}, noting(), {}, PriorityNormal, 1);
        // A first frame can be very short.
        fresh.Update(1e-6f);
        fresh.Update(1e-6f);
        for (int frame = 0; frame < 120 * 60; ++frame)
            fresh.Update(1.0f / 60);
        // Three requests in the two minutes since the first make 1.50. The idle time before the
        // first must not count, or six days would bring the rate close to 0.
        fresh.addRequest(GetPlayerMessage{3}, noting(), {}, PriorityNormal, 1);
        fresh.Update(0);
        EXPECT_THAT(log.take(), ElementsAre("Requests rate: 1.00/m", "Requests rate: 2.00/m", "Requests rate: 1.50/m"))
            << before;
    }
}

TEST_F(Queue, TakesALateAnswerAndIgnoresTheNext)
{
    add(1);
    // The first frame sends attempt 0, and the second, 30 seconds later, sends attempt 1.
    frames(2, 30);
    // The answer to the older attempt still settles the request, so the one to the newer attempt
    // finds it done.
    answer(0);
    answer(1);
    EXPECT_THAT(heard, ElementsAre("type 17"));
}

TEST_F(Queue, SendsARejectedRequestAgainUntilItsTriesAreUsed)
{
    queue.addRequest(GetPlayerMessage{1}, noting(false), noteFailure);
    frames(1);
    // A rejected answer sends the request again at once, without a frame in between. The third
    // rejection uses up the last try and reports the failure.
    for (const int attempt : {0, 1, 2})
        answer(attempt);
    EXPECT_THAT(sent(), ElementsAre(1, 1, 1));
    EXPECT_THAT(heard, ElementsAre("type 17", "type 17", "type 17", "failed"));
}

TEST_F(Queue, DropsRequestsOffline)
{
    GlobalVariables::offlineMode = true;
    add(1);
    // The request is dropped as it is added, so the queue is empty without a frame having run.
    EXPECT_TRUE(queue.isCompletedAllConnections());
}

TEST_F(Queue, ResetInTheMiddleOfItsWalkSilencesEveryRequest)
{
    const auto target = std::make_shared<int>();
    // Resets the queue from inside a reply function, while the queue is still working on that
    // request, and adds a new one. Returning false would normally lead to a repeat or a failure,
    // and neither may happen for a request that was reset.
    const auto resetting = [this, target](const ServerMessage*) {
        queue.ResetAll();
        add(9);
        ++*target;
        return false;
    };
    queue.addRequest(GetPlayerMessage{1}, resetting, noteFailure, PriorityNormal, 1);
    queue.addRequest(GetPlayerMessage{2}, noting(false), noteFailure, PriorityNormal, 1);
    add(3);
    add(4);
    // Players 1 to 3 are now in flight and 4 waits for a place.
    frames(3);
    // Players 1 to 3 are overdue. The first one's reply function resets the queue in the middle of
    // the walk, which must not go on to 2 or 4. Player 9, added during the reset, still starts in
    // this frame.
    frames(1, 30);
    // The host's answer for player 2, whose request went with the reset, must be ignored.
    answer(1);
    EXPECT_EQ(*target, 1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(sent(), ElementsAre(1, 2, 3, 9));
    // The two owners left are `target` and the copy inside `resetting`; the queue and the waiting
    // host request hold none.
    EXPECT_EQ(target.use_count(), 2) << "let go although the host has not answered";

    // With tries left, from an answer.
    queue.addRequest(GetPlayerMessage{5}, resetting, noteFailure);
    frames(1);
    // Attempt 4 is player 5. Two tries remain, yet the reset inside the answer must prevent the
    // repeat. The new player 9 waits for a frame that never comes.
    answer(4);
    EXPECT_THAT(sent(), ElementsAre(1, 2, 3, 9, 5));
    EXPECT_THAT(heard, IsEmpty());
}

} // namespace
} // namespace simmer::test
