/*
 * Lets picture tests state what they draw and expect as rows of letters. Rows become an image
 * through sketch, which paint saves as a file for the node under test to load, and drawn takes a
 * snapshot of a node and turns it back into rows. SketchTest points the asset lookup at its own
 * folder and gathers log lines while it lives.
 */
#pragma once

#include "support/Folders.h"
#include "support/Pictures.h"
#include "support/Screen.h"

#include "base/Log.h"
#include "engine/Sprite.h"

#include <gmock/gmock.h>

namespace simmer::test {

inline constexpr Rgba kRed{{255, 0, 0}};
inline constexpr Rgba kGreen{{0, 255, 0}};
inline constexpr Rgba kBlue{{0, 0, 255}};
inline constexpr Rgba kClear{kBlack, 0};

using Rows = std::vector<std::string>;

/// A picture written as rows of R, G, B, W and '.' for clear.
inline Image sketch(const Rows& rows)
{
    // The first row sets the width, so there must be at least one row and all must be equally
    // long.
    Image image{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    for (const auto& row : rows) {
        for (const char pixel : row) {
            const auto level = [&](char channel) -> std::uint8_t { return pixel == channel || pixel == 'W' ? 255 : 0; };
            image.pixels.insert(image.pixels.end(), {level('R'), level('G'), level('B')});
            // A clear pixel is black with alpha 0, the same as kClear, so it survives the way back
            // through rowsOf.
            image.pixels.push_back(pixel == '.' ? 0 : 255);
        }
    }
    return image;
}

/// The other way round, with '?' for any other colour.
inline Rows rowsOf(const Image& image)
{
    // Only exact matches replace the '?', alpha included, so half-transparent red stays '?'.
    Rows rows(image.height, std::string(image.width, '?'));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            for (const auto& [letter, color] :
                 {std::pair{'R', kRed}, {'G', kGreen}, {'B', kBlue}, {'W', {}}, {'.', kClear}})
                if (image.at(x, y) == color)
                    rows[y][x] = letter;
    return rows;
}

inline Rows drawn(Node& node, Size size)
{
    return rowsOf(snapshot(node, size).value());
}

/// Puts a node's lower left at `corner` of its parent.
template <class T>
Ref<T> placed(Ref<T> node, Vec2 corner = {})
{
    node->setAnchor(anchor::kBottomLeft);
    node->setPosition(corner);
    return node;
}

/// A package of the test's own files.
class SketchTest : public testing::Test {
protected:
    SketchTest()
    {
        assets::setPackageRoot(folder_.path());
        setLogSink([this](std::string_view, std::string_view line) { log_.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it must go before log_ does.
    ~SketchTest() override { setLogSink({}); }

    void write(const std::string& name, std::string_view text)
    {
        ASSERT_TRUE(writeFileSafely(folder_ / name, asBytes(text)));
    }
    void paint(const std::string& name, const Rows& rows) { ASSERT_TRUE(sketch(rows).save(folder_ / name)); }

    TempFolder folder_;
    std::vector<std::string> log_;
};

} // namespace simmer::test
