/*
 * Reads and writes the start of a player record, and steps over it to learn which layout the rest
 * has.
 */
#include "protocol/messages/PlayerMessages.h"

#include "protocol/messages/MessageIO.h"

namespace simmer {

PlayerRecordHeader PlayerRecordHeader::read(DataBuffer& input)
{
    PlayerRecordHeader header;
    MessageReader(input, kProtocolVersion)(header);
    return header;
}

void PlayerRecordHeader::write(DataBuffer& output) const
{
    MessageWriter{output}(*this);
}

bool SetPlayerMessage::isLegacy() const
{
    DataBuffer input(record);
    PlayerRecordHeader::read(input);
    // The version byte is read only after the tag has matched; without a tag there is none.
    return !input.readTag(kPlayerRecordTag) || input.readByte() == 0;
}

} // namespace simmer
