/*
 * Answers two questions about the player and the device, and keeps each answer in a file-level
 * variable so that settings and stage are not asked every time.
 */
#include "model/Utility.h"

#include "base/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "platform/SettingsKeys.h"

#include <cmath>

namespace simmer::Utility {
namespace {

constexpr float kSmallestScreenInches = 0.5f;
constexpr float kTabletInches = 6.5f;

int userAge = 0;
float screenInches = 0;

} // namespace

bool IsUserUnder13()
{
    // While the stored age reads 0, each call asks the settings again.
    if (userAge == 0)
        userAge = Settings::get().getInt(settingsKey::kPlayerAge);
    return userAge < kAdultAge;
}

void ForgetUserAge()
{
    userAge = 0;
}

bool IsPhoneSizeDevice()
{
    // The starting 0 lies below this limit, so the first call measures.
    if (screenInches < kSmallestScreenInches) {
        const auto [width, height] = Stage::get().pixelSize();
        screenInches = std::sqrt(width * width + height * height) / static_cast<float>(Stage::get().dpi());
        logLine("Screen size: {:f} inches", screenInches);
    }
    return screenInches < kTabletInches;
}

} // namespace simmer::Utility
