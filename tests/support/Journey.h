#pragma once

#include "drive/script/Driver.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simmer::test {

/// The whole game under the driver, in a fresh data folder, for journeys that need more than a script can say.
class Journey : public testing::Test {
protected:
    static constexpr std::uint32_t kStartTime = 1'800'000'000;

    /// Stands between the game and its server, for the test to watch, change, refuse or swallow what passes. May be
    /// set and cleared at any time.
    std::function<LocalReply(ByteView request, const LocalServer& server)> onRequest;

    /// Change it before the first play().
    drive::Driver::Setup setup{.drive = {.clock = kStartTime}};
    TempFolder dataFolder;

    /// Runs lines of the driver's language, launching the game first when it is not running yet.
    [[nodiscard]] testing::AssertionResult play(const std::string& lines)
    {
        std::string error;
        if (!driver_ && !launch(error))
            return testing::AssertionFailure() << error;
        std::istringstream script(lines);
        const drive::Failure failure = driver_->run(script);
        return failure ? testing::AssertionFailure() << *failure : testing::AssertionSuccess();
    }

    void TearDown() override { driver_.reset(); }

private:
    bool launch(std::string& error)
    {
        drive::Driver::Setup chosen = setup;
        chosen.game.dataFolder = dataFolder.path();
        chosen.adjustHost = [this](DesktopOptions& host) {
            if (const LocalServer server = host.localServer)
                host.localServer = [this, server](ByteView request) {
                    return onRequest ? onRequest(request, server) : server(request);
                };
            if (setup.adjustHost)
                setup.adjustHost(host);
        };
        driver_ = drive::Driver::start(chosen, error);
        return driver_ != nullptr;
    }

    std::unique_ptr<drive::Driver> driver_;
};

} // namespace simmer::test
