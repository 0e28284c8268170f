#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace simmer::content {

/// The names of an enumeration's values, from 1 on.
using Names = std::span<const std::string_view>;
using Problems = std::vector<std::string>;

struct Bounds {
    std::int64_t least = 0;
    std::int64_t most = INT32_MAX;
};

/// A value in a content file that knows where it stands. Reading never fails: what is missing or wrong goes to the
/// problems, under the row's file and name, and reads as the least value allowed.
class Row {
public:
    /// A whole file. One that cannot be read or parsed has its problem noted, and is empty.
    static Row open(const std::filesystem::path& folder, const std::string& file, Problems& problems);

    template <class... Args>
    bool require(bool holds, fmt::format_string<Args...> rule, Args&&... args) const
    {
        if (!holds)
            complain(fmt::format(rule, std::forward<Args>(args)...));
        return holds;
    }
    void complain(const std::string& rule) const;

    bool has(const std::string& field) const { return value_->contains(field); }
    Row operator[](const std::string& field) const;
    std::vector<std::string> fieldNames() const;
    /// Complains of every field that nobody has asked for: most likely a slip of the pen.
    void rejectUnreadFields() const;

    /// The elements of a list, each named after its key, or else its position.
    std::vector<Row> rows() const;
    /// The same, of a list that must have exactly this length.
    std::vector<Row> rows(std::size_t count) const;

    std::int64_t integer(Bounds bounds = {}) const;
    std::uint32_t number(Bounds bounds = {}) const { return static_cast<std::uint32_t>(integer(bounds)); }
    /// Nothing unless it is written with a decimal point.
    std::optional<double> decimal() const;
    /// Never empty.
    std::string text() const;
    /// The value that it names; 0 when it is none of them.
    std::uint8_t oneOf(Names names) const;

    // Fields that may be left out.
    std::uint32_t numberOr(const std::string& field, std::uint32_t fallback, Bounds bounds = {}) const;
    bool flag(const std::string& field) const;
    /// Midnight UTC of a "YYYY-MM-DD", in unix seconds; 0 when left out.
    std::uint32_t date(const std::string& field) const;

    /// Which of `fields` the row has, counting from 1; it must have exactly one. 0 otherwise.
    std::uint8_t choice(Names fields) const;

private:
    Row(std::shared_ptr<const nlohmann::json> value, std::string place, Problems& problems);
    Row child(const nlohmann::json& value, const std::string& name) const;
    /// Says nothing about a value whose absence has been noted already.
    bool expect(bool holds, const std::string& what) const;

    std::shared_ptr<const nlohmann::json> value_;
    std::string place_;
    Problems* problems_;
    std::shared_ptr<std::set<std::string>> read_ = std::make_shared<std::set<std::string>>();
};

} // namespace simmer::content
