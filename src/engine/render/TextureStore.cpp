#include "engine/render/TextureStore.h"

#include "engine/Stage.h"

#include <GLES2/gl2.h>

#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace simmer {
namespace {

/// On the page a picture's edge pixels are repeated around it. Filtering then finds neither a neighbour nor a clear
/// gap, which would show as seams between tiles.
constexpr int kBorder = 1;
/// In design units: room for two atlases side by side.
constexpr int kNarrowestPage = 2048 + 4 * kBorder;
/// How many widths are tried, from that up to twice that.
constexpr int kPageWidths = 8;
/// Rows left free on a new page.
constexpr int kSpareRows = 128;
/// In square design units. Larger pictures, such as a dialog's background, are few and come and go.
constexpr float kLargestSharedArea = 200 * 200;
/// In square design units. An opaque picture beyond this is a backdrop, and the greater part of all the memory in use.
constexpr float kBackdropArea = 1400 * 1400;
constexpr std::uint64_t kStaleFrames = 600;
/// Once this many decoded bytes have gone to the GPU, the memory freed meanwhile is handed back at the frame's end.
constexpr std::size_t kReturnAfterBytes = std::size_t{1} << 20;

std::uint64_t now()
{
    return Stage::get().frameCount();
}

int largestTextureSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

GLuint makeTexture(int width, int height, const std::uint8_t* pixels, bool isPacked = false)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    const GLint format = isPacked ? GL_RGB : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(std::uint16_t));
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format,
                 isPacked ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, pixels);
    return name;
}

bool isOpaque(const Image& image)
{
    const std::uint8_t* end = image.pixels.data() + image.pixels.size();
    for (const std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kChannels)
        if (pixel[Image::kChannels - 1] != 255)
            return false;
    return true;
}

/// Rewrites the pixels in place as 5, 6 and 5 bits of colour. A fine pattern in the rounding keeps shading smooth.
void packColors(Image& image)
{
    constexpr int kRounding[2][2] = {{32, 160}, {224, 96}};
    const std::uint8_t* from = image.pixels.data();
    std::uint8_t* to = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, from += Image::kChannels, to += sizeof(std::uint16_t)) {
            const int bias = kRounding[y % 2][x % 2];
            const auto packed = static_cast<std::uint16_t>(
                (from[0] * 31 + bias) / 255 << 11 | (from[1] * 63 + bias) / 255 << 5 | (from[2] * 31 + bias) / 255);
            std::memcpy(to, &packed, sizeof packed);
        }
    }
}

Image withBorder(const Image& image)
{
    constexpr std::size_t kPixel = Image::kChannels;
    const std::size_t rowBytes = image.width * kPixel;
    Image result{image.width + 2 * kBorder, image.height + 2 * kBorder};
    result.pixels.resize(result.width * kPixel * result.height);
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t* from = &image.pixels[std::clamp(y - kBorder, 0, image.height - 1) * rowBytes];
        std::uint8_t* to = &result.pixels[result.width * kPixel * y];
        std::memcpy(to, from, kPixel);
        std::memcpy(to + kPixel, from, rowBytes);
        std::memcpy(to + kPixel + rowBytes, from + rowBytes - kPixel, kPixel);
    }
    return result;
}

std::optional<Skyline::Spot> reserve(Skyline& skyline, const TextureSlot& slot, int limit)
{
    return skyline.add(slot.width + 2 * kBorder, slot.height + 2 * kBorder, limit);
}

/// A slot that only the store still holds belongs to a texture that is gone.
bool isUnwanted(const std::shared_ptr<TextureSlot>& slot, std::uint64_t drawnSince)
{
    return slot.use_count() == 1 || slot->lastDrawn < drawnSince;
}

std::uint64_t staleBefore()
{
    return now() - std::min(now(), kStaleFrames);
}

} // namespace

TextureStore::TextureStore()
    : largestSide_(largestTextureSide()),
      narrowestPage_(std::min(kNarrowestPage * static_cast<int>(std::ceil(Stage::get().contentScale())), largestSide_)),
      tallestPage_(std::min(narrowestPage_ * 3 / 2, largestSide_)), pageWidth_(narrowestPage_), skyline_(pageWidth_)
{}

