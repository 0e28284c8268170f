#pragma once

#include "protocol/wire/DataBuffer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace simmer {

/// The layout that every writer uses. Readers also know all the earlier ones.
inline constexpr std::uint8_t kProtocolVersion = 30;

/// Who packed an envelope, and when by the game clock.
struct EnvelopeStamp {
    std::uint32_t timestamp = 0;
    std::string platformCode;
    std::string versionText;
};

/// Tells envelopes where their stamp comes from. Without a source it is the device's clock and two empty texts.
void setEnvelopeStampSource(std::function<EnvelopeStamp()> source);

/// The envelope around one packed message, on the wire and in files: stamp, session, checksum and an enciphered body.
class MessageContainer {
public:
    /// An envelope for writing.
    MessageContainer() = default;
    /// Reads one from the input's position to its end.
    explicit MessageContainer(DataBuffer& input);
    explicit MessageContainer(DataBuffer&& input) : MessageContainer(input) {}

    void setSessionID(std::uint32_t sessionID) { sessionID_ = sessionID; }

    /// The complete envelope around `body`, positioned at its start.
    DataBuffer pack(DataBuffer body) const;
    DataBuffer pack(DataBuffer body, const EnvelopeStamp& stamp) const;

    bool isError() const { return error_; }
    bool isValid() const { return !error_ && computeChecksum(body_) == checksum_; }

    /// The plain body of an envelope that was read without error.
    DataBuffer& getData() { return body_; }
    std::uint8_t getVersionAPI() const { return version_; }
    std::uint32_t getSessionID() const { return sessionID_; }
    const EnvelopeStamp& getStamp() const { return stamp_; }

    static std::uint32_t computeChecksum(const DataBuffer& body);

private:
    bool readHeader(DataBuffer& input);
    bool readBody(DataBuffer& input);

    EnvelopeStamp stamp_;
    std::uint32_t checksum_ = 0;
    std::uint32_t sessionID_ = 0;
    std::uint8_t version_ = kProtocolVersion;
    DataBuffer body_;
    bool error_ = false;
};

} // namespace simmer
