#pragma once

#include "base/Ref.h"
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <functional>
#include <string>

namespace simmer {

/// A picture ready for drawing. It goes to the GPU only when first drawn, so game logic runs without one.
class Texture : public Counted {
public:
    static Ref<Texture> create(Image image);

    Size pixelSize() const;
    /// In design units.
    Size size() const;
    Image toImage() const;
};

/// The cache of picture files and atlas frames. Names are looked up through the asset search paths.
namespace textures {

/// Null, with a log line, when the file is missing or no picture.
Ref<Texture> load(const std::string& name);
/// `done` runs on a later frame, with null on failure.
void loadAsync(const std::string& name, std::function<void(Texture*)> done);
bool isLoading();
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

} // namespace simmer
