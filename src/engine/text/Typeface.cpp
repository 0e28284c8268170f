/*
 * Finds the shared Typeface for a Font: the name's ending picks the loader, and a name with
 * neither ending gets the system font.
 */
#include "engine/text/Typeface.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Label.h"

#include <map>

namespace simmer {
namespace {

constexpr const char* kSystemFontFile = "AlteHaasGrotesk_Bold.ttf";

/// By full path and size.
struct Loaded : std::map<std::pair<std::string, float>, std::unique_ptr<Typeface>> {};

} // namespace

Typeface* Typeface::find(const Font& font)
{
    const bool isBitmap = font.name.ends_with(".fnt");
    const std::string file = isBitmap || font.name.ends_with(".ttf") ? font.name : kSystemFontFile;
    const std::string path = assets::resolve(file);
    // Bitmap fonts are filed under size 0, so one entry serves all sizes. A failed load leaves a
    // null entry, and the next call tries again.
    auto& typeface = immortal<Loaded>()[{path, isBitmap ? 0 : font.size}];
    if (!typeface)
        typeface = isBitmap ? loadBitmapFont(path) : loadOutlineFont(path, font.size);
    if (!typeface) {
        logLine("Font \"{}\" is missing or damaged", file);
        assets::noteMissing(file);
    }
    return typeface.get();
}

} // namespace simmer
