#pragma once

#include "base/Files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace simmer {

/// The server took the request and says nothing: the game hears of it only when the host's time-out runs out.
struct Silence {};
struct NoConnection {};
/// A slow answer, by the device's clock.
struct Late {
    Bytes bytes;
    double seconds = 0;
};
using LocalReply = std::variant<Bytes, Silence, NoConnection, Late>;

/// A game server inside the process: an envelope in, an envelope out.
using LocalServer = std::function<LocalReply(ByteView request)>;

struct DesktopOptions {
    /// Gets "files" (the game's writable folder), "cache" (the temporary folder) and the log of unserved calls.
    std::filesystem::path dataFolder;

    /// The whole address that requests are posted to. When empty they go to `localServer`, and without that to the
    /// address that the game was built with.
    std::string serverUrl;
    LocalServer localServer;
    /// Asked for a catalogue picture before the network is; nothing means "not one of mine".
    std::function<std::optional<Bytes>(const std::string& url)> localPictures;
    /// Longer than all the tries of any queued request, so that the queue alone decides when one has failed: the
    /// first try's answer is taken as the request's, so a host that gave up sooner would cut the later tries short.
    /// The most is 5 tries of 30 s, on the loading road; the queue and the road stand on the host, so their figures
    /// cannot be named here. One try's worth over is the margin.
    static constexpr int kRequestTimeoutSeconds = 5 * 30 + 30;
    int timeoutSeconds = kRequestTimeoutSeconds;
    /// A picture is asked for once, and the loading screen waits for it.
    int pictureTimeoutSeconds = 60;

    /// Who the social network and the play services sign in. When empty, signing in fails.
    std::string socialUser;

    /// Where photos are saved; when empty, the user's pictures folder.
    std::filesystem::path picturesFolder;
    /// Is handed each accepted web or mail link; when empty, the desktop's own handler is.
    std::function<void(const std::string& url)> openLink;
};

} // namespace simmer
