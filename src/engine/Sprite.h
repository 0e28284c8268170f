#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

namespace simmer {

enum class Blend { Normal, Additive };

/// A picture, anchored at its centre. Giving it another size does not stretch the picture.
class Sprite : public Node {
public:
    /// Null when the picture is missing or its name empty.
    static Ref<Sprite> create(const Picture& picture);
    /// `part` is in design units from the picture's top left.
    static Ref<Sprite> create(const Picture& picture, Rect part);
    static Ref<Sprite> fromTexture(Texture* texture);
    /// Never null: an empty 0 x 0 sprite stands in for a missing picture.
    static Ref<Sprite> createOrEmpty(const Picture& picture);
    Sprite();

    /// Takes the new picture's size. A missing picture gives false and changes nothing.
    bool setPicture(const Picture& picture);
    const Picture& picture() const;
    Texture* texture() const;
    void setTextureRect(Rect part);

    /// Mirrors the picture only, not the children.
    void setFlippedX(bool flipped);
    bool isFlippedX() const;
    void setBlend(Blend blend);
    void setGreyed(bool greyed);

    /// Whether the drawn alpha at this point of the sprite's own space is at least half; opacity and flip count.
    bool isOpaqueAt(Vec2 local) const;

    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    void show(Picture picture, const TextureRegion& region);
    /// From the picture's space to the sprite's, and back.
    Transform mirror() const;

    Picture picture_;
    TextureRegion whole_;
    TextureRegion shown_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool greyed_ = false;
};

/// A picture stretched to its size with its corners kept. Anchored at its centre; the middle third stretches.
class NineSlice : public Node {
public:
    /// Null when the picture is missing.
    static Ref<NineSlice> create(const Picture& picture);
    static Ref<NineSlice> create(const Picture& picture, Size size);
    NineSlice();

    /// Keeps the node's size, if it has one. A missing picture gives false and changes nothing.
    bool setPicture(const Picture& picture);
    const Picture& picture() const;
    void setGreyed(bool greyed);

    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    Picture picture_;
    TextureRegion region_;
    bool greyed_ = false;
};

/// A rectangle of the node's colour and opacity, anchored at its lower left.
class ColorLayer : public Node {
public:
    static Ref<ColorLayer> create(Rgba color, Size size);
    ColorLayer(Rgba color, Size size);

    void draw(Canvas& canvas, const Transform& toCanvas) const override;
};

/// Shows a part of a picture, growing from the left. Anchored at its centre.
class ProgressBar : public Node {
public:
    /// Null when the picture is missing.
    static Ref<ProgressBar> create(const Picture& picture);
    explicit ProgressBar(TextureRegion region);

    /// 0 to 100, clamped.
    void setPercentage(float percentage);
    float percentage() const;

    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    TextureRegion region_;
    float percentage_ = 0;
};

} // namespace simmer
