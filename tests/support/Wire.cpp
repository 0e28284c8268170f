/*
 * Turns the notation of the tests into bytes and bytes back into readable text. wire() reads one
 * mark at a time, skipping blanks, and the mark decides how the rest of the item is read.
 */
#include "support/Wire.h"

#include <fmt/format.h>

#include <sstream>

namespace simmer::test {

Bytes wire(std::string_view notation)
{
    Bytes bytes;
    // Lowest byte first: 300 in two bytes becomes 2C 01.
    const auto addNumber = [&](std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };

    std::istringstream input{std::string(notation)};
    for (char mark = 0; input >> mark;) {
        std::string word;
        if (mark == '\'' || mark == '<') {
            std::getline(input, word, mark == '<' ? '>' : mark);
            if (mark == '\'')
                addNumber(word.size(), 2);
            bytes.insert(bytes.end(), word.begin(), word.end());
        } else if (mark == '#' || mark == '~') {
            input >> word;
            // Signed parsing admits negative numbers: #-1 gives FF FF FF FF.
            addNumber(static_cast<std::uint64_t>(std::stoll(word)), mark == '#' ? 4 : 2);
        } else {
            // Here the mark was already the first hexadecimal digit, so it goes back.
            input.unget() >> word;
            addNumber(std::stoul(word, nullptr, 16), 1);
        }
    }
    return bytes;
}

std::string hex(ByteView bytes)
{
    return fmt::format("{:02X}", fmt::join(bytes, " "));
}

} // namespace simmer::test
