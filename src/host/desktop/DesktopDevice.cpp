/*
 * Registers the methods for device facts, links and photos on a desktop. Facts are answered
 * directly, from sources such as the clock, the stage and the system. Links from all handlers go
 * through openLink(), which checks them before it passes them on. A photo takes two steps that
 * share one path: the game gets it from getTempFile and must have written the picture there before
 * saveToGallery copies it to the pictures folder.
 */
#include "host/desktop/DesktopDevice.h"

#include "base/BuildSettings.h"
#include "base/Clock.h"
#include "engine/Stage.h"
#include "host/desktop/Emoji.h"
#include "host/desktop/UserFolders.h"

#include <SDL.h>
#include <fmt/chrono.h>

#include <algorithm>

#include <strings.h>
#include <unistd.h>

namespace simmer {

namespace {

using hostClass::kPlatform;
using hostClass::kSharing;

constexpr char kPlatformCode[] = "desktop";
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "mailto:"};

/// Links come from the server too, and any other scheme could start any program.
bool isWebOrMailLink(const std::string& url)
{
    const auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    // Control characters such as line breaks rule a link out. The byte is taken as unsigned
    // because the bytes of UTF-8 letters could otherwise be negative and fall below the space.
    return std::ranges::any_of(kLinkSchemes, startsWith) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

int freeMegabytes()
{
    // The product is formed in 64 bits, since the bytes may exceed an int, and `>>` binds more
    // loosely than `*`, so it shifts the whole product: 500000 pages of 4096 bytes give 1953.
    return static_cast<int>(std::int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

std::filesystem::path unusedPhotoName(const std::filesystem::path& folder)
{
    const std::string stem =
        fmt::format("Simmer Street {:%Y-%m-%d %H.%M.%S}", fmt::localtime(deviceClock::unixSeconds()));
    auto path = folder / (stem + ".png");
    // The plain name is tried first, so a second photo within the same second gets " (2)" and a
    // third " (3)".
    for (int number = 2; fileExists(path); ++number)
        path = folder / fmt::format("{} ({}).png", stem, number);
    return path;
}

} // namespace

DesktopDevice::DesktopDevice(MethodTable& methods, const DesktopOptions& options, std::filesystem::path tempFolder)
    : options_(options), tempFolder_(std::move(tempFolder))
{
    addFacts(methods);
    addLinks(methods);
    methods.add(kSharing, "getTempFile", [this] { return preparedPhoto().string(); });
    methods.add(kSharing, "saveToGallery", [this] { savePhoto(); });
}

void DesktopDevice::addFacts(MethodTable& methods)
{
    methods.add(kPlatform, "unixTime", [] { return static_cast<int>(deviceClock::unixSeconds()); });
    methods.add(kPlatform, "getVersionString", [] { return std::string(build::kVersion); });
    methods.add(kPlatform, "getPlatformCode", [] { return std::string(kPlatformCode); });
    // The stage is asked on each call, so the answer follows its current surface and not the one
    // at start.
    methods.add(kPlatform, "screenWidth", [] { return static_cast<int>(Stage::get().pixelSize().width); });
    methods.add(kPlatform, "screenHeight", [] { return static_cast<int>(Stage::get().pixelSize().height); });
    methods.add(kPlatform, "getFreeMemory", freeMegabytes);
    methods.add(kPlatform, "tempFolder", [this] { return tempFolder_.string(); });
    methods.add(kPlatform, "filterEmoji", [](const std::string& text) { return withoutEmoji(text); });
    methods.add(kPlatform, "IsAppInstalled", [](const std::string&) { return false; });
}

void DesktopDevice::addLinks(MethodTable& methods)
{
    methods.add(kPlatform, "canOpenURL", isWebOrMailLink);
    methods.add(kPlatform, "openURL", [this](const std::string& url) { openLink(url); });
    methods.add(kPlatform, "rate", [this] { openLink(build::kStoreLink); });
    methods.add(hostClass::kRatePopup, "doRate", [this] { openLink(build::kStoreLink); });
    // The first argument is ignored; a desktop opens the web link.
    methods.add(kSharing, "followInstagram",
                [this](const std::string&, const std::string& webLink) { openLink(webLink); });
}

void DesktopDevice::openLink(const std::string& url) const
{
    // The check comes first, so the callback in the options gets only links that passed it, just
    // as SDL does. SDL is used only when no callback is set.
    if (!isWebOrMailLink(url))
        logLine("Not opening {:?}: it is no web or mail link", url);
    else if (options_.openLink)
        options_.openLink(url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        logLine("Unable to open {:?}: {}", url, SDL_GetError());
}

std::filesystem::path DesktopDevice::preparedPhoto() const
{
    // An empty folder has to give an empty path; joined with the name it would point into the
    // working directory.
    return tempFolder_.empty() ? tempFolder_ : tempFolder_ / "shared-photo.png";
}

void DesktopDevice::savePhoto() const
{
    const auto photo = readFile(preparedPhoto());
    // A folder from the options takes precedence over the user's own pictures folder.
    const auto folder = options_.picturesFolder.empty() ? userFolders::pictures() : options_.picturesFolder;
    if (!photo || folder.empty()) {
        // When both are missing, the message names the photo: "there is none".
        logLine("Unable to save the photo: there is {}", photo ? "no pictures folder" : "none");
        return;
    }
    // A failure here needs no message of its own, because the write below then fails and reports
    // the path.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The name is free only at the moment of the check, so the write follows directly.
    const auto path = unusedPhotoName(folder);
    if (writeFileSafely(path, *photo))
        logLine("Photo saved to '{}'", path.string());
    else
        logLine("Unable to save the photo to '{}'", path.string());
}

} // namespace simmer
