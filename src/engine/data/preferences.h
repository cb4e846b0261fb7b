#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sugarvane {

class Storage;

/// Small values that outlive a run, by key. The world writes a change to the disk within half a
/// second, so a killed game cannot claim a reward twice.
///
/// A file that cannot be read is kept aside, and the store starts empty.
class Preferences {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view kFileName = "preferences.json";

    explicit Preferences(Storage& storage);

    bool HasKey(std::string_view key) const { return values_.contains(key); }

    /// A missing key, or one of the other type, gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    const Values& values() const { return values_; }

    /// Writes the changes now, if there are any. After a failure they still count as unsaved.
    bool Save();

    /// Called at the end of each frame: saves a lone change at once, and a burst of them together.
    void SaveWhenDue(double now);

private:
    void Set(std::string_view key, Value value);

    Storage& storage_;
    Values values_;
    bool unsaved_ = false;
    bool damagedFileInTheWay_ = false;
    double nextSave_ = 0;
};

}  // namespace sugarvane
