#pragma once

#include <string>
#include <string_view>

namespace simmer {

/// `text` without its emoji and the invisible characters that build them.
std::string withoutEmoji(std::string_view text);

} // namespace simmer