void TextureStore::upload(Texture& texture)
{
    Image image = texture.takeImage();
    bytesUploaded_ += image.pixels.size();
    premultiply(image.pixels);
    const auto slot = std::make_shared<TextureSlot>(TextureSlot{.width = image.width, .height = image.height});
    texture.slot() = slot;

    if (const auto spot = suitsPage(texture) ? findRoom(*slot) : std::nullopt) {
        image = withBorder(image);
        glBindTexture(GL_TEXTURE_2D, page_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, spot->x, spot->y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
        settle(*slot, *spot);
        onPage_.push_back(slot);
        return;
    }
    if (std::max(image.width, image.height) > largestSide_)
        image = image.resized(std::min(image.width, largestSide_), std::min(image.height, largestSide_));
    slot->isPacked = texture.size().width * texture.size().height > kBackdropArea && isOpaque(image);
    if (slot->isPacked)
        packColors(image);
    slot->name = makeTexture(image.width, image.height, image.pixels.data(), slot->isPacked);
    slot->texel = {1 / static_cast<float>(slot->width), 1 / static_cast<float>(slot->height)};
    alone_.push_back(slot);
}

bool TextureStore::suitsPage(const Texture& texture) const
{
    const auto [width, height] = texture.pixelSize();
    const Size size = texture.size();
    return (texture.isSheet() || size.width * size.height <= kLargestSharedArea) &&
           static_cast<int>(std::max(width, height)) + 2 * kBorder <= narrowestPage_ / 2;
}

std::optional<Skyline::Spot> TextureStore::findRoom(const TextureSlot& slot)
{
    auto spot = reserve(skyline_, slot, pageHeight_);
    if (!spot && now() >= crowdedUntil_) {
        spot = repack(slot);
        // With more on show than a page can hold, more draw calls are cheaper than packing it again and again.
        if (!spot || skyline_.extent() > tallestPage_ - kSpareRows)
            crowdedUntil_ = now() + kStaleFrames;
    }
    return spot;
}

/// What stays on the page, tallest first: all that is not stale, or only what is on show when room is short.
TextureStore::Slots TextureStore::takeSurvivors()
{
    std::int64_t area = 0;
    for (const auto& slot : onPage_)
        if (!isUnwanted(slot, staleBefore()))
            area += std::int64_t{slot->width} * slot->height;
    const bool isShort = area > std::int64_t{narrowestPage_} * tallestPage_ / 2;
    const std::uint64_t drawnSince = isShort ? previousFrame_ : std::min(staleBefore(), previousFrame_);

    Slots survivors;
    for (const auto& slot : std::exchange(onPage_, {})) {
        slot->name = 0;
        if (!isUnwanted(slot, drawnSince))
            survivors.push_back(slot);
    }
    std::ranges::stable_sort(survivors, std::greater(), &TextureSlot::height);
    return survivors;
}

/// A few sheets take most of a page, and how well they fit side by side decides how much of it goes to waste.
int TextureStore::tightestWidth(const Slots& slots, const TextureSlot& newcomer) const
{
    int best = narrowestPage_;
    std::int64_t leastArea = INT64_MAX;
    for (int step = 0; step < kPageWidths; ++step) {
        const int width = std::min(narrowestPage_ + narrowestPage_ * step / kPageWidths, largestSide_);
        Skyline trial(width);
        const bool fits =
            std::ranges::all_of(slots,
                                [&](const auto& slot) { return reserve(trial, *slot, tallestPage_).has_value(); }) &&
            reserve(trial, newcomer, tallestPage_);
        if (const auto area = std::int64_t{width} * (trial.extent() + kSpareRows); fits && area < leastArea) {
            leastArea = area;
            best = width;
        }
    }
    return best;
}

std::optional<Skyline::Spot> TextureStore::repack(const TextureSlot& newcomer)
{
    const Slots survivors = takeSurvivors();
    pageWidth_ = tightestWidth(survivors, newcomer);
    skyline_ = Skyline(pageWidth_);
    std::vector<Skyline::Spot> spots;
    for (const auto& slot : survivors) {
        if (const auto spot = reserve(skyline_, *slot, tallestPage_)) {
            onPage_.push_back(slot);
            spots.push_back(*spot);
        }
    }
    const auto newcomerSpot = reserve(skyline_, newcomer, tallestPage_);
    pageHeight_ = std::min(skyline_.extent() + kSpareRows, tallestPage_);

    GLint target = 0;
    GLuint reader = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    const GLuint oldPage = std::exchange(page_, makeTexture(pageWidth_, pageHeight_, nullptr));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, oldPage, 0);
    for (std::size_t i = 0; i < onPage_.size(); ++i) {
        TextureSlot& slot = *onPage_[i];
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, spots[i].x, spots[i].y, static_cast<int>(slot.corner.x) - kBorder,
                            static_cast<int>(slot.corner.y) - kBorder, slot.width + 2 * kBorder,
                            slot.height + 2 * kBorder);
        settle(slot, spots[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glDeleteFramebuffers(1, &reader);
    glDeleteTextures(1, &oldPage);
    return newcomerSpot;
}

void TextureStore::settle(TextureSlot& slot, Skyline::Spot spot) const
{
    slot.name = page_;
    slot.corner = {static_cast<float>(spot.x + kBorder), static_cast<float>(spot.y + kBorder)};
    slot.texel = {1 / static_cast<float>(pageWidth_), 1 / static_cast<float>(pageHeight_)};
}

void TextureStore::endFrame()
{
    previousFrame_ = now();
    // Pictures are decoded into memory that the allocator keeps once they are on the GPU, scattered between what stays.
    // After a room or a screen has loaded that comes to megabytes.
    if (bytesUploaded_ >= kReturnAfterBytes) {
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        bytesUploaded_ = 0;
    }
    std::erase_if(alone_, [](const std::shared_ptr<TextureSlot>& slot) {
        if (!isUnwanted(slot, staleBefore()))
            return false;
        glDeleteTextures(1, &slot->name);
        slot->name = 0;
        return true;
    });
}

std::size_t TextureStore::bytesHeld() const
{
    auto bytes = static_cast<std::size_t>(pageWidth_) * pageHeight_ * Image::kChannels;
    for (const auto& slot : alone_)
        bytes += (slot->isPacked ? sizeof(std::uint16_t) : Image::kChannels) * slot->width * slot->height;
    return bytes;
}

} // namespace simmer
