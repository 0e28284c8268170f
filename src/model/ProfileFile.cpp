#include "model/ProfileFile.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/Events.h"
#include "engine/Settings.h"
#include "platform/SettingsKeys.h"
#include "protocol/wire/Cipher.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace simmer::profileFile {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTag = "DAT";
constexpr std::string_view kEnvelopeTag = "API";
/// Of one restaurant at one time.
constexpr int kMostCopies = 1000;
constexpr std::string_view kSavedEvent = "PROFILE_SAVED";

std::optional<PlayerRecordHeader> headerIn(ByteView file)
{
    const auto message = decode(file);
    const auto* bundle = messageAs<ConsolidatedPlayerData>(message);
    const auto* player = bundle ? bundle->find<PlayerMessage>() : nullptr;
    if (!player)
        return std::nullopt;
    DataBuffer record = player->getPlayerData();
    return PlayerRecordHeader::read(record);
}

fs::path beside(const fs::path& file, std::string_view suffix)
{
    return fs::path(file) += fmt::format(".{}", suffix);
}

/// Nothing is there, or these very bytes are.
bool canHold(const fs::path& place, ByteView bytes)
{
    if (std::error_code error; fs::symlink_status(place, error).type() == fs::file_type::not_found)
        return true;
    const auto held = readFile(place);
    return held && std::ranges::equal(*held, bytes);
}

/// What is kept of a restaurant is named after it.
std::string nameFor(const PlayerRecordHeader& header)
{
    return fmt::format("{}-{}", header.playerID, header.lastUpdate);
}

/// `first`, with a number after it once that is taken, so that what is kept together shares one name and nothing kept
/// earlier is replaced. Nothing when the folder cannot be looked into.
std::optional<std::string> freeSuffix(const std::string& first, std::span<const std::pair<fs::path, Bytes>> files)
{
    for (int number = 1; number <= kMostCopies; ++number) {
        std::string suffix = number == 1 ? first : fmt::format("{}-{}", first, number);
        if (std::ranges::all_of(files,
                                [&](const auto& file) { return canHold(beside(file.first, suffix), file.second); }))
            return suffix;
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path path()
{
    return assets::writableFolder() / "Player.dat";
}

bool save(PlayerMessage player)
{
    const auto isValid = [](ByteView copy) { return decode(copy).has_value(); };
    const WriteResult result = writeFileInSteps(path(), encode(std::move(player)), isValid);
    if (result == WriteResult::NotWritten)
        printLine("Unable to write user profile to '{}.tmp'", path().string());
    else if (result == WriteResult::NotRenamed)
        printLine("Unable to write user profile to '{}'", path().string());
    else if (result != WriteResult::Done)
        printLine("Unable to read user profile from '{}.tmp'", path().string());
    if (result == WriteResult::Done)
        events::dispatch(kSavedEvent);
    return result == WriteResult::Done;
}

events::Subscription onSaved(std::function<void()> listener)
{
    return events::listen(kSavedEvent, [listener = std::move(listener)](Counted*) { listener(); });
}

std::optional<ServerMessage> load()
{
    const auto file = readFile(path());
    return file ? decode(*file) : std::nullopt;
}

void setAside(const PlayerRecordHeader& header)
{
    auto file = readFile(path());
    if (!file)
        return;
    const std::pair<fs::path, Bytes> profile[] = {{path(), std::move(*file)}};
    const auto suffix = freeSuffix(nameFor(header), profile);
    const fs::path name = suffix ? beside(path(), *suffix) : fs::path();
    if (suffix && renameFile(path(), name))
        logLine("The profile of player {} is kept as {}", header.playerID, name.string());
    else
        logLine("Cannot keep the profile of player {} beside", header.playerID);
}

void setAsideWithSettings(const fs::path& settings)
{
    auto profile = readFile(path());
    const auto header = profile ? headerIn(*profile) : std::nullopt;
    // The settings first, so that a profile set aside never goes without the session that reaches it.
    std::vector<std::pair<fs::path, Bytes>> kept;
    if (auto bytes = readFile(settings))
        kept.emplace_back(settings, std::move(*bytes));
    if (header)
        kept.emplace_back(path(), std::move(*profile));
    if (kept.empty())
        return;
    // Without a profile the session alone still reaches the restaurant on its server.
    const auto session = static_cast<std::uint32_t>(Settings::peek(settings).getInt(settingsKey::kSessionID));
    const auto suffix = freeSuffix(header ? nameFor(*header) : fmt::format("session-{}", session), kept);
    // A copy that cannot be made is no reason to keep the player from the new restaurant.
    for (const auto& [file, bytes] : kept) {
        const fs::path copy = suffix ? beside(file, *suffix) : fs::path();
        // A fresh server may give the new restaurant the old one's player id and an earlier time, so the old profile
        // must not be there to win; the settings stay, as the new restaurant's.
        const bool isKept = suffix && (file == path() ? renameFile(file, copy) : writeFileSafely(copy, bytes));
        if (isKept)
            logLine("The restaurant given up is kept in {}", copy.string());
        else
            logLine("Cannot keep {} beside", file.string());
    }
}

Bytes encode(PlayerMessage player)
{
    ConsolidatedPlayerData bundle;
    bundle.addMessage(std::move(player));
    Bytes file = MessageContainer().pack(ServerMessage(std::move(bundle)).pack()).takeData();
    cipherWithValueKey(file);
    file.insert(file.begin(), kTag.begin(), kTag.end());
    return file;
}

std::optional<ServerMessage> decode(ByteView file)
{
    if (!asText(file).starts_with(kTag))
        return std::nullopt;
    Bytes plain(file.begin() + kTag.size(), file.end());
    cipherWithValueKey(plain);
    if (!asText(plain).starts_with(kEnvelopeTag))
        return std::nullopt;

    MessageContainer envelope{DataBuffer(std::move(plain))};
    if (envelope.isError())
        return std::nullopt;
    return ServerMessage::parse(envelope.getData(), envelope.getVersionAPI());
}

} // namespace simmer::profileFile
