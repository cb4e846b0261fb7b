// What is saved, as `drive` reports it.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sugarvane {

class PlayerUserInfor;
class Preferences;

/// The record's fields under their own names. The level arrays are null until they exist.
nlohmann::ordered_json DescribePlayer(const PlayerUserInfor& me);

nlohmann::ordered_json DescribePreferences(const Preferences& preferences);

}  // namespace sugarvane
