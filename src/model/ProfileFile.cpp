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
    const bool isTagged = asText(file).starts_with(kTag);
    Bytes plain(file.begin() + (isTagged ? kTag.size() : 0), file.end());
    if (isTagged)
        cipherWithValueKey(plain);
    else
        legacyDescramble(plain);
    if (!asText(plain).starts_with(kEnvelopeTag))
        return std::nullopt;

    MessageContainer envelope{DataBuffer(std::move(plain))};
    if (envelope.isError())
        return std::nullopt;
    return ServerMessage::parse(envelope.getData(), envelope.getVersionAPI());
}

} // namespace simmer::profileFile
