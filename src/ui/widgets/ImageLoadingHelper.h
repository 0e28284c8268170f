#pragma once

#include "engine/Sprite.h"

namespace simmer {

/// Downloads one catalogue picture and stores it for this device's art set. It has to be put in the running scene.
class ImageLoadingHelper : public Node {
public:
    using Loaded = std::function<void(Sprite* picture)>;

    /// `path` is a plain file name joined to the temporary folder; any other fails without a request. While `owner`
    /// lives, `loaded` runs exactly once and on a later frame: after the file is written, or with null.
    static Ref<ImageLoadingHelper> create(std::string url, std::string path, Node* owner, Loaded loaded);
    ImageLoadingHelper(std::string url, std::string path, Node* owner, Loaded loaded);

    void update(float dt) override;

private:
    void Request();
    void loadImageCallback(Sprite* picture);
    bool store(Sprite& picture) const;
    void finish(Sprite* picture);

    std::string url_;
    std::string path_;
    Loaded loaded_;
    int requests_ = 0;
    bool finished_ = false;
    std::uint32_t lastRequestTime_ = 0;
};

} // namespace simmer
