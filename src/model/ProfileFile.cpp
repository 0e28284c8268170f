#include "model/ProfileFile.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "protocol/wire/Cipher.h"

namespace simmer::profileFile {
namespace {

constexpr std::string_view kTag = "DAT";
constexpr std::string_view kEnvelopeTag = "API";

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
    return result == WriteResult::Done;
}

std::optional<ServerMessage> load()
{
    const auto file = readFile(path());
    return file ? decode(*file) : std::nullopt;
}

void setAside(const PlayerRecordHeader& header)
{
    const std::string name = fmt::format("{}.{}-{}", path().string(), header.playerID, header.lastUpdate);
    if (renameFile(path(), name))
        logLine("The profile of player {} is kept as {}", header.playerID, name);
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
