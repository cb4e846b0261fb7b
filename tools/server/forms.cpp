/*
 * Turns a request's raw fields into checked values. Parse splits a url-encoded body into decoded
 * names and values, and a Form looks names up in such a map, which it refers to but does not own,
 * so the map must outlive it. The readers fetch a field through Raw, which refuses a missing one,
 * and then apply their own limits. A value that breaks a limit ends in a RequestError with status
 * 400 that names the field.
 */
#include "forms.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace sugarvane::serving {
namespace {

using nlohmann::json;

// These limits count bytes, not characters, so a name in a script of three-byte characters holds
// 21 of them.
constexpr std::size_t kNameBytes = 64;
constexpr std::size_t kBoosterBytes = 64;
constexpr std::size_t kMostIds = 100;
constexpr std::int64_t kHighestId = 2147483647;
constexpr std::int64_t kHighestAmount = 1000000000;

RequestError Bad(std::string_view name, std::string_view expected) {
    return RequestError(400, fmt::format("{}: expected {}", name, expected));
}

// The whole text has to be the number: overflow comes back as an error, and a stop before the end
// means trailing text. "-5" and "007" parse, while "", "+5", " 5" and "12a" give nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return {};
    return value;
}

/// A number of json_levels, which the game writes as a string.
std::optional<std::int64_t> LevelNumber(const json& entry, const char* key, std::int64_t high) {
    const auto found = entry.find(key);
    if (found == entry.end()) return {};
    std::optional<std::int64_t> value;
    // The string "4" and the number 4 both give 4. A missing key, another type such as null or
    // 4.0, and a number out of range give nothing, so the caller has one case to refuse.
    if (found->is_string()) value = ParseInteger(found->get_ref<const std::string&>());
    if (found->is_number_integer()) value = found->get<std::int64_t>();
    if (value && (*value < 0 || *value > high)) return {};
    return value;
}

}  // namespace

Form::Fields Form::Parse(std::string_view body) {
    // "a+b%21" becomes "a b!". A "%" without two hexadecimal digits after it, as in "5%" or "%4G",
    // is kept as it stands.
    const auto decode = [](std::string_view text) {
        std::string decoded;
        for (std::size_t at = 0; at < text.size(); ++at) {
            unsigned int byte = 0;
            if (text[at] == '+') {
                decoded += ' ';
            } else if (text[at] == '%' && at + 2 < text.size() &&
                       std::from_chars(text.data() + at + 1, text.data() + at + 3, byte, 16).ptr ==
                           text.data() + at + 3) {
                decoded += char(byte);
                at += 2;
            } else {
                decoded += text[at];
            }
        }
        return decoded;
    };
    Fields fields;
    // Splitting comes before decoding, so an escaped "%26" stays inside its value. "a=b=c&&d"
    // gives a the value "b=c", skips the empty piece and gives d an empty value.
    for (std::size_t start = 0; start < body.size();) {
        std::size_t stop = body.find('&', start);
        if (stop == std::string_view::npos) stop = body.size();
        const std::string_view field = body.substr(start, stop - start);
        const std::size_t equals = std::min(field.find('='), field.size());
        if (!field.empty()) {
            fields.emplace(decode(field.substr(0, equals)),
                           decode(field.substr(std::min(equals + 1, field.size()))));
        }
        start = stop + 1;
    }
    return fields;
}

// The reference points into the fields, so it lasts only as long as they do. A field that is
// present but empty passes here; each reader decides what empty means.
const std::string& Form::Raw(std::string_view name) const {
    const auto found = fields_.find(std::string(name));
    if (found == fields_.end()) throw RequestError(400, fmt::format("{}: missing", name));
    return found->second;
}

std::string Form::Text(std::string_view name, std::size_t limit) const {
    const std::string& text = Raw(name);
    if (text.size() > limit) throw Bad(name, fmt::format("at most {} bytes", limit));
    return text;
}

std::string Form::FilledText(std::string_view name, std::size_t limit) const {
    std::string text = Text(name, limit);
    if (text.empty()) throw Bad(name, "a value");
    return text;
}

std::string Form::Name(std::string_view name) const {
    std::string text = Raw(name);
    if (text.size() > kNameBytes) {
        // With 63 letters and then a two-byte character, byte 64 continues that character, so the
        // cut moves back to 63 and drops it whole.
        std::size_t cut = kNameBytes;
        // The first byte left out must start a character, not continue one.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

std::string Form::Facebook(std::string_view name) const {
    std::string text = Text(name, kNameBytes);
    // Handlers thus see a single value for an account without Facebook, whichever way it was sent.
    return text.empty() ? std::string(kNoFacebook) : text;
}

// Both bounds are allowed values. The int casts in the readers below lose nothing, because their
// upper bounds fit an int.
std::int64_t Form::Integer(std::string_view name, std::int64_t low, std::int64_t high) const {
    const std::optional<std::int64_t> value = ParseInteger(Raw(name));
    if (!value || *value < low || *value > high) {
        throw Bad(name, fmt::format("a whole number from {} to {}", low, high));
    }
    return *value;
}

std::int64_t Form::Id(std::string_view name) const {
    return Integer(name, 1, kHighestId);
}
int Form::Level(std::string_view name) const {
    return int(Integer(name, 1, kLevels));
}
int Form::LevelActive(std::string_view name) const {
    return int(Integer(name, 0, kLevels));
}
std::int64_t Form::Amount(std::string_view name) const {
    return Integer(name, 0, kHighestAmount);
}
int Form::Icon(std::string_view name) const {
    return int(Integer(name, 1, 20));
}
std::string Form::Boosters(std::string_view name) const {
    return Text(name, kBoosterBytes);
}

std::vector<LevelScore> Form::Levels(std::string_view name) const {
    const std::string& text = Raw(name);
    if (text.empty()) return {};
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and so is
    // refused below like any other wrong shape.
    const json levels = json::parse(text, nullptr, false);
    const auto bad = [name] {
        return Bad(name,
                   fmt::format("a list of at most {} {{\"Level\": N, \"Score\": N}}", kLevels));
    };
    if (!levels.is_array() || levels.size() > std::size_t(kLevels)) throw bad();
    std::vector<LevelScore> scores;
    for (const json& entry : levels) {
        if (!entry.is_object()) throw bad();
        const auto level = LevelNumber(entry, "Level", kLevels);
        const auto score = LevelNumber(entry, "Score", kHighestAmount);
        // LevelNumber lets 0 through, which is a valid score but no level. One bad entry refuses
        // the whole list; a repeated level is kept, in the order given.
        if (!level || *level < 1 || !score) throw bad();
        scores.push_back({int(*level), *score});
    }
    return scores;
}

std::vector<std::int64_t> Form::Ids(std::string_view name) const {
    const std::string& text = Raw(name);
    std::vector<std::int64_t> ids;
    // The "<=" gives a trailing comma its own empty piece: "5," reads 5, then "" at the end, and
    // is refused. Without it, that comma would pass unnoticed.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::optional<std::int64_t> id =
            ParseInteger(std::string_view(text).substr(start, comma - start));
        // The count is tested before the id is added, so the 100th id is accepted and the 101st
        // refuses the request.
        if (!id || *id < 1 || *id > kHighestId || ids.size() == kMostIds) {
            throw Bad(name, fmt::format("at most {} ids joined by \",\"", kMostIds));
        }
        ids.push_back(*id);
        start = comma + 1;
    }
    return ids;
}

}  // namespace sugarvane::serving
