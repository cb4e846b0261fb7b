/*
 * Fills a map from the shipped file, then lets other files and command line assignments replace
 * its values. Both kinds of override pass through `Find` and `Replacement`, so they can neither
 * add a name nor change a type, and the last one wins. An override file is applied entry by entry,
 * so the entries before a mistake have already been taken over when it throws.
 */
#include "engine/data/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/startup_error.h"
#include "engine/data/json_number.h"

namespace sugarvane {
namespace {

using nlohmann::json;
using Value = Settings::Value;

/// In the order of the types of `Settings::Value`.
constexpr std::array kTypeNames{"true or false", "a whole number", "a number", "a text",
                                "a list of whole numbers, such as [5,10]"};

// Returns the error for the caller to throw. It is given no value, which keeps values out of the
// message.
StartupError Mistake(std::string_view name, std::string_view expected) {
    return StartupError(fmt::format("setting {}: expected {}", name, expected));
}

json ParseFile(std::string_view text) {
    json file = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) {
        throw StartupError(fmt::format("{}: expected a JSON object", Settings::kFileName));
    }
    return file;
}

// The first match decides the type: 2 is an int, 2.0 a float, and an empty array a list. A whole
// number too large for an int matches nothing, rather than turning into a float.
std::optional<Value> ToValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (IsInt(value)) return value.get<int>();
    if (value.is_number_float() && std::isfinite(value.get<float>())) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array() && std::ranges::all_of(value, IsInt)) return value.get<std::vector<int>>();
    return {};
}

Value Replacement(std::string_view name, const Value& shipped, const json& given) {
    // A setting shipped as 2.0 accepts 3 and stores 3.0. The reverse fails: one shipped as 2
    // rejects 3.0, because the types must otherwise be the same.
    if (std::holds_alternative<float>(shipped) && IsInt(given)) return given.get<float>();
    std::optional<Value> value = ToValue(given);
    if (!value || value->index() != shipped.index()) {
        throw Mistake(name, kTypeNames[shipped.index()]);
    }
    return std::move(*value);
}

}  // namespace

Settings::Settings(std::string_view text) {
    const json file = ParseFile(text);
    for (const auto& [name, given] : file.items()) {
        std::optional<Value> value = ToValue(given);
        if (!value) throw Mistake(name, "true, false, a number, a text or a list of whole numbers");
        values_.emplace(name, std::move(*value));
    }
}

void Settings::OverrideFromFile(std::string_view text) {
    const json file = ParseFile(text);
    for (const auto& [name, given] : file.items()) {
        values_.insert_or_assign(name, Replacement(name, Find(name), given));
    }
}

void Settings::Override(std::string_view assignment) {
    // The first equals sign ends the name, so "name=a=b" assigns "a=b".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) throw StartupError("--set: expected NAME=VALUE");
    const std::string name(assignment.substr(0, equals));
    const std::string text(assignment.substr(equals + 1));

    const Value& shipped = Find(name);
    // The present type decides how the assignment is read. For a text, 12 stays "12", and quotes
    // would become part of it. Everything else is parsed as JSON, and what does not parse is
    // reported by `Replacement` as the wrong type.
    const json given = std::holds_alternative<std::string>(shipped)
                           ? json(text)
                           : json::parse(text, nullptr, /*allow_exceptions=*/false);
    values_.insert_or_assign(name, Replacement(name, shipped, given));
}

int Settings::GetBetween(std::string_view name, int least, int most) const {
    const int value = Get<int>(name);
    if (value < least || value > most) {
        throw Mistake(name, fmt::format("a whole number from {} to {}", least, most));
    }
    return value;
}

const Value& Settings::Find(std::string_view name) const {
    const auto entry = values_.find(name);
    if (entry == values_.end()) {
        throw Mistake(name, fmt::format("one of the names in the shipped {}", kFileName));
    }
    return entry->second;
}

const Value& Settings::Expect(std::string_view name, const Value& sample) const {
    const Value& value = Find(name);
    // Only the type of `sample` matters. This check lets `Get` call `std::get` without a
    // `bad_variant_access`; no conversion takes place, so `Get<float>` on an int setting throws.
    if (value.index() != sample.index()) throw Mistake(name, kTypeNames[sample.index()]);
    return value;
}

}  // namespace sugarvane
