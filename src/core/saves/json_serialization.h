// Wrappers that give a list or a dictionary the form of a JSON object.
//
//     nlohmann::json(JsonSerialization<int>{{1, 2}})                      {"excel":[1,2]}
//     nlohmann::json(JsonSerialization<std::string, int>{{{"a", 1}}}) {"keys":["a"],"values":[1]}
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

namespace sugarvane {

template <class... Types>
struct JsonSerialization;

template <class Element>
struct JsonSerialization<Element> {
    std::vector<Element> excel;

    const std::vector<Element>& ToList() const { return excel; }

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(JsonSerialization, excel)
};

template <class Key, class Value>
struct JsonSerialization<Key, Value> {
    std::map<Key, Value> excel;

    const std::map<Key, Value>& ToDictionary() const { return excel; }

    friend void to_json(nlohmann::json& json, const JsonSerialization& wrapper) {
        std::vector<Key> keys;
        std::vector<Value> values;
        for (const auto& [key, value] : wrapper.excel) {
            keys.push_back(key);
            values.push_back(value);
        }
        json = {{"keys", keys}, {"values", values}};
    }

    /// A key without a value is left out, and of two equal keys the first holds.
    friend void from_json(const nlohmann::json& json, JsonSerialization& wrapper) {
        const auto keys = json.at("keys").get<std::vector<Key>>();
        const auto values = json.at("values").get<std::vector<Value>>();
        wrapper.excel.clear();
        for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
            wrapper.excel.emplace(keys[i], values[i]);
        }
    }
};

}  // namespace sugarvane
