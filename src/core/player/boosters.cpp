#include "core/player/boosters.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace sugarvane {

std::string BoosterCounts::get_stringBoosterCurrentValue() {
    std::string text;
    for (const BoosterCountField& field : kBoosterCountFields) {
        int& count = this->*field.count;
        count = std::max(count, 0);
        if (!text.empty()) text += 'v';
        text += std::to_string(count);
    }
    return text;
}

void BoosterCounts::read_BoosterValueFromString(std::string_view text) {
    if (text.empty()) return;
    const std::vector<std::string_view> parts = Split(Trim(text, "v"), 'v');
    const bool hasEight = parts.size() == kBoosterCountFields.size();

    BoosterCounts counts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part that is no number, an empty one too, says the text is not a count at all.
        const std::optional<int> count = ParseInteger(parts[i]);
        if (!count) return;
        if (hasEight) counts.*kBoosterCountFields[i].count = *count;
    }
    *this = counts;
}

}  // namespace sugarvane
