// The score server: each Facebook player's best score and its stars on every level, asked by
// GET under /sugarvane/score/. A request carries the MD5 of some of its fields followed by the
// secret key, which proves that it comes from the game.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "endpoint.h"

namespace sugarvane::serving {

std::span<const Endpoint> ScoreEndpoints();

/// MD5, as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace sugarvane::serving
