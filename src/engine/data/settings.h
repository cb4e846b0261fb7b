#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sugarvane {

/// The tuning values: prices, rewards, timings, hosts and keys.
///
/// The shipped file declares which settings there are and, by its values, their types (write
/// 2.0, not 2, for a number that may have a fraction). Every mistake is a `StartupError` that
/// names the setting and what was expected, and never its value, which may be a key.
class Settings {
public:
    using Value = std::variant<bool, int, float, std::string, std::vector<int>>;

    static constexpr std::string_view kFileName = "settings.json";

    /// From the text of the shipped file.
    explicit Settings(std::string_view json);

    /// Takes over the values of another file, which may hold just a few.
    void OverrideFromFile(std::string_view json);

    /// Takes over "NAME=VALUE" from the command line. A text needs no quotes.
    void Override(std::string_view assignment);

    /// `T` is one of the types of `Value`.
    template <class T>
    const T& Get(std::string_view name) const {
        return std::get<T>(Expect(name, T{}));
    }

    /// For a number that makes sense only within bounds, both included.
    int GetBetween(std::string_view name, int least, int most) const;

private:
    const Value& Find(std::string_view name) const;
    const Value& Expect(std::string_view name, const Value& sample) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace sugarvane
