/*
 * Keeps the results of the levels in parallel arrays and turns them into XML text and back.
 * Lookups by level go through `SlotOf`, which maps a number counted from 1 to an index and refuses
 * the rest, so callers get 0 instead of reading out of range. The text carries the index itself:
 * level 1 is written as `iLevel="0"`, and reading expects the same.
 */
#include "core/player/level_arrays.h"

#include <array>
#include <bitset>
#include <climits>

#include <fmt/compile.h>

#include "core/settings/configure.h"
#include "engine/base/strings.h"

namespace sugarvane {
namespace {

constexpr std::size_t kSlots = Configure::MAX_LEVEL;

template <class Number>
bool ReadNumber(pugi::xml_node element, const char* name, int least, int most, Number& number) {
    const std::optional<int> value = ParseInteger(element.attribute(name).value());
    // The range is checked before the conversion, since 256 would turn into 0 in a byte. On
    // failure `number` keeps what it held.
    if (!value || *value < least || *value > most) return false;
    number = Number(*value);
    return true;
}

}  // namespace

void LevelArrays::EnsureLevelArrays() {
    arrLevelScore.resize(kSlots);
    for (auto* bytes : {&arrBonusMark, &arrSynchMark, &arrStar}) bytes->resize(kSlots);
}

std::optional<std::size_t> LevelArrays::SlotOf(int level) const {
    if (level < 1 || level > std::ssize(arrLevelScore)) return {};
    return std::size_t(level - 1);
}

int LevelArrays::LevelScore(int level) const {
    const std::optional<std::size_t> slot = SlotOf(level);
    return slot ? arrLevelScore[*slot] : 0;
}

int LevelArrays::LevelStar(int level) const {
    const std::optional<std::size_t> slot = SlotOf(level);
    return slot ? arrStar[*slot] : 0;
}

int LevelArrays::StarsUpTo(int level) const {
    int stars = 0;
    for (int each = 1; each <= level; ++each) stars += LevelStar(each);
    return stars;
}

// Looks down from the last level, so unplayed levels below a won one do not matter. Without arrays
// the scores read 0, and so does the result.
int LevelArrays::HighestLevelWon() const {
    int level = Configure::MAX_LEVEL;
    while (level > 0 && LevelScore(level) <= 0) --level;
    return level;
}

std::string WriteLevels(const LevelArrays& levels) {
    std::string elements;
    // Room for the longest of each number, and for the whole to be enciphered where it lies.
    std::array<char, 128> line;
    elements.reserve(levels.arrLevelScore.size() * line.size());
    for (std::size_t slot = 0; slot < levels.arrLevelScore.size(); ++slot) {
        // The fixed text takes 59 characters, the two `int` values at most 11 each and the three
        // bytes at most 3 each: 90 of the 128.
        char* end = fmt::format_to(
            line.data(),
            FMT_COMPILE(R"(<Level iLevel="{}" iScore="{}" iStar="{}" iBonus="{}" iSynched="{}"/>)"),
            int(slot), levels.arrLevelScore[slot], levels.arrStar[slot], levels.arrBonusMark[slot],
            levels.arrSynchMark[slot]);
        elements.append(line.data(), end).push_back('\n');
    }
    return elements;
}

bool ReadLevels(pugi::xml_node root, LevelArrays& levels) {
    levels = {};
    levels.EnsureLevelArrays();

    bool complete = true;
    std::bitset<kSlots> taken;
    for (const pugi::xpath_node& found : root.select_nodes(".//Level")) {
        const pugi::xml_node element = found.node();
        int number = -1;
        complete &= ReadNumber(element, "iLevel", INT_MIN, INT_MAX, number);
        const auto slot = std::size_t(number);
        // The cast has made a negative number a huge index, so the first test catches it too, and
        // it must come before `taken[slot]`. A surplus or repeated element does not count as
        // damage.
        if (slot >= kSlots || taken[slot]) continue;
        taken[slot] = true;
        complete &= ReadNumber(element, "iScore", INT_MIN, INT_MAX, levels.arrLevelScore[slot]);
        complete &= ReadNumber(element, "iStar", 0, LevelArrays::kMostStars, levels.arrStar[slot]);
        complete &= ReadNumber(element, "iBonus", 0, 1, levels.arrBonusMark[slot]);
        complete &= ReadNumber(element, "iSynched", 0, 1, levels.arrSynchMark[slot]);
    }
    return complete;
}

}  // namespace sugarvane
