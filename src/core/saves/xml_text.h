// XML can hold UTF-8 only, and of the control characters only tabs and line ends.
#pragma once

#include <string>
#include <string_view>

namespace sugarvane {

bool IsXmlText(std::string_view text);

/// With a replacement mark for each byte that XML cannot hold.
std::string ToXmlText(std::string_view text);

}  // namespace sugarvane
