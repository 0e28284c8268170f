#pragma once

#include "base/Clock.h"
#include "platform/AudioManager.h"
#include "platform/Platform.h"
#include "support/Catalogue.h"
#include "support/Folders.h"
#include "support/Pictures.h"
#include "support/RecordingHost.h"
#include "support/Screen.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace simmer::test {

/// The first dish of the packaged catalogue. Its first table, chair and stove have the ids of the small one.
inline constexpr std::uint32_t kBaconAndEggs = 101;

/// What a dialog needs around it: a recording host, a stopped clock, the packaged art and catalogue, a new player and
/// an empty running scene. SIMMER_WINDOW=1280x720 tries another window.
class GameTest : public testing::Test {
public:
    static constexpr std::uint32_t kStartTime = 1'800'000'000;

    GameTest()
    {
        deviceClock::setVirtual(kStartTime);
        assets::setWritableFolder(files.path());
        host.answer("Platform.tempFolder", cache.path().string());
        usePackagedArt(windowSize());
        Platform::setContentScaleFactor(Stage::get().contentScale());
        AudioManager::getInstance().setSoundsExtension(".ogg");
        usePackagedCatalogue();
        useNewPlayer();
        runEmptyScene();
    }

    static Scene* scene() { return Stage::get().runningScene(); }
    static Player& player() { return *Player::getCurrentPlayer(); }

    /// Shows a dialog and lets it fly in.
    template <class View>
    static Weak<View> open(const Ref<View>& view)
    {
        view->show(scene());
        wait(0.5);
        return view;
    }

    TempFolder files;
    TempFolder cache;
    RecordingHost host;

private:
    static Size windowSize()
    {
        Size size{1024, 768};
        if (const char* text = std::getenv("SIMMER_WINDOW"))
            std::sscanf(text, "%fx%f", &size.width, &size.height);
        return size;
    }
};

} // namespace simmer::test
