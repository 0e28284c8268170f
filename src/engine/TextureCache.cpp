/*
 * Finds pictures by name, files under their resolved path and atlas frames under their own name.
 * load() decodes on the spot, while loadAsync() queues a Load whose file is decoded on another
 * thread. deliverLoads() is posted to the stage for each step while loads are queued, and reports
 * the finished ones. Both ways end in admit(), which puts the texture in the cache. The cache has
 * no lock, so decodeFile() must not touch it.
 */
#include "engine/Texture.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/PropertyList.h"
#include "engine/Stage.h"

#include <cstdlib>
#include <deque>
#include <future>
#include <unordered_map>

namespace simmer {
namespace {

struct Decoded {
    // Kept beside the image because a picture that is not packaged must be decoded again from
    // these bytes.
    Bytes file;
    std::optional<Image> image;
};

struct Load {
    std::string name;
    std::string path;
    std::future<Decoded> decoding;
    std::function<void(Texture*)> done;
};

struct Cache {
    /// By full path.
    std::unordered_map<std::string, Ref<Texture>> files;
    // Each region holds a reference to its texture, so purgeUnused() leaves an atlas alone while
    // its frames are registered.
    std::unordered_map<std::string, TextureRegion> frames;
    std::deque<Load> loads;
};

Cache& cache()
{
    return immortal<Cache>();
}

/// Safe on any thread.
Decoded decodeFile(const std::string& path)
{
    Decoded decoded{readFile(path).value_or(Bytes())};
    decoded.image = Image::decode(decoded.file);
    return decoded;
}

Ref<Texture> cached(const std::string& path)
{
    const auto found = cache().files.find(path);
    return found != cache().files.end() ? found->second : nullptr;
}

Ref<Texture> admit(const std::string& name, const std::string& path, Decoded decoded)
{
    if (decoded.image) {
        auto file =
            assets::isPackaged(path) ? Texture::File{.path = path} : Texture::File{.bytes = std::move(decoded.file)};
        return cache().files[path] = make<Texture>(std::move(*decoded.image), std::move(file));
    }
    // An empty path means that the name could not be resolved.
    logLine("Picture \"{}\" is {}", name, path.empty() ? "missing" : "damaged or too large");
    assets::noteMissing(name);
    return nullptr;
}

/// Answers in the order of asking. The main thread polls, so that a callback and what it holds never leave it.
void deliverLoads()
{
    auto& loads = cache().loads;
    std::vector<Load> finished;
    // Stops at the first load still decoding, even if later ones are done, to keep the order. A
    // deferred load does not report a timeout, so it counts as finished.
    for (; !loads.empty(); loads.pop_front()) {
        if (loads.front().decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            break;
        finished.push_back(std::move(loads.front()));
    }
    // Must come before the callbacks. One of them may call loadAsync(), which posts a delivery of
    // its own only when the queue is empty; posting afterwards could leave two deliveries running
    // side by side.
    if (!loads.empty())
        Stage::get().post(deliverLoads);
    for (Load& load : finished) {
        // Looked up again because the same picture may have been asked for twice. The second
        // request then shares the first one's texture and its own decoded image is dropped. A
        // deferred load decodes here only if its picture has left the cache meanwhile.
        const Ref<Texture> known = cached(load.path);
        const Ref<Texture> texture = known ? known : admit(load.name, load.path, load.decoding.get());
        if (load.done)
            load.done(texture);
    }
}

std::optional<TextureRegion> parseFrame(const Property& entry, Texture& texture)
{
    const auto box = entry["frame"].numbers();
    const auto offset = entry["offset"].numbers();
    const auto source = entry["sourceSize"].numbers();
    if (box.size() != 4 || offset.size() != 2 || source.size() != 2)
        return std::nullopt;
    const Rect pixels{box[0], box[1], box[2], box[3]};
    // The frame must lie wholly inside the texture; otherwise the intersection is smaller than the
    // frame.
    if (Rect::of({}, texture.pixelSize()).intersected(pixels) != pixels)
        return std::nullopt;
    const float unit = 1 / Stage::get().contentScale();
    const Size size{source[0], source[1]};
    // The offset leads from the picture's centre to the centre of what is left of it.
    const Vec2 corner = size.center() + Vec2{offset[0], offset[1]} - pixels.size().center();
    // A 100 x 80 picture cut down to 60 x 40 with offset (10, 5) has its corner at (50 + 10 - 30,
    // 40 + 5 - 20) = (30, 25), which is (15, 12.5) units at content scale 2.
    return TextureRegion{&texture, pixels, Rect::of(corner * unit, pixels.size() * unit), size * unit};
}

} // namespace

Ref<Texture> textures::load(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const std::string path = assets::resolve(name);
    const Ref<Texture> known = cached(path);
    return known ? known : admit(name, path, decodeFile(path));
}

void textures::loadAsync(const std::string& name, std::function<void(Texture*)> done)
{
    const std::string path = assets::resolve(name);
    // A picture already in the cache needs no thread, but still goes through the queue so that its
    // callback comes later and in turn.
    const auto policy = cached(path) ? std::launch::deferred : std::launch::async;
    // Asked before the push: a queue with loads in it has its delivery posted already.
    if (!isLoading())
        Stage::get().post(deliverLoads);
    cache().loads.push_back({name, path, std::async(policy, decodeFile, path), std::move(done)});
    // The decoders must not outlive the libraries that they call.
    [[maybe_unused]] static const int registered = std::atexit(waitForLoads);
}

bool textures::isLoading()
{
    return !cache().loads.empty();
}

void textures::waitForLoads()
{
    // Waiting for a deferred one would decode a picture that is in the cache already.
    for (const Load& load : cache().loads)
        if (load.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
            load.decoding.wait();
}

void textures::forget(const std::string& name)
{
    // The name itself may be the full path that serves as key. Nodes that show the old texture
    // keep it through their own references.
    cache().files.erase(name);
    cache().files.erase(assets::resolve(name));
}

void textures::purgeUnused()
{
    // A count of 1 is the cache's own reference.
    std::erase_if(cache().files, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

bool textures::addAtlas(const std::string& plistName)
{
    const auto list = Property::read(assets::resolve(plistName));
    const auto texture = list ? load(std::filesystem::path(plistName).replace_extension(".png")) : nullptr;
    std::unordered_map<std::string, TextureRegion> frames;
    if (texture)
        for (const Property& entry : (*list)["frames"].entries)
            if (auto region = parseFrame(entry, *texture))
                frames.emplace(entry.key, std::move(*region));
    // One unreadable or repeated frame rejects the whole atlas, and nothing has been registered by
    // then. Without a list `frames` is empty, so the second test never reaches it.
    if (frames.empty() || frames.size() != (*list)["frames"].entries.size()) {
        logLine("Atlas \"{}\" is missing or damaged", plistName);
        assets::noteMissing(plistName);
        return false;
    }
    texture->markAsSheet();
    // A later atlas takes over names that an earlier one registered.
    for (auto& [name, region] : frames)
        cache().frames.insert_or_assign(name, std::move(region));
    return true;
}

bool textures::hasFrame(const std::string& frameName)
{
    return cache().frames.contains(frameName);
}

std::optional<TextureRegion> TextureRegion::find(const Picture& picture)
{
    // An empty frame name goes this way too, because load() turns it down without a log line.
    if (!picture.isFrame || picture.empty()) {
        const auto texture = textures::load(picture.name);
        return texture ? std::optional(whole(*texture)) : std::nullopt;
    }
    if (const auto found = cache().frames.find(picture.name); found != cache().frames.end())
        return found->second;
    logLine("Frame \"{}\" is in no atlas", picture.name);
    assets::noteMissing(picture.name);
    return std::nullopt;
}

} // namespace simmer
