/*
 * Fetches one picture with a limited number of requests, writes it to disk as a PNG and reports
 * the outcome once. The constructor sends the first request, and from then on two paths drive the
 * work: update() watches the clock, and loadImageCallback() handles answers. Both count against
 * requests_ and both end in finish(), which stops the updates and removes the node.
 */
#include "ui/widgets/ImageLoadingHelper.h"

#include "base/Log.h"
#include "platform/Platform.h"
#include "protocol/ServerConnection.h"

namespace simmer {
namespace {

constexpr int kMostRequests = 5;
constexpr std::int64_t kPatienceSeconds = 30;
constexpr int kLargestSide = 2048;
/// The server's pictures are drawn for the 2x set.
constexpr float kSourceScale = 2;

bool liesInTempFolder(std::string_view path)
{
    const std::string folder = Platform::tempFolder();
    // An empty folder name has to be refused, since every path starts with an empty string.
    return !folder.empty() && path.starts_with(folder) && isPlainFileName(path.substr(folder.size()));
}

} // namespace

Ref<ImageLoadingHelper> ImageLoadingHelper::create(std::string url, std::string path, Node* owner, Loaded loaded)
{
    return make<ImageLoadingHelper>(std::move(url), std::move(path), owner, std::move(loaded));
}

ImageLoadingHelper::ImageLoadingHelper(std::string url, std::string path, Node* owner, Loaded loaded)
    : url_(std::move(url)), path_(std::move(path)), loaded_(whileAlive(owner, std::move(loaded)))
{
    // A refused path leaves requests_ at 0. The next update() sees that and reports null, so the
    // callback never runs inside the constructor.
    if (liesInTempFolder(path_))
        Request();
    scheduleUpdate();
}

void ImageLoadingHelper::Request()
{
    ++requests_;
    lastRequestTime_ = Platform::unixTime();
    // The request holds the loader: a picture that comes after its screen has closed is still worth storing.
    ServerConnection::sharedConnection().loadImage(
        url_, [self = Ref(this)](Sprite* picture) { self->loadImageCallback(picture); });
}

void ImageLoadingHelper::update(float)
{
    const bool refused = requests_ == 0;
    // The 64-bit subtraction gives a negative wait, not a huge unsigned one, if the clock has been
    // set back.
    if (!refused && std::int64_t{Platform::unixTime()} - lastRequestTime_ <= kPatienceSeconds)
        return;
    if (refused || requests_ >= kMostRequests)
        finish(nullptr);
    else
        Request();
}

void ImageLoadingHelper::loadImageCallback(Sprite* picture)
{
    // An earlier request may be answered after a later one.
    if (finished_)
        return;
    if (picture && store(*picture)) {
        finish(picture);
    } else if (requests_ < kMostRequests) {
        Request();
        logLine("ImageLoader: rerequest file {}", url_);
    } else {
        finish(nullptr);
    }
}

bool ImageLoadingHelper::store(Sprite& picture) const
{
    const Image source = picture.texture() ? picture.texture()->toImage() : Image();
    if (std::min(source.width, source.height) <= 0 || std::max(source.width, source.height) > kLargestSide)
        return false;
    const float scale = Platform::getContentScaleFactor() / kSourceScale;
    // Rounding up keeps a narrow side from becoming 0: at content scale 1 the factor is 0.5, and
    // 101 pixels become 51.
    const auto scaled = [&](int side) { return static_cast<int>(std::ceil(static_cast<float>(side) * scale)); };
    if (!writeFileSafely(path_, source.resized(scaled(source.width), scaled(source.height)).encodePng()))
        return false;
    textures::forget(path_);
    picture.setScale(scale);
    picture.setAnchor(anchor::kBottomLeft);
    return true;
}

void ImageLoadingHelper::finish(Sprite* picture)
{
    finished_ = true;
    unscheduleUpdate();
    // Removing the node may drop the last reference to it while this method is still running.
    keepForFrame(this);
    loaded_(picture);
    removeFromParent();
}

} // namespace simmer
