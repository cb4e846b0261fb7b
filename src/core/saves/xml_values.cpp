/*
 * Stores named values as children of one XML node and reads them back. Integers and flags become
 * text first, so the string writer alone creates and fills elements; the readers go through
 * `Take`, which assigns only a parsed result.
 */
#include "core/saves/xml_values.h"

#include "core/saves/base64.h"
#include "core/saves/xml_text.h"
#include "engine/base/strings.h"

namespace sugarvane {
namespace {

constexpr const char* kValue = "value";
constexpr const char* kExact = "exact";

template <class T>
bool Take(std::optional<T> parsed, T& value) {
    if (parsed) value = std::move(*parsed);
    return parsed.has_value();
}

// Case and surrounding blanks do not count, so " TRUE " is true; "1" and an empty text are no
// flag.
std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLowerCase(Trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

}  // namespace

void WriteValue(pugi::xml_node root, const char* name, int value) {
    WriteValue(root, name, std::to_string(value));
}

void WriteValue(pugi::xml_node root, const char* name, bool value) {
    // The explicit `std::string` matters: a bare char pointer would convert to bool and call this
    // overload again without end.
    WriteValue(root, name, std::string(value ? "True" : "False"));
}

void WriteValue(pugi::xml_node root, const char* name, const std::string& value) {
    pugi::xml_node element = root.child(name);
    if (!element) element = root.append_child(name);
    // Rewriting clears a former "exact"; left behind, it would win over the new value on reading.
    element.remove_attributes();
    element.append_attribute(kValue) = ToXmlText(value).c_str();
    if (!IsXmlText(value)) element.append_attribute(kExact) = Base64::Encode(value).c_str();
}

bool ReadValue(pugi::xml_node root, const char* name, int& value) {
    return Take(ParseInteger(root.child(name).attribute(kValue).value()), value);
}

bool ReadValue(pugi::xml_node root, const char* name, bool& value) {
    return Take(ParseFlag(root.child(name).attribute(kValue).value()), value);
}

bool ReadValue(pugi::xml_node root, const char* name, std::string& value) {
    const pugi::xml_node element = root.child(name);
    const pugi::xml_attribute likeness = element.attribute(kValue);
    if (!likeness) return false;
    const pugi::xml_attribute exact = element.attribute(kExact);
    return Take(exact ? Base64::Decode(exact.value()) : std::string(likeness.value()), value);
}

}  // namespace sugarvane
