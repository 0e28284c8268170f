/*
 * Fetches the queued pictures and loads the character atlases, counting both so that
 * activeCallbacks() stays above zero until they are done. A failed atlas, or a picture that fails
 * while play stays online, leaves its count standing, which keeps the game from starting behind
 * the dialog.
 */
#include "app/loading/ConnectionIssueView.h"
#include "app/loading/UpdateScene.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "platform/Analytics.h"
#include "platform/Platform.h"
#include "ui/widgets/ImageLoadingHelper.h"

namespace simmer {
namespace {

/// Fewer pictures arrive too soon for a bar to be worth showing.
constexpr std::size_t kPicturesForProgressBar = 20;

} // namespace

void UpdateScene::startNextDownload()
{
    progressGroup_->setVisible(pictures_.peak() >= kPicturesForProgressBar);
    const auto [address, fileName] = pictures_.take();
    addChild(ImageLoadingHelper::create(address, Platform::tempFolder() + fileName, this,
                                        [this](Sprite* picture) { loadImageCallback(picture); }));
    ++downloadsInFlight_;
    // Measures downloads started, not finished: with a peak of 40 and 10 waiting the bar shows 75.
    // Whatever take() returned had been added, so the peak is at least 1.
    if (progressBar_)
        progressBar_->setPercentage(
            (1 - static_cast<float>(pictures_.waiting()) / static_cast<float>(pictures_.peak())) * 100);
}

void UpdateScene::loadImageCallback(Sprite* picture)
{
    if (!picture && !GlobalVariables::offlineMode) {
        const ServerMessage error = ErrorMessage{ErrorNoResponse, "No Internet connection"};
        // handleError() may have switched to offline play, which is why the mode is read again
        // below.
        handleError(&error);
    }
    // Offline, the game does without the picture.
    if (picture || GlobalVariables::offlineMode)
        --downloadsInFlight_;
}

void UpdateScene::PreloadGraphics()
{
    // Stops at the first missing number: with 0, 1 and 3 on the disk, 3 is not loaded.
    for (int number = 0;; ++number) {
        const std::string name = fmt::format("Characters{}", number);
        if (!assets::exists(name + ".png"))
            return;
        ++atlasesLoading_;
        textures::loadAsync(name + ".png",
                            whileAlive(this, [this, name](Texture* texture) { ImageLoadedCallback(name, texture); }));
    }
}

void UpdateScene::ImageLoadedCallback(const std::string& atlasName, Texture* texture)
{
    if (texture) {
        textures::addAtlas(atlasName + ".plist");
        --atlasesLoading_;
        return;
    }
    Analytics::getInstance().LogEvent(
        Analytics::AnalyticsErrorEvent,
        fmt::format("Async load of image failed! (Memory: {})", Platform::getFreeMemory()));
    ServerConnectionManager::sharedManager().ResetAll();
    connectionView_ = showIssue(ConnectionIssueType::NotEnoughMemory);
}

} // namespace simmer
