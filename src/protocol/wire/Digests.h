#pragma once

#include "base/Files.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace simmer {

/// The CRC-32 of IEEE 802.3, over everything it has been fed.
class crc32 {
public:
    void ProcessCRC(ByteView bytes);
    std::uint32_t value() const { return value_; }

private:
    std::uint32_t value_ = 0;
};

class SHA1 {
public:
    void update(std::string_view text);
    void update(std::istream& stream);

    /// The digest as 40 lower-case hexadecimal digits. The object then starts afresh.
    std::string final();

private:
    void transformPending();

    std::array<std::uint32_t, 5> state_{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string pending_;
    std::uint64_t blocks_ = 0;
};

/// What the server knows a social-network account by: the SHA-1 of the build's id salt followed by the account's id.
std::string hashAccountID(std::string_view accountID);

} // namespace simmer
