/*
 * Cuts script lines into words and reads numbers. splitWords() works on a view that shrinks from
 * the front as each word is taken, with takeQuoted() handling the quoted ones.
 */
#include "drive/script/Words.h"

#include <charconv>
#include <cmath>

namespace simmer::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

/// Takes a quoted word off the front of `line`.
std::optional<std::string> takeQuoted(std::string_view& line)
{
    std::string word;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == line.front()) {
            line.remove_prefix(at + 1);
            return word;
        }
        // A backslash at the very end has nothing to take and counts as itself; the quote is then
        // still open, so the result is nothing.
        if (line[at] == '\\' && at + 1 < line.size())
            word += line[++at] == 'n' ? '\n' : line[at];
        else
            word += line[at];
    }
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::string>> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    while (true) {
        // On a line with only blanks left the search gives npos, which min() turns into the full
        // length, so the line becomes empty and the loop ends.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#')
            return words;
        // The line is shortened by the size of the word just stored. A quote further inside is an
        // ordinary character: a"b is one word.
        if (line.front() != '"' && line.front() != '\'')
            line.remove_prefix(words.emplace_back(line.substr(0, line.find_first_of(kBlanks))).size());
        else if (const auto word = takeQuoted(line))
            words.push_back(*word);
        else
            return std::nullopt;
    }
}

std::optional<double> parseNumber(std::string_view word)
{
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // For 12x the parse succeeds but stops at the x, so the end is compared too. from_chars also
    // accepts inf and nan, which isfinite() turns away.
    const bool isNumber = error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace simmer::drive
