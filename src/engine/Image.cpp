/*
 * Reads, resizes and writes images held as plain RGBA bytes. Decoding first reads the sides from
 * the file's header, so an oversized picture is turned away before the decoder allocates for it,
 * and then copies the surface into an Image. Encoding runs the other way, from a surface laid over
 * the image's pixels into a stream that appends to a byte vector. Resizing multiplies the colours
 * by alpha, filters one direction at a time and divides the alpha out again.
 */
#include "engine/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace simmer {
namespace {

constexpr int kChannels = Image::kChannels;
constexpr int kAlpha = 3;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Sides {
    std::uint32_t width;
    std::uint32_t height;
};

// Serves as an offset too: byteCount(width, y) is where row y starts, and byteCount(x, 1) is the
// way to pixel x within it. The cast comes first so that the product is not computed in int.
std::size_t byteCount(int width, int height)
{
    return static_cast<std::size_t>(width) * height * kChannels;
}

std::uint32_t bigEndian(ByteView bytes)
{
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

std::optional<Sides> declaredPngSides(ByteView bytes)
{
    // The length is given because the text contains zero bytes. It reaches through the name of the
    // header chunk, so the next eight bytes are the width and the height.
    constexpr std::string_view kStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
    if (!asText(bytes).starts_with(kStart) || bytes.size() < kStart.size() + 8)
        return std::nullopt;
    return Sides{bigEndian(bytes.subspan(kStart.size(), 4)), bigEndian(bytes.subspan(kStart.size() + 4, 4))};
}

/// Nothing for a file without its end mark either: the decoder would fill the rest with grey and call it a success.
std::optional<Sides> declaredJpegSides(ByteView bytes)
{
    constexpr std::uint8_t kMark = 0xff, kScan = 0xda, kFirstFrameKind = 0xc0, kLastFrameKind = 0xc2;
    // Mark 2, segment length 2, sample depth 1, height 2 and width 2 bytes; hence the height at 5
    // and the width at 7 below.
    constexpr std::size_t kFrameHeader = 9;
    if (!asText(bytes).starts_with("\xff\xd8"))
        return std::nullopt;
    std::optional<Sides> sides;
    for (std::size_t at = 2; at + kFrameHeader <= bytes.size() && bytes[at] == kMark;) {
        const std::uint8_t kind = bytes[at + 1];
        // Picture data starts here and headers end. The sides are still empty if no frame header
        // came before.
        if (kind == kScan)
            return asText(bytes).find("\xff\xd9", at) != std::string_view::npos ? sides : std::nullopt;
        if (kind >= kFirstFrameKind && kind <= kLastFrameKind && !sides)
            sides = Sides{bigEndian(bytes.subspan(at + 7, 2)), bigEndian(bytes.subspan(at + 5, 2))};
        // The stored length counts its own two bytes but not the mark: a length of 16 moves on by
        // 18. A repeated 0xff is padding and is skipped singly.
        at += kind == kMark ? 1 : 2 + bigEndian(bytes.subspan(at + 2, 2));
    }
    return std::nullopt;
}

void startCodecs()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// A surface on the image's own pixels.
Surface viewOf(const Image& image)
{
    // SDL wants writable pixels. The encoders only read them, and decode() passes an image of its
    // own to be filled. The image must outlive the surface.
    auto* pixels = const_cast<std::uint8_t*>(image.pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * kChannels,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// `write(surface, stream)` is one of the library's encoders. Empty on failure.
template <class Write>
Bytes encode(const Image& image, Write write)
{
    // The encoder trusts the sides, so a buffer of another size would be read past its end.
    if (image.pixels.empty() || image.pixels.size() != byteCount(image.width, image.height))
        return {};
    startCodecs();
    const Surface surface = viewOf(image);
    Bytes encoded;
    // The stream lives on the stack and has no close function, so `write` must tell the library
    // not to close it.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &encoded;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        auto& out = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), first, first + size * count);
        return count;
    };
    stream.seek = [](SDL_RWops*, Sint64, int) { return Sint64{0}; };
    return surface && write(surface.get(), &stream) == 0 ? encoded : Bytes();
}

/// Gives the rows `length` pixels and turns them into columns, so that doing it twice resizes both ways.
Image resizedAndTransposed(const Image& source, int length)
{
    Image result{source.height, length, Bytes(byteCount(source.height, length))};
    // Source pixels per result pixel. From 4 to 2 the step is 2 and the reach 1, so pixel 0
    // averages 0 to 2. From 2 to 4 the step is 0.5 and the reach 0.5, so pixel 1 covers 0.25 to
    // 1.25 and mixes its neighbours 0.75 to 0.25.
    const float step = static_cast<float>(source.width) / static_cast<float>(length);
    const float reach = std::max(step, 1.f) / 2;
    for (int x = 0; x < length; ++x) {
        const float middle = (static_cast<float>(x) + 0.5f) * step;
        const float from = std::max(middle - reach, 0.f);
        const float to = std::min(middle + reach, static_cast<float>(source.width));
        for (int y = 0; y < source.height; ++y) {
            const std::uint8_t* row = source.pixels.data() + byteCount(source.width, y);
            float sum[kChannels] = {};
            for (int i = static_cast<int>(from); static_cast<float>(i) < to; ++i) {
                // The part of source pixel i that lies within the span. Spans cut short at the
                // border still average correctly, because the sum is divided by their real length.
                const float weight = std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i));
                for (int channel = 0; channel < kChannels; ++channel)
                    sum[channel] += weight * static_cast<float>(row[i * kChannels + channel]);
            }
            std::uint8_t* out = result.pixels.data() + byteCount(result.width, x) + byteCount(y, 1);
            for (int channel = 0; channel < kChannels; ++channel)
                out[channel] = static_cast<std::uint8_t>(std::lround(sum[channel] / (to - from)));
        }
    }
    return result;
}

} // namespace

