/*
 * Wraps a message in an envelope with the session id, sends it through HTTPRequest and turns
 * whatever comes back into one ServerMessage. Failures become an ErrorMessage, so the reply
 * function has a single path to handle. The session id is shared by sending and checking, and is
 * mirrored in the settings.
 */
#include "protocol/ServerConnection.h"

#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "host/HostCallbacks.h"
#include "platform/SettingsKeys.h"
#include "protocol/HTTPRequest.h"
#include "protocol/messages/SessionMessages.h"

#include <algorithm>
#include <cctype>

namespace simmer {
namespace {

ErrorMessage badEnvelope()
{
    return {ErrorInvalidReply, "Wrong message format or checksum"};
}

ErrorMessage badBuffer()
{
    return {ErrorInvalidReply, "Invalid buffer received"};
}

ErrorMessage noResponse()
{
    return {ErrorNoResponse, "No responce, possible unavailable internet connection."};
}

bool isWebAddress(std::string url)
{
    std::ranges::transform(url, url.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return url.starts_with("http://") || url.starts_with("https://");
}

Ref<Sprite> spriteFrom(ByteView file)
{
    if (file.empty() || file.size() > ServerConnection::kLargestPictureFile)
        return nullptr;
    auto image = Image::decode(file, ServerConnection::kLargestPictureSide);
    if (!image)
        return nullptr;
    const Ref<Texture> texture = Texture::create(std::move(*image));
    return texture ? Sprite::fromTexture(texture) : nullptr;
}

} // namespace

ServerConnection& ServerConnection::sharedConnection()
{
    return immortal<ServerConnection>();
}

// The settings hold the id as an int, and the casts keep its bits: 4000000000 is stored as
// -294967296 and comes back as 4000000000.
ServerConnection::ServerConnection()
    : sessionID_(static_cast<std::uint32_t>(Settings::get().getInt(settingsKey::kSessionID)))
{}

void ServerConnection::setSessionID(std::uint32_t sessionID)
{
    sessionID_ = sessionID;
    Settings::get().setInt(settingsKey::kSessionID, static_cast<int>(sessionID));
}

void ServerConnection::sendMessage(const ServerMessage& message, ReplyFunction reply, bool force)
{
    if (GlobalVariables::offlineMode && !force)
        return;
    MessageContainer envelope;
    envelope.setSessionID(sessionID_);
    const DataBuffer request = envelope.pack(message.pack());
    HTTPRequest::Send(request.getData(), [this, reply = std::move(reply)](ByteView bytes, int status) {
        const ServerMessage answer = handleResponse(bytes, status);
        if (reply)
            reply(&answer);
    });
}

ServerMessage ServerConnection::handleResponse(ByteView bytes, int status)
{
    // The status matters only for an answer without bytes; one with bytes is judged by its
    // content.
    if (bytes.empty())
        return status == httpStatus::kNoConnection ? noResponse() : badBuffer();

    MessageContainer envelope{DataBuffer(bytes)};
    // With session 7, an envelope marked 7 or 0 passes and one marked 9 is refused. Without a
    // session any number passes.
    const bool foreign = isSessionCreated() && envelope.getSessionID() != 0 && envelope.getSessionID() != sessionID_;
    if (foreign || envelope.isError())
        return badEnvelope();

    const auto message = ServerMessage::parse(envelope.getData(), envelope.getVersionAPI());
    if (!message)
        return badBuffer();

    // The stored session is the only key to the restaurant: a late answer to an earlier request must not replace it.
    if (!isSessionCreated()) {
        // Until a session exists, only a new session or a DeltaTimeMessage is let through, and
        // only the former sets the id.
        if (const auto* session = messageAs<NewSessionMessage>(message))
            setSessionID(session->getSessionID());
        else if (!messageAs<DeltaTimeMessage>(message))
            return badBuffer();
    }
    return *message;
}

void ServerConnection::loadImage(const std::string& url, LoadFunction loaded)
{
    // The temporary Ref holds the sprite just until loaded() returns, so a receiver that keeps the
    // picture needs a reference of its own. The other branch posts its null, so that loaded() does
    // not run inside this call.
    if (isWebAddress(url))
        HTTPRequest::Load(url, [loaded = std::move(loaded)](ByteView file) { loaded(spriteFrom(file).get()); });
    else
        Stage::get().post([loaded = std::move(loaded)] { loaded(nullptr); });
}

} // namespace simmer
