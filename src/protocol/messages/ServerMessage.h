#pragma once

#include "protocol/wire/DataBuffer.h"
#include "protocol/wire/MessageContainer.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace simmer {

/// A message is a plain struct with its type id `kID` and, unless it is empty, a `fields(io)` that lists its fields in
/// wire order for both reading and writing. MessageIO.h has the forms; MessageTypes.h lists the types.
template <class T>
concept Message = std::same_as<decltype(T::kID), const std::uint8_t>;

/// A message of any type. Every message converts to one, and messageAs() gets it back. Copies share one unchanging
/// message, so keeping a reply is cheap.
class ServerMessage {
public:
    template <Message T>
    ServerMessage(T message) : id_(T::kID), message_(std::make_shared<const T>(std::move(message)))
    {}

    std::uint8_t getMessageID() const { return id_; }

    /// The type byte and the fields in the current layout, positioned at the start.
    DataBuffer pack() const;

    /// Reads one message as `version` laid it out. Missing bytes read as zeros. Nothing comes of an unknown type byte
    /// (which stays consumed), of a request that only a server reads, or of nesting deeper than kDeepestNesting.
    static std::optional<ServerMessage> parse(DataBuffer& input, std::uint8_t version = kProtocolVersion);
    /// For the server: knows every type, and refuses a message that is cut short or followed by further bytes.
    static std::optional<ServerMessage> parseRequest(DataBuffer& input, std::uint8_t version = kProtocolVersion);

    /// The message as its receiver would get it.
    std::optional<ServerMessage> copy() const;

    template <Message T>
    const T* as() const
    {
        return id_ == T::kID ? static_cast<const T*>(message_.get()) : nullptr;
    }

    static constexpr int kDeepestNesting = 16;

private:
    std::uint8_t id_;
    std::shared_ptr<const void> message_;
};

/// The message if it is a T; null for any other and for none. Valid as long as `message` is.
template <Message T>
const T* messageAs(const ServerMessage* message)
{
    return message ? message->as<T>() : nullptr;
}

template <Message T>
const T* messageAs(const ServerMessage& message)
{
    return message.as<T>();
}

template <Message T>
const T* messageAs(const std::optional<ServerMessage>& message)
{
    return message ? message->as<T>() : nullptr;
}

template <Message T>
const T* messageAs(ServerMessage&&) = delete;
template <Message T>
const T* messageAs(std::optional<ServerMessage>&&) = delete;

/// A bool with its own two bytes on the wire; only `yes` reads as true. A bare bool is 1 or 0, and true unless 0.
struct Flag {
    bool& value;
    std::uint8_t yes;
    std::uint8_t no;
};

inline Flag yesNo(bool& value)
{
    return {value, 1, 2};
}

/// The result byte of most replies. Whatever is not Done is a failure.
enum class RequestResult : std::uint8_t { Done = 1, Failed = 2 };

/// What the bundles share: messages back to back up to the end of the body, without a count.
struct MessageBundle {
    std::vector<ServerMessage> messages;

    void fields(auto& io) { io.bundle(messages); }
    void addMessage(ServerMessage message) { messages.push_back(std::move(message)); }
    const std::vector<ServerMessage>& getMessages() const { return messages; }

    /// The first T in the bundle, or null.
    template <Message T>
    const T* find() const
    {
        for (const ServerMessage& message : messages) {
            if (const T* found = message.as<T>())
                return found;
        }
        return nullptr;
    }
};

enum ErrorMessageType : std::uint8_t {
    /// Malformed, unexpected, or from another session.
    ErrorInvalidReply = 3,
    ErrorRestaurantNotFound = 4,
    ErrorAnotherDevice = 7,
    ErrorNoResponse = 8,
};

/// A failure, reported by the server or made up by the connection in place of a reply.
struct ErrorMessage {
    static constexpr std::uint8_t kID = 87;
    ErrorMessageType type{};
    std::string text;

    void fields(auto& io) { io(type, text); }
    ErrorMessageType getType() const { return type; }
    const std::string& getMessage() const { return text; }
};

} // namespace simmer
