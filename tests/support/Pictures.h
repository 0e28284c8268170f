#pragma once

#include "engine/Assets.h"
#include "engine/Snapshot.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace simmer {

inline void PrintTo(Vec2 point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

inline void PrintTo(Rgba pixel, std::ostream* out)
{
    *out << testing::PrintToString(std::vector<int>{pixel.color.r, pixel.color.g, pixel.color.b, pixel.alpha});
}

} // namespace simmer

namespace simmer::test {

/// Sets the stage up as the game does for a surface of that size: search paths, art set, design size and atlases.
inline void usePackagedArt(Size pixels = {1024, 768})
{
    const bool isLarge = pixels.width > 1024 && pixels.height > 768;
    const std::string artSet = isLarge ? "Screens/Retina" : "Screens/NotRetina";
    assets::setSearchPaths({"Music", "Fonts", "Data", artSet, artSet + "/Cache"});
    Stage& stage = Stage::get();
    stage.setPixelSize(pixels);
    stage.setContentScale(isLarge ? 2 : 1);
    stage.setDesignWidth(1024, {1024.0f / 768, 2});
    textures::addAtlas("Interface/ModernUI.plist");
    for (const auto& file : std::filesystem::directory_iterator(packageFolder() / artSet))
        if (file.path().extension() == ".plist")
            textures::addAtlas(file.path());
}

/// For looking at a screen: with SIMMER_SCREENSHOTS set to a folder, saves the running scene there as "<name>.png".
inline void saveScreenshot(const std::string& name)
{
    const char* folder = std::getenv("SIMMER_SCREENSHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    const auto image = screenshot();
    EXPECT_TRUE(image && image->save(std::filesystem::path(folder) / (name + ".png"))) << name;
}

} // namespace simmer::test
