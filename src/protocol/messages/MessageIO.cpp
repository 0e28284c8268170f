/*
 * Ties the type byte of a message to the code that reads or writes its type, by way of a 256-entry
 * table built at compile time from the lists in MessageTypes.h. Writing looks up the id and goes
 * back to the concrete type; reading takes the byte, finds the entry and reads the fields. The
 * reader's larger version-dependent and length-checking steps are here too.
 */
#include "protocol/messages/MessageIO.h"

#include "protocol/messages/MessageTypes.h"

namespace simmer {
namespace {

struct MessageType {
    void (*write)(MessageWriter&, const ServerMessage&) = nullptr;
    std::optional<ServerMessage> (*read)(MessageReader&) = nullptr;
    bool serverOnly = false;
};

using TypeTable = std::array<MessageType, 256>;

template <Message T>
void writeAs(MessageWriter& writer, const ServerMessage& message)
{
    writer(*message.as<T>());
}

template <Message T>
std::optional<ServerMessage> readAs(MessageReader& reader)
{
    T message;
    if (!reader.readBody(message))
        return std::nullopt;
    return ServerMessage(std::move(message));
}

template <Message... Types>
constexpr void enter(TypeTable& table, MessageList<Types...>, bool serverOnly)
{
    ((table[Types::kID] = {writeAs<Types>, readAs<Types>, serverOnly}), ...);
}

// Ids in neither list keep null pointers, which readAny() tests for. An id entered twice would
// keep the later entry.
constexpr TypeTable kTypes = [] {
    TypeTable table;
    enter(table, CommonMessages{}, false);
    enter(table, ServerOnlyMessages{}, true);
    return table;
}();

} // namespace

void MessageWriter::write(const ServerMessage& message)
{
    kTypes[message.getMessageID()].write(*this, message);
}

std::optional<ServerMessage> MessageReader::readAny()
{
    const MessageType& type = kTypes[readNumber<std::uint8_t>()];
    if (!type.read || (type.serverOnly && side_ == Side::Client))
        return std::nullopt;
    return type.read(*this);
}

void MessageReader::widenedIn(std::uint8_t first, std::uint32_t& field)
{
    field = version_ >= first ? readNumber<std::uint32_t>() : readNumber<std::uint16_t>();
}

void MessageReader::retiredAfter(std::uint8_t last, int byteCount)
{
    for (int i = 0; i < byteCount && version_ <= last; ++i)
        readNumber<std::uint8_t>();
}

void MessageReader::playerRecord(Bytes& record)
{
    const ByteView bytes = input_.unread();
    PlayerRecordHeader header;
    read(header);
    cutShort_ |= header.restLength > input_.bytesLeft();
    input_.seekBy(header.restLength);
    // Copies header and rest together: with 100 bytes unread at the start and 40 left after the
    // seek, the record is the first 60.
    record.assign(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(input_.bytesLeft()));
}

void MessageReader::bundle(std::vector<ServerMessage>& messages)
{
    while (input_.bytesLeft() > 0) {
        if (auto message = readAny())
            messages.push_back(std::move(*message));
    }
}

void MessageReader::read(std::string& text)
{
    const ByteView bytes = input_.unread();
    // The length is little-endian: bytes 5 and 1 give 5 + 256 = 261, so 263 bytes must be there.
    // Testing for two bytes first keeps bytes[1] in range.
    cutShort_ |= bytes.size() < 2 || bytes.size() - 2 < static_cast<std::size_t>(bytes[0] | bytes[1] << 8);
    text = input_.readString();
}

void MessageReader::read(std::vector<ServerMessage>& list)
{
    readCounted([&] {
        // A dropped entry still uses up one of the count.
        if (auto message = readAny())
            list.push_back(std::move(*message));
    });
}

// With nothing left to read, every list and bundle on the way out ends by itself.
void MessageReader::giveUp()
{
    // Stays set for good, so each enclosing readBody() returns false too and the whole nest is
    // dropped.
    tooDeep_ = true;
    input_.seekTo(static_cast<std::int64_t>(input_.getSize()));
}

} // namespace simmer
