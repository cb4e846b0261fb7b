/*
 * Builds one sentence from a level's targets. TargetText tallies what the board holds, words slots
 * 1 to 4 in order through Phrase, merges neighbours that read better together, and joins the rest
 * with commas and "and". Merging works on the finished text: it looks for " cookies", "bring down
 * " and " and " inside phrases. A change to the wording in the tables or in Phrase can therefore
 * change how targets are joined.
 */
#include "generator/target_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <fmt/core.h>

#include "board/item_kinds.h"

namespace sugarvane {
namespace {

struct Words {
    std::string_view one, many;
};

/// The collectibles as their pictures show them.
constexpr std::array<Words, 20> kCollectibles{{
    {"cupcake", "cupcakes"},
    {"pair of cherries", "pairs of cherries"},
    {"candy cane", "candy canes"},
    {"lollipop", "lollipops"},
    {"pink donut", "pink donuts"},
    {"ice-cream cone", "ice-cream cones"},
    {"pair of macarons", "pairs of macarons"},
    {"slice of cake", "slices of cake"},
    {"gingerbread house", "gingerbread houses"},
    {"jelly bear", "jelly bears"},
    {"toffee apple", "toffee apples"},
    {"croissant", "croissants"},
    {"pretzel", "pretzels"},
    {"blueberry muffin", "blueberry muffins"},
    {"candy corn", "candy corns"},
    {"box of bonbons", "boxes of bonbons"},
    {"popsicle", "popsicles"},
    {"cookie jar", "cookie jars"},
    {"cotton candy", "cotton candies"},
    {"teacup", "teacups"},
}};

// In the order of the target's colour numbers, which start at 1: colour 3 is orange.
constexpr std::array<std::string_view, 6> kColours{"blue",   "green", "orange",
                                                   "purple", "red",   "yellow"};

/// "a cupcake", "an ice-cream cone", "3 cupcakes".
std::string Counted(int amount, Words words) {
    // Zero takes the plural too. The article goes by the first letter alone, so `one` must not be
    // empty and should start in lower case.
    if (amount != 1) return fmt::format("{} {}", amount, words.many);
    const bool vowel = std::string_view("aeiou").find(words.one.front()) != std::string_view::npos;
    return fmt::format("{} {}", vowel ? "an" : "a", words.one);
}

/// "all 24 waffles", "the waffle", or "12 waffles" when the target leaves some.
std::string OfPlaced(int amount, int placed, Words words) {
    // With 24 placed, an amount of 12 gives "12 waffles" and 24 gives "all 24 waffles". "The
    // waffle" needs an amount of 1 with no more than 1 placed.
    if (amount < placed) return Counted(amount, words);
    if (amount == 1) return fmt::format("the {}", words.one);
    return fmt::format("all {} {}", amount, words.many);
}

// The layer fields add up layers, while the deep ones count cells with more than one layer. All
// are int so that kSayings can point at any of them.
struct Placed {
    int waffleLayers = 0, deepWaffles = 0;
    int chocolateLayers = 0, deepChocolate = 0;
    int cages = 0, rockCandy = 0;
};

Placed CountPlaced(const LevelData& level) {
    Placed placed;
    for (const WAFFLE_TYPE waffle : level.waffleLayerData) {
        // The enum's numeric value is used as the number of layers, so its values must stay in
        // step with that.
        const int layers = static_cast<int>(waffle);
        placed.waffleLayers += layers;
        placed.deepWaffles += layers > 1;
    }
    for (const ITEM_TYPE item : level.itemLayerData) {
        const int layers = ChocolateLayers(item);
        placed.chocolateLayers += layers;
        placed.deepChocolate += layers > 1;
        placed.rockCandy += IsRockCandyKind(item) || item == ITEM_TYPE::ROCK_CANDY_RANDOM;
    }
    for (const CAGE_TYPE cage : level.cageLayerData) placed.cages += cage != CAGE_TYPE::NONE;
    return placed;
}

/// How a target of a kind is said: its verb, what it counts, and, for the kinds that the board
/// holds from the start, how many it holds and how it is said when some have layers.
struct Saying {
    // Rows of kSayings fill these by position, so their order matters. A null `placed` means that
    // the amount is said without "all" or "the"; a null `deep` means that `layered` is not used.
    TARGET_TYPE type;
    std::string_view verb;
    Words words;
    int Placed::*placed = nullptr;
    Words layered{};
    int Placed::*deep = nullptr;
};

// A target type needs a row here or a case in Phrase, which otherwise returns an empty string.
constexpr Saying kSayings[] = {
    {TARGET_TYPE::MARSHMALLOW, "clear", {"marshmallow", "marshmallows"}},
    {TARGET_TYPE::WAFFLE,
     "break",
     {"waffle", "waffles"},
     &Placed::waffleLayers,
     {"waffle layer", "waffle layers"},
     &Placed::deepWaffles},
    {TARGET_TYPE::COLUMN_ROW_BREAKER, "fire", {"striped cookie", "striped cookies"}},
    {TARGET_TYPE::BOMB_BREAKER, "fire", {"bomb cookie", "bomb cookies"}},
    {TARGET_TYPE::X_BREAKER, "fire", {"cross cookie", "cross cookies"}},
    {TARGET_TYPE::RAINBOW, "fire", {"rainbow cookie", "rainbow cookies"}},
    {TARGET_TYPE::CAGE, "break", {"cage", "cages"}, &Placed::cages},
    {TARGET_TYPE::GINGERBREAD, "break", {"gingerbread man", "gingerbread men"}},
    {TARGET_TYPE::CHOCOLATE,
     "break",
     {"chocolate block", "chocolate blocks"},
     &Placed::chocolateLayers,
     {"layer of chocolate", "layers of chocolate"},
     &Placed::deepChocolate},
    {TARGET_TYPE::ROCK_CANDY,
     "crack",
     {"rock candy block", "rock candy blocks"},
     &Placed::rockCandy},
};

std::string Phrase(const TargetSlot& target, const Placed& placed) {
    const int amount = target.amount;
    switch (target.type) {
        case TARGET_TYPE::SCORE: return fmt::format("score {} points", amount);
        case TARGET_TYPE::COOKIE: {
            const std::string_view colour = target.color >= 1 && target.color <= 6
                                                ? kColours[std::size_t(target.color - 1)]
                                                : std::string_view("any");
            return amount == 1 ? fmt::format("collect a {} cookie", colour)
                               : fmt::format("collect {} {} cookies", amount, colour);
        }
        // For collectibles the colour field carries the number of the collectible.
        case TARGET_TYPE::COLLECTIBLE:
            return "bring down " + Counted(amount, {CollectibleName(target.color, false),
                                                    CollectibleName(target.color, true)});
        default: break;
    }
    for (const Saying& saying : kSayings) {
        if (saying.type != target.type) continue;
        // One deep cell is enough to switch the whole phrase to layers. Ten waffles, one of them
        // double, make 11 layers, and a target of 11 reads "break all 11 waffle layers"; ten
        // single ones read "break all 10 waffles".
        const Words words = saying.deep && placed.*saying.deep > 0 ? saying.layered : saying.words;
        const std::string what =
            saying.placed ? OfPlaced(amount, placed.*saying.placed, words) : Counted(amount, words);
        return fmt::format("{} {}", saying.verb, what);
    }
    return {};
}

}  // namespace

// Numbers run from 1 (cupcake) to 20 (teacup), and others get a general word. The limit must match
// the length of kCollectibles. The views point at constants, so they stay valid.
std::string_view CollectibleName(int number, bool many) {
    if (number < 1 || number > 20) return many ? "treats" : "treat";
    const Words& words = kCollectibles[std::size_t(number - 1)];
    return many ? words.many : words.one;
}

std::string TargetText(const LevelData& level) {
    const Placed placed = CountPlaced(level);
    std::vector<std::string> phrases;
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = level.Target(slot);
        if (target.type == TARGET_TYPE::NONE) continue;
        const TargetSlot before = level.Target(slot - 1);
        // Cookies of two colours side by side read as one phrase.
        if (target.type == TARGET_TYPE::COOKIE && before.type == TARGET_TYPE::COOKIE &&
            !phrases.empty() && before.amount > 1 && target.amount > 1 &&
            phrases.back().ends_with(" cookies")) {
            // "collect 20 red cookies" loses its last word and becomes "collect 20 red and 15 blue
            // cookies". It ends in " cookies" again, so a third colour can be added the same way.
            // Amounts of 1 stay out because their phrase ends in "cookie".
            std::string& last = phrases.back();
            last.resize(last.size() - std::string_view(" cookies").size());
            last += fmt::format(" and {} {} cookies", target.amount,
                                kColours[std::size_t(std::clamp(target.color, 1, 6) - 1)]);
            continue;
        }
        std::string phrase = Phrase(target, placed);
        // Two targets of one verb share it: "bring down a lollipop and a pretzel".
        const std::size_t verb = phrase.starts_with("bring down ") ? 11 : phrase.find(' ') + 1;
        // Only the phrase just before is tried, and one that already has an "and" takes no more. A
        // third "break" target after "break all 24 waffles and the cage" therefore starts a phrase
        // of its own.
        if (!phrases.empty() && phrases.back().starts_with(phrase.substr(0, verb)) &&
            phrases.back().find(" and ") == std::string::npos) {
            phrases.back() += " and " + phrase.substr(verb);
            continue;
        }
        phrases.push_back(std::move(phrase));
    }
    // After a phrase that has an "and" of its own, the last one follows a comma.
    std::string text;
    bool joined = false;
    for (std::size_t index = 0; index < phrases.size(); ++index) {
        // `joined` is updated after this line, so it speaks only of earlier phrases: "Break all 24
        // waffles and the cage, and clear 5 marshmallows!". An "and" inside the last phrase alone
        // brings no comma.
        if (index > 0) text += index + 1 < phrases.size() ? ", " : joined ? ", and " : " and ";
        joined = joined || phrases[index].find(" and ") != std::string::npos;
        text += phrases[index];
    }
    // A level without targets gives an empty string, with no exclamation mark; leaving here also
    // keeps text[0] off an empty text.
    if (text.empty()) return text;
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text + "!";
}

}  // namespace sugarvane