std::optional<Image> Image::decode(ByteView bytes, int largestSide)
{
    const auto pngSides = declaredPngSides(bytes);
    const auto sides = pngSides ? pngSides : declaredJpegSides(bytes);
    if (!sides || std::max(sides->width, sides->height) > static_cast<std::uint32_t>(largestSide))
        return std::nullopt;

    startCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE hands the stream over: the loader closes it, on failure too.
    const Surface surface(IMG_LoadTyped_RW(stream, SDL_TRUE, pngSides ? "PNG" : "JPG"), SDL_FreeSurface);
    // Checked again on the decoded surface, because its sides, not the declared ones, size the
    // buffer.
    if (!surface || std::max(surface->w, surface->h) > largestSide)
        return std::nullopt;
    // A plain copy converts any format, and leaves the pixels of a transparent colour clear.
    Image image{surface->w, surface->h, Bytes(byteCount(surface->w, surface->h))};
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface.get(), nullptr, viewOf(image).get(), nullptr) != 0)
        return std::nullopt;
    return image;
}

Image Image::filled(int width, int height, Rgba color)
{
    const std::array pixel{color.color.r, color.color.g, color.color.b, color.alpha};
    Image image{width, height, Bytes(byteCount(width, height))};
    for (std::size_t at = 0; at < image.pixels.size(); at += kChannels)
        std::memcpy(&image.pixels[at], pixel.data(), kChannels);
    return image;
}

// The position must lie inside the image; it is not checked here.
Rgba Image::at(int x, int y) const
{
    const std::uint8_t* pixel = &pixels[byteCount(width, y) + byteCount(x, 1)];
    return {{pixel[0], pixel[1], pixel[2]}, pixel[kAlpha]};
}

Image Image::resized(int newWidth, int newHeight) const
{
    if (pixels.empty() || std::min(newWidth, newHeight) < 1 || std::max(newWidth, newHeight) > kLargestSide)
        return {};
    Image result = *this;
    // An unchanged size skips the trip through multiplied alpha, which would round the colours.
    if (newWidth == width && newHeight == height)
        return result;
    // Otherwise the unseen colour of transparent pixels would bleed into the visible ones beside
    // them.
    premultiply(result.pixels);
    result = resizedAndTransposed(resizedAndTransposed(result, newWidth), newHeight);
    unpremultiply(result.pixels);
    return result;
}

Bytes Image::encodePng() const
{
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, SDL_FALSE); });
}

bool Image::save(const std::filesystem::path& path) const
{
    const auto writeJpeg = [](SDL_Surface* surface, SDL_RWops* out) {
        return IMG_SaveJPG_RW(surface, out, SDL_FALSE, kJpegQuality);
    };
    // The comparison is case-sensitive, so ".JPG" gets a PNG. If encoding fails, no file is
    // written.
    const Bytes encoded = path.extension() == ".jpg" ? encode(*this, writeJpeg) : encodePng();
    return !encoded.empty() && writeFileSafely(path, encoded);
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
void premultiply(std::span<std::uint8_t> pixels)
{
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end; pixel += kChannels)
        if (const int alpha = pixel[kAlpha]; alpha != 255)
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
}

// Rounding makes the way back inexact: 100 at alpha 128 gives 25564 / 128 = 199, not 200. Alpha 0
// is skipped as it cannot divide, and the cap catches colours above their alpha.
void unpremultiply(std::span<std::uint8_t> pixels)
{
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel < end; pixel += kChannels)
        if (const int alpha = pixel[kAlpha]; alpha != 255 && alpha != 0)
            for (int channel = 0; channel < kAlpha; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255));
}

} // namespace simmer
