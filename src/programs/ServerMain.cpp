#include "base/BuildSettings.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <thread>

using namespace simmer;
using namespace simmer::server;

namespace {

constexpr std::chrono::seconds kStopGrace(3);

struct Address {
    std::string host;
    std::uint16_t port = 0;
};

/// HOST:PORT, with an IPv6 host in brackets.
std::optional<Address> parseAddress(std::string_view text)
{
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    Address address{std::string(host)};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    return error == std::errc() && stop == end && !host.empty() ? std::optional(address) : std::nullopt;
}

/// To be called before any thread starts, so that all of them leave these signals to sigwait().
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A peer that keeps trickling bytes would hold the stop up for good. Whatever was answered is on the disk already.
void limitTheStop()
{
    std::thread([] {
        std::this_thread::sleep_for(kStopGrace);
        std::fputs("Stopped without waiting any longer for unfinished requests.\n", stderr);
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

int fail(std::string_view why)
{
    fmt::print(stderr, "{}\n", why);
    return EXIT_FAILURE;
}

int serve(const std::filesystem::path& database, const std::string& listen)
{
    const auto address = parseAddress(listen);
    if (!address)
        return fail(fmt::format("--listen takes HOST:PORT, not '{}'.", listen));
    if (database.empty())
        return fail("--db takes the name of a file.");

    const sigset_t stopSignals = blockStopSignals();
    const GameServer::Opened opened = GameServer::open(database);
    if (!opened.server)
        return fail(opened.error);

    const auto front =
        HttpFront::listen(address->host, address->port, std::bind_front(&GameServer::handle, opened.server.get()),
                          packageFolder() / "Screens/Retina/Cache");
    if (!front)
        return fail(
            fmt::format("Cannot listen on {}: the port is taken, or the address is not this machine's.", listen));
    fmt::print("Listening on {}\n", front->address());

    int signal = 0;
    sigwait(&stopSignals, &signal);
    limitTheStop();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    std::string database;
    std::string listen = "127.0.0.1:8080";

    CLI::App options("The Simmer Street server, for one machine or a trusted network: its traffic is not encrypted.");
    options.add_option("--db", database, "The database; created if it is not there")->type_name("FILE")->required();
    options.add_option("--listen", listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.set_version_flag("--version", build::kVersion);
    CLI11_PARSE(options, argc, argv);

    // Also in a file or a pipe, the address and a failure of the database are to be read as they happen.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    return serve(database, listen);
}
