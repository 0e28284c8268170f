#pragma once

#include "engine/Label.h"

namespace simmer {

/// How a text looks. Start from a font below: `font::kHaas22.sized(18).colored(color::kOrange).wrapped(365)`.
struct TextStyle {
    const char* fontName = "";
    /// What a bitmap font was made for; 0 for a font that is drawn at any size.
    float nativeSize = 0;
    float size = 0;
    Color color = kWhite;
    Align align = Align::Left;
    float wrapWidth = 0;
    Size box;

    template <class T>
    constexpr TextStyle with(T TextStyle::*field, T value) const
    {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle sized(float newSize) const { return with(&TextStyle::size, newSize); }
    constexpr TextStyle scaled(float factor) const { return sized(size * factor); }
    constexpr TextStyle colored(Color newColor) const { return with(&TextStyle::color, newColor); }
    constexpr TextStyle aligned(Align newAlign) const { return with(&TextStyle::align, newAlign); }
    constexpr TextStyle centered() const { return aligned(Align::Center); }
    /// Widths and boxes count before the label is scaled to its size.
    constexpr TextStyle wrapped(float width) const { return with(&TextStyle::wrapWidth, width); }
    /// In the middle of the box's height, and shrunk until it fits.
    constexpr TextStyle fitted(Size newBox) const { return with(&TextStyle::box, newBox); }
};

namespace font {
inline constexpr TextStyle kHaas15{"Fonts/haas15.fnt", 15, 15};
inline constexpr TextStyle kHaas22{"Fonts/haas22.fnt", 22, 22};
inline constexpr TextStyle kHaas28{"Fonts/haas28.fnt", 28, 28};
inline constexpr TextStyle kInnerShadow{"Fonts/haas40-innershadow.fnt", 20, 20};
inline constexpr TextStyle kGrotesk24{"Fonts/grotesk24.fnt", 24, 24};
inline constexpr TextStyle kStroke22{"Fonts/grotesk_stroke22.fnt", 22, 22};
inline constexpr TextStyle kStroke28{"Fonts/grotesk_stroke28.fnt", 28, 28};
/// For what players type, which may hold any character.
inline constexpr TextStyle kQlassik{"QlassikBold.ttf", 0, 16};
inline constexpr TextStyle kSystem{"Helvetica", 0, 16};
} // namespace font

namespace color {
/// Messages and prompts.
inline constexpr Color kOrange{255, 147, 7};
/// Lists and amounts.
inline constexpr Color kAmber{236, 136, 7};
/// A list item under a finger.
inline constexpr Color kPressed{200, 200, 200};
} // namespace color

/// What lies over what in a scene.
namespace layer {
inline constexpr int kRewardLabels = 998;
inline constexpr int kDialogs = 9999;
inline constexpr int kBigSpinner = 10000;
inline constexpr int kProcessing = 99999;
} // namespace layer

/// How long dialogs, menus and overlays take to come and go.
inline constexpr float kTransitionSeconds = 0.3f;

} // namespace simmer
