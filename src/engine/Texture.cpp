/*
 * Holds a picture's pixels in memory no longer than needed. An image that came with a file is
 * handed over by takeImage() or dropped by releaseIdleImages(), and toImage() decodes it again
 * when alphaAt() or greyed() needs it. The regions translate between a picture's space, in design
 * units with y upwards, and the texture's pixels, counted from the top left.
 */
#include "engine/Texture.h"

#include "engine/Stage.h"

#include <deque>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace simmer {
namespace {

// Counted in steps, so a paused stage ages nothing. An image loaded at frame 100 is let go in step
// 280.
constexpr std::uint64_t kIdleFrames = 180;

/// The textures that may still hold the image they were loaded with, oldest first.
struct RecentLoads {
    struct Load {
        // Weak, so that waiting in this list keeps no texture alive.
        Weak<Texture> texture;
        std::uint64_t frame;
        std::size_t bytes;
    };
    std::deque<Load> loads;
};

/// The allocator would otherwise keep the high-water mark of a burst of decoding for good.
void returnFreedMemory([[maybe_unused]] std::size_t freedBytes)
{
#ifdef __GLIBC__
    constexpr std::size_t kWorthwhile = std::size_t{2} << 20;
    // Left alone, it would also learn from the first large picture to keep the next ones on its heap.
    [[maybe_unused]] static const int tuned =
        mallopt(M_MMAP_THRESHOLD, kWorthwhile / 2) + mallopt(M_TRIM_THRESHOLD, 2 * kWorthwhile);
    if (freedBytes >= kWorthwhile)
        malloc_trim(0);
#endif
}

} // namespace

Ref<Texture> Texture::create(Image image)
{
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * Image::kChannels)
        return nullptr;
    return make<Texture>(std::move(image), File());
}

Texture::Texture(Image image, File file)
    : width_(image.width), height_(image.height), file_(std::move(file)), image_(std::move(image))
{
    // A texture without a file stays out of the list, because its pixels could not be had again.
    // Frame counts only grow, so appending keeps the oldest in front.
    if (!file_.empty())
        immortal<RecentLoads>().loads.push_back({this, Stage::get().frameCount(), image_.pixels.size()});
}

Size Texture::pixelSize() const
{
    return {static_cast<float>(width_), static_cast<float>(height_)};
}

Size Texture::size() const
{
    return pixelSize() * (1 / Stage::get().contentScale());
}

Image Texture::toImage() const
{
    if (!image_.pixels.empty())
        return image_;
    auto image =
        file_.path.empty() ? Image::decode(file_.bytes) : Image::decode(readFile(file_.path).value_or(Bytes()));
    // The file may have changed or gone since. A clear image of the old size then stands in, so
    // that width_ and height_ still hold for whoever indexes the pixels.
    return image && image->width == width_ && image->height == height_ ? std::move(*image)
                                                                       : Image::filled(width_, height_, {kBlack, 0});
}

Image Texture::takeImage()
{
    // Without a file the caller gets a copy, as this is the only source of the pixels.
    return file_.empty() || image_.pixels.empty() ? toImage() : std::exchange(image_, {});
}

std::uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    // The alpha plane is built at the first question and then kept, so later ones need no
    // decoding.
    if (alpha_.empty()) {
        const Image image = toImage();
        alpha_.resize(image.pixels.size() / Image::kChannels);
        for (std::size_t i = 0; i < alpha_.size(); ++i)
            alpha_[i] = image.pixels[(i + 1) * Image::kChannels - 1];
    }
    return alpha_[static_cast<std::size_t>(y) * width_ + x];
}

Texture& Texture::greyed(Rect pixels)
{
    // Needs a rectangle of at least one pixel each way, since create() gives null for less. The
    // list owns the copies, so the reference lasts as long as this texture.
    for (const auto& [part, texture] : greyedParts_)
        if (part == pixels)
            return *texture;
    const Image source = toImage();
    Image grey{static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    for (int y = 0; y < grey.height; ++y) {
        for (int x = 0; x < grey.width; ++x) {
            const auto [color, alpha] = source.at(static_cast<int>(pixels.x) + x, static_cast<int>(pixels.y) + y);
            // The weights add up to 256, so white stays 255, while pure red becomes 255 * 54 / 256
            // = 53.
            const auto brightness = static_cast<std::uint8_t>((color.r * 54 + color.g * 183 + color.b * 19) / 256);
            grey.pixels.insert(grey.pixels.end(), {brightness, brightness, brightness, alpha});
        }
    }
    return *greyedParts_.emplace_back(pixels, create(std::move(grey))).second;
}

void Texture::releaseIdleImages()
{
    auto& loads = immortal<RecentLoads>().loads;
    std::size_t freed = 0;
    for (; !loads.empty() && loads.front().frame + kIdleFrames <= Stage::get().frameCount(); loads.pop_front()) {
        // Counts images already taken or destroyed too, as the allocator may still hold their
        // memory.
        freed += loads.front().bytes;
        if (Texture* texture = loads.front().texture)
            texture->image_ = {};
    }
    returnFreedMemory(freed);
}

TextureRegion TextureRegion::whole(Texture& texture)
{
    return {&texture, Rect::of({}, texture.pixelSize()), Rect::of({}, texture.size()), texture.size()};
}

TextureRegion TextureRegion::cropped(Rect part) const
{
    // Turns `part` upside down: in a picture 80 high, a part at y 20 with height 40 starts 80 - 60
    // = 20 above the bottom.
    const Rect window{part.x, size.height - part.top(), part.width, part.height};
    const Rect kept = covered.intersected(window);
    // Pixels to a design unit. A region that covers nothing gets 0 instead of a division by zero.
    const float density = covered.width > 0 ? pixels.width / covered.width : 0;
    return {texture,
            Rect::of(pixels.origin() + Vec2{kept.x - covered.x, covered.top() - kept.top()} * density,
                     kept.size() * density),
            Rect::of(kept.origin() - window.origin(), kept.size()), part.size()};
}

TextureRegion TextureRegion::greyed() const
{
    // Less than a whole pixel would make an empty image, for which there is no texture.
    if (pixels.width < 1 || pixels.height < 1)
        return *this;
    return {&texture->greyed(pixels), Rect::of({}, pixels.size()), covered, size};
}

} // namespace simmer
