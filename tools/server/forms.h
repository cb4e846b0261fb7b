// The fields of a request, read by the protocol's rules. A reader that meets a missing or bad
// field throws a `RequestError`, so a handler runs on good values only.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sugarvane::serving {

/// A request that the server refuses: the status, and a short plain text for the body.
class RequestError : public std::runtime_error {
public:
    RequestError(int code, const std::string& text) : std::runtime_error(text), status(code) {}
    int status;
};

/// The id_fb of an account that has no Facebook account linked. An empty id_fb means the same.
inline constexpr std::string_view kNoFacebook = "1111111111";

/// The highest level number; levels are numbered from 1.
inline constexpr int kLevels = 3000;

/// A level's best score, by level number.
struct LevelScore {
    int level = 0;
    std::int64_t score = 0;
};

/// A form's fields, or a query's. When a name is repeated, the first value counts.
class Form {
public:
    using Fields = std::multimap<std::string, std::string>;

    explicit Form(const Fields& fields) : fields_(fields) {}

    bool Has(std::string_view name) const { return fields_.contains(std::string(name)); }

    /// Any text of at most `limit` bytes.
    std::string Text(std::string_view name, std::size_t limit = 256) const;

    /// Text that may not be empty.
    std::string FilledText(std::string_view name, std::size_t limit = 256) const;

    /// A player's name, cut to 64 bytes where a character starts; empty when none was typed.
    std::string Name(std::string_view name = "name") const;

    /// An id_fb: a Facebook id, or `kNoFacebook` for none (which an empty field also means).
    std::string Facebook(std::string_view name = "id_fb") const;

    /// Decimal digits, with a minus sign before negative numbers, from `low` to `high`.
    std::int64_t Integer(std::string_view name, std::int64_t low, std::int64_t high) const;

    /// An account's index_id: 1 to 2^31 - 1.
    std::int64_t Id(std::string_view name = "index_id") const;

    /// A level number, 1 to 3000.
    int Level(std::string_view name = "level") const;

    /// The levels passed, 0 to 3000.
    int LevelActive(std::string_view name = "level_active") const;

    /// A score, a coin total or a star total: 0 to 10^9.
    std::int64_t Amount(std::string_view name) const;

    /// An avatar, 1 to 20.
    int Icon(std::string_view name = "index_icon") const;

    /// Eight counts joined by "v", stored as given: at most 64 bytes.
    std::string Boosters(std::string_view name = "booster_value") const;

    /// json_levels: at most 3000 `{"Level": "4", "Score": "1200"}`, with level numbers from 1
    /// (a number may also be a JSON number). An empty field holds no levels.
    std::vector<LevelScore> Levels(std::string_view name = "json_levels") const;

    /// Ids joined by ",", at most 100; an empty field holds none.
    std::vector<std::int64_t> Ids(std::string_view name) const;

    /// The fields of a form url-encoded body, where "+" is a blank and "%XX" a byte.
    static Fields Parse(std::string_view body);

private:
    const std::string& Raw(std::string_view name) const;

    const Fields& fields_;
};

}  // namespace sugarvane::serving
