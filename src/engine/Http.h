#pragma once

#include "base/Files.h"

#include <functional>
#include <optional>
#include <string>

/// Requests over http and https only, redirects included.
namespace simmer::http {

struct Request {
    std::string url;
    /// Present for a POST.
    std::optional<Bytes> body;
    /// A longer answer is broken off and counts as Failed.
    std::size_t largestAnswer = std::size_t{16} << 20;
    int timeoutSeconds = 30;
};

enum class Outcome {
    Ok,
    /// Refused, no such name, or timed out.
    NoConnection,
    /// An HTTP error, a bad address or an answer that is too long.
    Failed,
};

struct Response {
    Outcome outcome = Outcome::Failed;
    long status = 0;
    Bytes body;
};

/// `done` runs exactly once, on the main thread, on a later frame.
void send(Request request, std::function<void(Response)> done);
/// Whether any `done` has yet to run.
bool isBusy();
/// Blocks until every request has ended, so that the next frame hands out all answers. For virtual time.
void waitForAnswers();

/// Makes any text safe as one segment of an address.
std::string percentEncode(const std::string& text);

} // namespace simmer::http
