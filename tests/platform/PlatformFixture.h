/*
 * Prepares what platform tests share: a fixed clock, a temporary writable folder and a recording
 * host in place of the real one. Tests send the host's answers in through `game` and read what was
 * asked of it from `host`.
 */
#pragma once

#include "base/Clock.h"
#include "engine/Assets.h"
#include "platform/GameCallbacks.h"
#include "support/Folders.h"
#include "support/LogRecorder.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>

namespace simmer::test {

using testing::ElementsAre;
using testing::IsEmpty;

class PlatformFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kNow = 1'700'000'000;

    PlatformFixture()
    {
        deviceClock::setVirtual(kNow);
        assets::setWritableFolder(folder.path());
    }

    // A failed ASSERT leaves this helper, not the test that called it.
    void writeFile(const std::string& name, ByteView bytes) { ASSERT_TRUE(writeFileSafely(folder / name, bytes)); }

    TempFolder folder;
    LogRecorder log;
    RecordingHost host;
    HostCallbacks& game = gameCallbacks();
};

} // namespace simmer::test
