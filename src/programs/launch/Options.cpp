/*
 * Turns the command line into GameOptions and, for the driver, DriveOptions. CLI11 runs the check
 * of an option before its callback, so completeServerUrl() and parseWindowSize() receive text that
 * has already passed. Help and version end with CLI11's own status, a bad option with
 * kBadUsageStatus, and failures reported later through failToStart() with EXIT_FAILURE.
 */
#include "programs/launch/Options.h"

#include "base/BuildSettings.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>

namespace simmer {
namespace {

constexpr int kBadUsageStatus = 2;
constexpr int kLargestSide = 4096;
constexpr unsigned kLargestPort = 65535;
// The one ASCII control character that does not sort below the blank, so it needs a test of its
// own.
constexpr unsigned char kDelete = 0x7f;

std::optional<Size> parseWindowSize(const std::string& text)
{
    int width = 0;
    int height = 0;
    char excess = 0;
    // Five digits at most keep each number within an int. The last field only catches leftovers:
    // "1024x768" fills two fields and goes on to the range tests, while "1024x768a" fills three
    // and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &excess) != 2 || width < Window::kSmallestWidth ||
        height < Window::kSmallestHeight || std::max(width, height) > kLargestSide)
        return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

// An empty answer means that the text is accepted, as CLI11 expects of a check; anything else
// becomes the error message. The other checks follow the same rule.
std::string checkWindowSize(const std::string& text)
{
    if (parseWindowSize(text))
        return {};
    return fmt::format("'{}' is not a size from {}x{} to {}x{}", text, Window::kSmallestWidth, Window::kSmallestHeight,
                       kLargestSide, kLargestSide);
}

/// A port, when given, has to be one that a connection can be made to; an empty one means the usual.
std::string checkPort(std::string_view port)
{
    unsigned number = 0;
    // Reading as unsigned refuses a sign or a leading blank. "80a" stops before the end, and
    // "70000" is read whole but exceeds kLargestPort, so both are refused.
    const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (port.empty() ||
        (failure == std::errc() && end == port.data() + port.size() && number >= 1 && number <= kLargestPort))
        return {};
    return fmt::format("'{}' is not a port from 1 to {}", port, kLargestPort);
}

/// The scheme, in small letters, as it is not told apart by case.
std::string schemeOf(const std::string& url)
{
    // Without "://" the whole text comes back, so a bare "http" looks like a good scheme. That is
    // why checkServerUrl() also searches for the separator.
    std::string scheme = url.substr(0, url.find("://"));
    // The character is taken as unsigned because std::tolower() is undefined for negative values
    // other than EOF.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

std::string checkServerUrl(const std::string& url)
{
    if (const std::string scheme = schemeOf(url);
        url.find("://") == std::string::npos || (scheme != "http" && scheme != "https"))
        return "the address must begin with http:// or https://";
    // No request could be sent to such an address: each of its parts would have to be written with % signs.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == kDelete; }))
        return "the address must not hold blanks or control characters";
    // The path of the game's requests is put after the address, where it would end up inside the query.
    if (url.find_first_of("?#") != std::string::npos)
        return "the address must not hold a query (?) or a fragment (#)";
    std::string_view authority = std::string_view(url).substr(url.find("//") + 2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const auto user = authority.rfind('@'); user != std::string_view::npos)
        authority.remove_prefix(user + 1);

    // A numeric IPv6 host is in brackets, since it is made of colons.
    auto portStart = authority.find(':');
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        // Only a port may follow the closing bracket. "[::1]:81" has its bracket at 4 and its port
        // colon at 5, which gives the host "[::1]" and the port "81"; "[::1]" alone has no port.
        if (close == std::string_view::npos || (close + 1 < authority.size() && authority[close + 1] != ':'))
            return fmt::format("'{}' is not the name of a server", authority);
        portStart = close + 1 < authority.size() ? close + 1 : std::string_view::npos;
    }
    const std::string_view host = authority.substr(0, portStart);
    // "town" and "town:" both give an empty port, which checkPort() accepts.
    const std::string_view port = portStart == std::string_view::npos ? "" : authority.substr(portStart + 1);
    if (host.empty() || host == "[]")
        return "the address names no server";
    return checkPort(port);
}

std::string checkNotEmpty(const std::string& text)
{
    return text.empty() ? "must not be empty" : "";
}

/// An address without a path means the usual one.
std::string completeServerUrl(const std::string& url)
{
    // The separator is there, as checkServerUrl() has made sure; without it substr() would throw.
    const auto rest = url.find("://");
    const std::string address = schemeOf(url) + url.substr(rest);
    const auto path = address.find('/', address.find("//") + 2);
    return path == std::string::npos || path + 1 == address.size() ? address.substr(0, path) + "/api.php" : address;
}

void addGameOptions(CLI::App& parser, GameOptions& options)
{
    parser
        .add_option("--data-dir", options.dataFolder,
                    "Where the restaurant is kept (default: $XDG_DATA_HOME/simmerstreet)")
        ->type_name("DIR")
        ->check(checkNotEmpty);
    // The callback runs inside parse() and writes through a reference, so the caller's options
    // must still exist then.
    parser
        .add_option_function<std::string>(
            "--server", [&](const std::string& url) { options.serverUrl = completeServerUrl(url); },
            "A game server to play on (default: one inside this process)")
        ->type_name("URL")
        ->check(checkServerUrl);
    parser
        .add_option_function<std::string>(
            "--window", [&](const std::string& size) { options.windowSize = parseWindowSize(size); },
            "The size of the window (default: 1024x768)")
        ->type_name("WxH")
        ->check(checkWindowSize);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    parser.add_option("--social-user", options.socialUser, "Who signs in to the social network and the play services")
        ->type_name("ID");
}

void addDriveOptions(CLI::App& parser, DriveOptions& options)
{
    parser.description("Plays Simmer Street from a script, off screen and on virtual time.");
    parser.add_option("--seed", options.seed, "Seeds the game's dice and the monkey (default: 1)")->type_name("N");
    parser.add_option("--clock", options.clock, "Where the device clock starts (default: now)")
        ->type_name("UNIX_SECONDS");
    parser.add_option("SCRIPT", options.script, "A file of commands, or - for standard input")
        ->type_name("")
        ->required();
}

} // namespace

std::optional<int> parseCommandLine(int argc, char** argv, GameOptions& game, DriveOptions* drive)
{
    CLI::App parser("Simmer Street: run a restaurant of your own.", program_invocation_short_name);
    parser.set_version_flag("--version", fmt::format("Simmer Street {}", build::kVersion));
    addGameOptions(parser, game);
    // Without `drive` these options are unknown to the parser, so the windowed game refuses them
    // as bad usage.
    if (drive)
        addDriveOptions(parser, *drive);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Success derives from ParseError, so it has to be caught first; otherwise a request for
        // help would end as bad usage.
        return parser.exit(answered);
    } catch (const CLI::ParseError& error) {
        failToStart(fmt::format("{} (see --help)", error.what()));
        return kBadUsageStatus;
    }
    return std::nullopt;
}

int failToStart(std::string_view reason)
{
    fmt::print(stderr, "{}: {}\n", program_invocation_short_name, reason);
    return EXIT_FAILURE;
}

} // namespace simmer
