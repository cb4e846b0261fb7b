/*
 * Keeps all values in a map and writes them as one JSON object. The constructor fills the map, the
 * setters and deleters change it and raise `unsaved_`, and `Save` lowers that flag once a write
 * succeeds. `SaveWhenDue` only decides when to call `Save`. A damaged file has to be moved aside
 * before the first write, or its contents would be lost.
 */
#include "engine/data/preferences.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/data/json_number.h"
#include "engine/ports/storage.h"

namespace sugarvane {
namespace {

using nlohmann::json;

constexpr double kSecondsBetweenSaves = 0.5;

// All or nothing: one value that is neither a text nor an int, as in {"a": 1, "b": true}, makes
// the whole file count as damaged. Broken JSON parses to a discarded value, which is no object
// either.
std::optional<Preferences::Values> Parse(const std::string& text) {
    const json file = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!file.is_object()) return {};
    Preferences::Values values;
    for (const auto& [key, value] : file.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (IsInt(value)) {
            values[key] = value.get<int>();
        } else {
            return {};
        }
    }
    return values;
}

std::string Format(const Preferences::Values& values) {
    json file = json::object();
    for (const auto& [key, value] : values) {
        std::visit([&entry = file[key]](const auto& held) { entry = held; }, value);
    }
    // By default `dump` throws on a text that is not valid UTF-8. With `replace` the bad bytes
    // become U+FFFD, and the rest is still saved.
    return file.dump(1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace) + '\n';
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Preferences::Preferences(Storage& storage) : storage_(storage) {
    const FileContents file = storage_.Read(kFileName);
    if (file.status == FileContents::Status::Missing) return;
    if (std::optional<Values> values = Parse(file.bytes)) {
        values_ = std::move(*values);
        return;
    }
    Log::Warning("{} is damaged; the preferences start afresh", kFileName);
    // If the move fails here, the flag makes `Save` try it again before it writes.
    damagedFileInTheWay_ = !storage_.KeepAside(kFileName);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    // Setting an equal value costs no write. Variants of different types never compare equal, so
    // replacing 1 by "1" does count as a change.
    if (entry != values_.end() && entry->second == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) unsaved_ = true;
}

void Preferences::DeleteAll() {
    if (!values_.empty()) unsaved_ = true;
    values_.clear();
}

bool Preferences::Save() {
    if (!unsaved_) return true;
    // A damaged file that has since disappeared no longer blocks the write. While it is there and
    // cannot be moved, nothing is written and the changes stay unsaved.
    if (damagedFileInTheWay_ && storage_.Exists(kFileName) && !storage_.KeepAside(kFileName)) {
        return false;
    }
    damagedFileInTheWay_ = false;
    unsaved_ = !storage_.Write(kFileName, Format(values_));
    return !unsaved_;
}

void Preferences::SaveWhenDue(double now) {
    if (!unsaved_ || now < nextSave_) return;
    // A full disk stays full for a while; trying again twice a second would only flood the log.
    constexpr double kSecondsAfterFailure = 5;
    // A change saved at 10.0 puts the next save at 10.5 or later, so changes at 10.1 and 10.3
    // share one write. After a failure at 10.0 the next try waits until 15.0.
    nextSave_ = now + (Save() ? kSecondsBetweenSaves : kSecondsAfterFailure);
}

}  // namespace sugarvane
