// The values of a save file: `<Coin value="120"/>`, each a child of the root.
//
// Integers are decimal, and flags are "True" or "False". A text may hold any bytes at all: when
// XML cannot hold them, "value" has their likeness and a second attribute, "exact", their Base64.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace sugarvane {

void WriteValue(pugi::xml_node root, const char* name, int value);
void WriteValue(pugi::xml_node root, const char* name, bool value);
void WriteValue(pugi::xml_node root, const char* name, const std::string& value);

/// False, and no change to `value`, when it is missing or does not parse.
bool ReadValue(pugi::xml_node root, const char* name, int& value);
bool ReadValue(pugi::xml_node root, const char* name, bool& value);
bool ReadValue(pugi::xml_node root, const char* name, std::string& value);

}  // namespace sugarvane
