/*
 * Serves the game's requests and picture loads, and hands each result back under the `requestId`
 * it came with. Requests go over HTTP or to a server in the process; pictures are looked for
 * locally before the network is tried. Answers from HTTP arrive in a callback, while local ones
 * are posted, so neither the local server's reply nor a local picture is passed on directly from
 * within the call.
 */
#include "host/desktop/DesktopNetwork.h"

#include "base/Clock.h"
#include "engine/Http.h"

namespace simmer {

namespace {

// The game takes no larger one.
constexpr std::size_t kLargestPicture = std::size_t{1} << 20;

std::optional<ByteView> bodyOf(const http::Response& response)
{
    return response.outcome == http::Outcome::Ok ? std::optional<ByteView>(response.body) : std::nullopt;
}

// A missing connection keeps its own status; every other failure shares one.
int statusOf(const http::Response& response)
{
    if (response.outcome == http::Outcome::Ok)
        return httpStatus::kOk;
    return response.outcome == http::Outcome::NoConnection ? httpStatus::kNoConnection : httpStatus::kFailed;
}

} // namespace

DesktopNetwork::DesktopNetwork(MethodTable& methods, const DesktopOptions& options, Answers& answers)
    : options_(options), answers_(answers)
{
    // A configured address wins over the local server. With neither, `sendOverHttp` asks the game
    // for the address.
    methods.add(hostClass::kHttpRequest, "Send", [this](const Bytes& request, int requestId) {
        if (options_.serverUrl.empty() && options_.localServer)
            sendLocally(request, requestId);
        else
            sendOverHttp(request, requestId);
    });
    methods.add(hostClass::kHttpRequest, "Load",
                [this](const std::string& url, int requestId) { load(url, requestId); });
    // Trying is the only way to find out.
    methods.add(hostClass::kConnectivity, "isConnectedToInternet", [] { return true; });
}

void DesktopNetwork::sendOverHttp(const Bytes& request, int requestId)
{
    const std::string url = options_.serverUrl.empty() ? answers_.game().getServerURL() : options_.serverUrl;
    http::send({.url = url, .body = request, .timeoutSeconds = options_.timeoutSeconds},
               whileAlive(this, [this, requestId](const http::Response& response) {
                   answers_.game().sendResponse(bodyOf(response), statusOf(response), requestId);
               }));
}

void DesktopNetwork::sendLocally(const Bytes& request, int requestId)
{
    // The server hears of it at once, so that a save made on the way out needs no further frame.
    LocalReply reply = options_.localServer(request);
    // Bytes and a missing connection are posted without a delay. With a time-out of 180 s, a reply
    // that is 20 s late arrives at now + 20 with its bytes; one that is 180 s late or more is
    // treated like silence and becomes a missing connection at now + 180.
    if (Bytes* bytes = std::get_if<Bytes>(&reply))
        answers_.post(&HostCallbacks::sendResponse, std::move(*bytes), httpStatus::kOk, requestId);
    else if (std::holds_alternative<NoConnection>(reply))
        answers_.post(&HostCallbacks::sendResponse, std::nullopt, httpStatus::kNoConnection, requestId);
    else if (Late* late = std::get_if<Late>(&reply); late && late->seconds < options_.timeoutSeconds)
        answerAt(deviceClock::now() + late->seconds, std::move(late->bytes), requestId);
    else
        answerAt(deviceClock::now() + options_.timeoutSeconds, std::nullopt, requestId);
}

// Waits by posting itself again until the device's clock reaches `time`. The reply is copied into
// each new round, because the lambda's own captures are constant.
void DesktopNetwork::answerAt(double time, std::optional<Bytes> reply, int requestId)
{
    Stage::get().post(whileAlive(this, [this, time, reply = std::move(reply), requestId] {
        if (deviceClock::now() < time)
            answerAt(time, reply, requestId);
        else
            answers_.game().sendResponse(reply, reply ? httpStatus::kOk : httpStatus::kNoConnection, requestId);
    }));
}

void DesktopNetwork::load(const std::string& url, int requestId)
{
    // Without a local source, or when it returns nothing, the picture is fetched over the network.
    if (auto picture = options_.localPictures ? options_.localPictures(url) : std::nullopt) {
        answers_.post(&HostCallbacks::sendLoadResponse, std::move(*picture), requestId);
        return;
    }
    http::send({.url = url, .largestAnswer = kLargestPicture, .timeoutSeconds = options_.pictureTimeoutSeconds},
               whileAlive(this, [this, requestId](const http::Response& response) {
                   // No status goes with a picture: a failed load is told only by the missing
                   // body.
                   answers_.game().sendLoadResponse(bodyOf(response), requestId);
               }));
}

} // namespace simmer
