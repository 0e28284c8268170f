/*
 * Reads JSON so that a faulty file yields a list of problems instead of an exception. A Row pairs
 * a value inside a parsed document with its place in words; its children keep the document alive
 * and report to the same list. A missing value is a discarded JSON value, reported where it is
 * first found missing; expect then keeps quiet about it, and the readers return a default.
 */
#include "content/Row.h"

#include "base/Files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace simmer::content {
namespace {

using Json = nlohmann::json;

// Differs from a null written in the file, which is a value of the wrong type and is reported as
// such.
const Json kMissing(Json::value_t::discarded);

/// Far more than any label shows, and well within what the wire holds.
constexpr std::size_t kLongestText = 1000;

} // namespace

Row::Row(std::shared_ptr<const Json> value, std::string place, Problems& problems)
    : value_(std::move(value)), place_(std::move(place)), problems_(&problems)
{}

Row Row::open(const std::filesystem::path& folder, const std::string& file, Problems& problems)
{
    const auto document = std::make_shared<Json>(kMissing);
    // The row shares the document, so parsing into it below also fills the row. If that fails, the
    // row stays a missing value and expect is silent about it.
    const Row row(document, file, problems);
    const auto bytes = readFile(folder / file);
    if (!row.require(bytes.has_value(), "cannot be read"))
        return row;
    try {
        *document = Json::parse(asText(*bytes));
    } catch (const Json::exception& error) { // the only form in which the library tells the line
        // Drops the bracketed id in front of the library's message. Without a space, find gives
        // npos, and npos + 1 is 0, which keeps the whole text.
        const std::string_view what = error.what();
        row.complain(std::string(what.substr(what.find(' ') + 1)));
    }
    return row;
}

Row Row::child(const Json& value, const std::string& name) const
{
    // The new pointer shares ownership of the whole document while pointing at one value inside
    // it, so value must be a reference into the document or kMissing, never a temporary.
    return {std::shared_ptr<const Json>(value_, &value), place_ + ": " + name, *problems_};
}

void Row::complain(const std::string& rule) const
{
    problems_->push_back(place_ + ": " + rule);
}

bool Row::expect(bool holds, const std::string& what) const
{
    return !value_->is_discarded() && require(holds, "must be {}", what);
}

Row Row::operator[](const std::string& field) const
{
    read_->insert(field);
    if (!value_->is_discarded())
        require(has(field), "lacks \"{}\"", field);
    return child(has(field) ? value_->at(field) : kMissing, field);
}

std::vector<std::string> Row::fieldNames() const
{
    std::vector<std::string> names;
    if (expect(value_->is_object(), "a set of fields"))
        for (const auto& field : value_->items())
            names.push_back(field.key());
    return names;
}

// The record of reads belongs to one Row and its copies. Asking for a nested value again gives a
// child with a fresh record, so read and reject through the same one.
void Row::rejectUnreadFields() const
{
    for (const std::string& field : fieldNames())
        require(read_->contains(field), "has no use for \"{}\"", field);
}

std::vector<Row> Row::rows() const
{
    std::vector<Row> rows;
    if (!expect(value_->is_array(), "a list"))
        return rows;
    for (const Json& element : *value_) {
        const bool hasKey = element.contains("key") && element["key"].is_string();
        rows.push_back(
            child(element, hasKey ? element["key"].get<std::string>() : fmt::format("row {}", rows.size() + 1)));
    }
    return rows;
}

std::vector<Row> Row::rows(std::size_t count) const
{
    // Gives count rows in either case, so callers may fill fixed arrays; after a failure they are
    // missing values.
    const bool fits = expect(value_->is_array() && value_->size() == count, fmt::format("a list of exactly {}", count));
    return fits ? rows() : std::vector<Row>(count, child(kMissing, {}));
}

std::int64_t Row::integer(Bounds bounds) const
{
    // Compared as doubles, since a value above INT64_MAX would turn negative as an int64_t and
    // could slip under the upper bound.
    const bool fits = value_->is_number_integer() && value_->get<double>() >= static_cast<double>(bounds.least) &&
                      value_->get<double>() <= static_cast<double>(bounds.most);
    return expect(fits, fmt::format("a whole number from {} to {}", bounds.least, bounds.most))
               ? value_->get<std::int64_t>()
               : bounds.least;
}

std::optional<double> Row::decimal() const
{
    return value_->is_number_float() ? std::optional(value_->get<double>()) : std::nullopt;
}

std::string Row::text() const
{
    const std::string text = value_->is_string() ? value_->get<std::string>() : std::string();
    expect(!text.empty() && text.size() <= kLongestText, fmt::format("a text of 1 to {} bytes", kLongestText));
    return text;
}

std::uint8_t Row::oneOf(Names names) const
{
    const auto name = value_->is_string() ? std::ranges::find(names, value_->get<std::string>()) : names.end();
    const bool isKnown = expect(name != names.end(), fmt::format("one of {}", fmt::join(names, ", ")));
    return isKnown ? static_cast<std::uint8_t>(name - names.begin() + 1) : 0;
}

std::uint32_t Row::numberOr(const std::string& field, std::uint32_t fallback, Bounds bounds) const
{
    return has(field) ? (*this)[field].number(bounds) : fallback;
}

bool Row::flag(const std::string& field) const
{
    if (!has(field))
        return false;
    const Row flag = (*this)[field];
    return flag.expect(flag.value_->is_boolean(), "true or false") && flag.value_->get<bool>();
}

std::uint32_t Row::date(const std::string& field) const
{
    using namespace std::chrono;
    if (!has(field))
        return 0;
    const Row row = (*this)[field];
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    char extra = 0;
    // The trailing %c catches anything after the day: "2024-05-01x" converts four items, not
    // three. 2024-02-30 does parse, but date.ok() refuses it.
    const bool isParsed = std::sscanf(row.text().c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &extra) == 3;
    const year_month_day date{year(y), month(m), day(d)};
    const std::int64_t time = sys_seconds(sys_days(date)).time_since_epoch().count();
    // A time of 0 is refused because it stands for a date left out.
    const bool fits = isParsed && date.ok() && time > 0 && time <= UINT32_MAX;
    return row.expect(fits, "a date as YYYY-MM-DD, from 1971 to 2105") ? static_cast<std::uint32_t>(time) : 0;
}

std::uint8_t Row::choice(Names fields) const
{
    const auto isGiven = [this](std::string_view field) { return has(std::string(field)); };
    if (require(std::ranges::count_if(fields, isGiven) == 1, "needs exactly one of {}", fmt::join(fields, ", ")))
        return static_cast<std::uint8_t>(std::ranges::find_if(fields, isGiven) - fields.begin() + 1);
    // The caller cannot tell which field to read, so all are marked as read; otherwise
    // rejectUnreadFields would complain again about the same slip.
    for (const std::string_view field : fields)
        read_->emplace(field);
    return 0;
}

} // namespace simmer::content
