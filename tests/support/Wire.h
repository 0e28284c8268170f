#pragma once

#include "base/Files.h"

#include <string>
#include <string_view>

namespace simmer::test {

/// Packed data written out by hand. Separated by blanks: `0A` is a byte in hexadecimal, `~300` a 16-bit and `#300` a
/// 32-bit little-endian number in decimal, `'abc'` a text behind its 16-bit count and `<abc>` a text without one.
Bytes wire(std::string_view notation);

/// "0A FF 00"
std::string hex(ByteView bytes);

} // namespace simmer::test
