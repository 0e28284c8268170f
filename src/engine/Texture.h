#pragma once

#include "base/Ref.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace simmer {

struct TextureSlot;

/// A picture ready for drawing. It goes to the GPU only when first drawn, so game logic runs without one.
class Texture : public Counted {
public:
    /// Null for an image without pixels.
    static Ref<Texture> create(Image image);
    /// Where a picture's file can be had again: a packaged one by its path, and any other, which may change or go, as
    /// bytes.
    struct File {
        bool empty() const { return path.empty() && bytes.empty(); }

        std::string path;
        Bytes bytes;
    };
    /// With the `file` that it came from, the image is let go once drawn or idle and decoded again on demand.
    Texture(Image image, File file);

    Size pixelSize() const;
    /// In design units.
    Size size() const;
    Image toImage() const;
    /// At a pixel counted from the top left; 0 outside.
    std::uint8_t alphaAt(int x, int y) const;
    /// A copy of some whole pixels without their colour. It is made once.
    Texture& greyed(Rect pixels);

    /// An atlas or a font's page: many small pictures that are drawn in among others.
    void markAsSheet() { isSheet_ = true; }
    bool isSheet() const { return isSheet_; }

    /// For the renderer: the pixels to upload, and its note of where they went.
    Image takeImage();
    std::shared_ptr<TextureSlot>& slot() { return slot_; }

    /// Once a frame: lets go of pixels that were loaded a while ago and still have not been drawn.
    static void releaseIdleImages();

private:
    int width_;
    int height_;
    bool isSheet_ = false;
    File file_;
    Image image_;
    mutable Bytes alpha_;
    std::vector<std::pair<Rect, Ref<Texture>>> greyedParts_;
    std::shared_ptr<TextureSlot> slot_;
};

/// The cache of picture files and atlas frames. Names are looked up through the asset search paths.
namespace textures {

/// Null, with a log line, when the file is missing or no picture.
Ref<Texture> load(const std::string& name);
/// `done` runs on a later frame, with null on failure.
void loadAsync(const std::string& name, std::function<void(Texture*)> done);
bool isLoading();
/// For virtual time: blocks until the loads under way are decoded, so that the next step delivers them.
void waitForLoads();
/// Drops one file, so that a changed one is read again.
void forget(const std::string& name);
/// Drops every picture that no node uses.
void purgeUnused();

/// Registers the frames of a ".plist" frame list; its picture has the same name with ".png".
bool addAtlas(const std::string& plistName);
/// Quiet: a miss is neither logged nor counted.
bool hasFrame(const std::string& frameName);

} // namespace textures

/// Where a picture comes from. A plain text is a file name; frame("…") names an atlas frame.
struct Picture {
    Picture() = default;
    Picture(std::string file) : name(std::move(file)) {}
    Picture(const char* file) : name(file) {}

    bool empty() const { return name.empty(); }
    bool operator==(const Picture&) const = default;

    std::string name;
    bool isFrame = false;
};

inline Picture frame(std::string name)
{
    Picture picture(std::move(name));
    picture.isFrame = true;
    return picture;
}

/// The pixels that show a picture. An atlas frame has lost its clear margins, so they may cover less than its size.
struct TextureRegion {
    /// Nothing, with a log line unless the name is empty, when the picture is missing.
    static std::optional<TextureRegion> find(const Picture& picture);
    static TextureRegion whole(Texture& texture);

    /// `part` is in design units from the picture's top left.
    TextureRegion cropped(Rect part) const;
    TextureRegion greyed() const;

    Ref<Texture> texture;
    /// From the texture's top left.
    Rect pixels;
    /// Where those pixels lie in the picture, in design units from its lower left.
    Rect covered;
    Size size;
};

} // namespace simmer
