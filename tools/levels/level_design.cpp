/*
 * Translates between the text form of a level and LevelData, in both directions. ParseDesign runs
 * a DesignReader, which splits the text into lines and words, fills the settings until the "board"
 * line, and after it turns each row of tokens into four parallel layers. WriteDesign goes the
 * other way and leaves out optional settings that are zero or empty. Both directions share the
 * same tables of colours, pieces and target words, so a new entry there is read and written alike.
 * Reading problems become a DesignFault, to which the reader adds the source and line.
 */
#include "level_design.h"

#include <array>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/core.h>

#include "board/item_kinds.h"

namespace sugarvane {
namespace {

// Colour n stands at index n - 1, so the order is part of the meaning: "orange" at index 2 is
// colour 3.
constexpr std::array<std::string_view, 6> kColorNames{"blue",   "green", "orange",
                                                      "purple", "red",   "yellow"};
// Must keep the order of kColorNames, since a letter's position gives the colour number in the
// same way.
constexpr std::string_view kColorLetters = "bgopry";

/// A coloured kind's ending in a token, and the kind of colour n that it gives.
struct ColoredKind {
    // Empty for the plain cookie, whose token is the colour letter alone.
    std::string_view ending;
    ITEM_TYPE (*kind)(int color);
};

// This and the next three functions take a colour number, as CookieOfColor does, so that the table
// below can hold them all as one function pointer type.
ITEM_TYPE ColumnOf(int color) {
    return GetColumnBreaker(CookieOfColor(color));
}
ITEM_TYPE RowOf(int color) {
    return GetRowBreaker(CookieOfColor(color));
}
ITEM_TYPE BombOf(int color) {
    return GetBombBreaker(CookieOfColor(color));
}
ITEM_TYPE XOf(int color) {
    return GetXBreaker(CookieOfColor(color));
}

constexpr std::array<ColoredKind, 7> kColoredKinds{{
    {"", CookieOfColor},
    {"|", ColumnOf},
    {"-", RowOf},
    {"*", BombOf},
    {"x", XOf},
    {"G", GingerbreadOfColor},
    {"K", RockCandyOfColor},
}};

/// The pieces without a colour letter.
struct NamedKind {
    std::string_view token;
    ITEM_TYPE kind;
};

// These tokens are matched whole, before a token is taken apart. Chocolate and collectibles are
// missing here because they carry a number, which PieceOfToken reads and TokenOfPiece writes.
constexpr std::array<NamedKind, 6> kNamedKinds{{
    {".", ITEM_TYPE::COOKIE_RAMDOM},
    {"_", ITEM_TYPE::NONE},
    {"@", ITEM_TYPE::COOKIE_RAINBOW},
    {"M", ITEM_TYPE::MARSHMALLOW},
    {"G?", ITEM_TYPE::GINGERBREAD_RANDOM},
    {"K?", ITEM_TYPE::ROCK_CANDY_RANDOM},
}};

/// The words of the target kinds, by their numbers 1 to 13.
constexpr std::array<std::string_view, 13> kTargetWords{
    "score",        "cookie",       "marshmallow", "waffle", "collectible",
    "line_breaker", "bomb_breaker", "x_breaker",   "cage",   "rainbow",
    "gingerbread",  "chocolate",    "rock_candy"};

/// One cell as a design shows it.
struct Cell {
    // Light is a placeholder for an ordinary floor; BoardRow darkens it by position, which a
    // single token does not know.
    TILE_TYPE tile = TILE_TYPE::LIGHT_TILE;
    ITEM_TYPE item = ITEM_TYPE::NONE;
    WAFFLE_TYPE waffle = WAFFLE_TYPE::NONE;
    CAGE_TYPE cage = CAGE_TYPE::NONE;
};

// Accepts the text only if the number uses it up. "12" gives 12 and "-3" gives -3, while "",
// "12a", "+5" and a value too large for int give nothing.
std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ColorNamed(std::string_view name) {
    for (std::size_t index = 0; index < kColorNames.size(); ++index) {
        if (kColorNames[index] == name) return int(index) + 1;
    }
    return std::nullopt;
}

// Tries the fixed tokens, then the numbered ones, then letter and ending. For "r*" the letter is
// at index 4, so the colour is 5, and the ending "*" selects BombOf(5).
std::optional<ITEM_TYPE> PieceOfToken(std::string_view token) {
    for (const NamedKind& named : kNamedKinds) {
        if (named.token == token) return named.kind;
    }
    // A lone "C" or "$" fails the length test and falls through to the colour letters, where
    // neither is found.
    if (token.size() >= 2 && (token[0] == 'C' || token[0] == '$')) {
        const std::optional<int> number = Whole(token.substr(1));
        if (number && token[0] == 'C' && *number >= 1 && *number <= 6) {
            return ChocolateOfLayers(*number);
        }
        if (number && token[0] == '$' && *number >= 1 && *number <= 20) {
            return ColorToCollectible(*number);
        }
        return std::nullopt;
    }
    // The token is empty when a cell starts with ":", as in ":w2". The null character is not among
    // the letters, so the function returns before substr(1), which would throw on an empty view.
    const std::size_t letter = kColorLetters.find(token.empty() ? '\0' : token[0]);
    if (letter == std::string_view::npos) return std::nullopt;
    for (const ColoredKind& colored : kColoredKinds) {
        if (colored.ending == token.substr(1)) return colored.kind(int(letter) + 1);
    }
    return std::nullopt;
}

// The inverse of PieceOfToken. A kind that no table or number covers throws instead of being
// written as something else.
std::string TokenOfPiece(ITEM_TYPE item) {
    for (const NamedKind& named : kNamedKinds) {
        if (named.kind == item) return std::string(named.token);
    }
    if (const int layers = ChocolateLayers(item); layers > 0) return fmt::format("C{}", layers);
    // The kind's colour number serves as the collectible's number here, so this test comes before
    // the colour range below.
    if (IsCollectibleKind(item)) return fmt::format("${}", ColorOfKind(item));
    const int color = ColorOfKind(item);
    if (color >= 1 && color <= 6) {
        for (const ColoredKind& colored : kColoredKinds) {
            // The ending is found by building each kind in this colour and comparing, so the table
            // needs no reverse counterpart.
            if (colored.kind(color) == item) {
                return fmt::format("{}{}", kColorLetters[std::size_t(color - 1)], colored.ending);
            }
        }
    }
    throw std::invalid_argument(fmt::format("no token shows the piece kind {}", ToInt(item)));
}

Cell CellOfToken(std::string_view token) {
    Cell cell;
    // These two tokens stand alone and take no layers: "~:w1" goes on to the piece lookup and is
    // rejected there.
    if (token == "#") return {.tile = TILE_TYPE::NONE};
    if (token == "~") return {.tile = TILE_TYPE::PASS_THROUGH};
    const std::size_t colon = token.find(':');
    const std::optional<ITEM_TYPE> piece = PieceOfToken(token.substr(0, colon));
    if (!piece) throw DesignFault(fmt::format("\"{}\" is no piece", token));
    cell.item = *piece;
    // The rest keeps its leading ":", which the loop relies on. "b:w1:c" leaves ":w1:c", handled
    // as "w1" and then "c".
    std::string_view layers = colon == std::string_view::npos ? "" : token.substr(colon);
    while (!layers.empty()) {
        layers.remove_prefix(1);  // the ":"
        const std::size_t next = layers.find(':');
        const std::string_view layer = layers.substr(0, next);
        // Testing that the cage is still unset sends a second "c" to the fault below; the waffle
        // test does the same, so "w1:w2" is refused too.
        if (layer == "c" && cell.cage == CAGE_TYPE::NONE) {
            cell.cage = CAGE_TYPE::CAGE_1;
        } else if ((layer == "w1" || layer == "w2" || layer == "w3") &&
                   cell.waffle == WAFFLE_TYPE::NONE) {
            // The digit is the enum's number: "w2" gives '2' - '0' = 2.
            cell.waffle = static_cast<WAFFLE_TYPE>(layer[1] - '0');
        } else {
            // An empty layer ends here as well, so "b:" and "b::c" are faults.
            throw DesignFault(fmt::format("\"{}\" has an unknown layer \"{}\"", token, layer));
        }
        layers = next == std::string_view::npos ? "" : layers.substr(next);
    }
    return cell;
}

// The index counts cells row by row. Light and dark floors look the same in the token, because
// reading derives them again from the position.
std::string TokenOfCell(const LevelData& level, std::size_t order) {
    const TILE_TYPE tile = level.tileLayerData[order];
    if (tile == TILE_TYPE::NONE) return "#";
    if (tile == TILE_TYPE::PASS_THROUGH) return "~";
    std::string token = TokenOfPiece(level.itemLayerData[order]);
    if (const int waffle = static_cast<int>(level.waffleLayerData[order]); waffle > 0) {
        token += fmt::format(":w{}", waffle);
    }
    if (level.cageLayerData[order] != CAGE_TYPE::NONE) token += ":c";
    return token;
}

// The words are views into the line and live only as long as its text. "\r" counts as a separator,
// so files with Windows line ends read the same.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // Without a separator after the word the search returns npos, and the minimum cuts it to
        // the end of the line.
        const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

/// Reads the settings and the board, line by line.
class DesignReader {
public:
    explicit DesignReader(std::string_view source) : source_(source) {}

    // The members are never reset, so one reader serves one design.
    LevelData Read(std::string_view text) {
        std::size_t at = 0;
        // The "<=" gives a last line without a newline its turn. A text that ends in a newline
        // yields one more, empty line, which is skipped but counted.
        while (at <= text.size()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            ++line_;
            const std::string_view line = text.substr(at, end - at);
            at = end + 1;
            const std::vector<std::string_view> words = Words(line);
            // "#" opens a comment only before the board; on the board it is a cell without a tile.
            // Blank lines are skipped in both parts.
            if (words.empty() || (words[0].starts_with('#') && !onBoard_)) continue;
            if (onBoard_) {
                BoardRow(words);
            } else if (words[0] == "board") {
                if (words.size() != 1) Fault("\"board\" stands alone on its line");
                onBoard_ = true;
            } else {
                Setting(words, line);
            }
        }
        Finish();
        return level_;
    }

private:
    [[noreturn]] void Fault(const std::string& what) const {
        throw DesignFault(fmt::format("{}:{}: {}", source_, line_, what));
    }

    int Number(std::string_view word) const {
        const std::optional<int> number = Whole(word);
        if (!number) Fault(fmt::format("\"{}\" is not a whole number", word));
        return *number;
    }

    std::vector<int> Numbers(const std::vector<std::string_view>& words, std::size_t from) const {
        std::vector<int> numbers;
        for (std::size_t index = from; index < words.size(); ++index) {
            numbers.push_back(Number(words[index]));
        }
        return numbers;
    }

    int One(const std::vector<std::string_view>& words) const {
        if (words.size() != 2) Fault(fmt::format("\"{}\" takes one number", words[0]));
        return Number(words[1]);
    }

    /// COLOUR[:WEIGHT] words, into kinds and weights.
    void Colors(const std::vector<std::string_view>& words, ITEM_TYPE (*kind)(int),
                std::vector<ITEM_TYPE>& kinds, std::vector<int>& weights) const {
        if (words.size() < 2) Fault(fmt::format("\"{}\" names no colour", words[0]));
        // Kinds and weights are paired by index, so a colour named twice would put two entries for
        // it in both lists.
        std::set<int> seen;
        for (std::size_t index = 1; index < words.size(); ++index) {
            const std::string_view word = words[index];
            const std::size_t colon = word.find(':');
            const std::optional<int> color = ColorNamed(word.substr(0, colon));
            if (!color) Fault(fmt::format("\"{}\" is no colour", word.substr(0, colon)));
            if (!seen.insert(*color).second) Fault(fmt::format("{} comes twice", word));
            kinds.push_back(kind(*color));
            // "red:3" adds weight 3 and plain "red" adds 5. The writer leaves out a weight of 5
            // for the same reason, so the two numbers must change together.
            weights.push_back(colon == std::string_view::npos ? 5 : Number(word.substr(colon + 1)));
        }
    }

    void Target(const std::vector<std::string_view>& words) {
        if (words.size() < 3 || words.size() > 4) Fault("a target is KIND AMOUNT [COLOUR]");
        if (targets_ == 4) Fault("a level has at most four targets");
        TargetSlot target;
        for (std::size_t index = 0; index < kTargetWords.size(); ++index) {
            // The table starts at type 1, hence the added one: "waffle" at index 3 becomes type 4.
            // An unknown word leaves the type at NONE, which the next test reports.
            if (kTargetWords[index] == words[1]) target.type = static_cast<TARGET_TYPE>(index + 1);
        }
        if (target.type == TARGET_TYPE::NONE) Fault(fmt::format("\"{}\" is no target", words[1]));
        target.amount = Number(words[2]);
        if (words.size() == 4) {
            const std::optional<int> color = ColorNamed(words[3]);
            // A colour word becomes its number, and anything else must be a number already: "blue"
            // gives 1, "7" gives 7.
            target.color = color ? *color : Number(words[3]);
        }
        // The counter rises first, so the first target line fills slot 1 and the fourth fills slot
        // 4.
        level_.SetTarget(++targets_, target);
    }

    void Setting(const std::vector<std::string_view>& words, std::string_view line) {
        const std::string_view key = words[0];
        // A target line may repeat, and the short circuit keeps "target" out of given_ altogether.
        if (key != "target" && !given_.insert(std::string(key)).second) {
            Fault(fmt::format("\"{}\" is given twice", key));
        }
        if (key == "moves") {
            level_.moves = One(words);
        } else if (key == "cookies") {
            Colors(words, CookieOfColor, level_.usingCookies, level_.cookieWeight);
            // The list of colours has no setting of its own; it is derived from the cookies and
            // follows their order.
            for (const ITEM_TYPE cookie : level_.usingCookies) {
                level_.usingColors.push_back(ColorOfKind(cookie));
            }
        } else if (key == "gingerbread") {
            Colors(words, GingerbreadOfColor, level_.usingGingerbreads, level_.gingerbreadWeight);
        } else if (key == "gingerbread_max") {
            level_.maxGingerbread = One(words);
        } else if (key == "gingerbread_columns") {
            level_.gingerbreadMarkers = Numbers(words, 1);
        } else if (key == "target") {
            Target(words);
        } else if (key == "stars") {
            if (words.size() != 4) Fault("\"stars\" takes three scores");
            level_.score1Star = Number(words[1]);
            level_.score2Star = Number(words[2]);
            level_.score3Star = Number(words[3]);
        } else if (key == "text") {
            // The message is cut from the line and not joined from the words, so the spacing
            // inside it survives. The key is the line's first word, so the search finds the key
            // itself.
            const std::size_t start = line.find_first_not_of(" \t", line.find("text") + 4);
            if (start == std::string_view::npos) Fault("\"text\" says nothing");
            std::string_view said = line.substr(start);
            while (!said.empty() && (said.back() == ' ' || said.back() == '\r'))
                said.remove_suffix(1);
            level_.targetText = std::string(said);
        } else if (key == "collect_columns") {
            level_.collectibleCollectColumnMarkers = Numbers(words, 1);
        } else if (key == "collect_cells") {
            level_.collectibleCollectNodeMarkers = Numbers(words, 1);
        } else if (key == "collectible_columns") {
            level_.collectibleGenerateMarkers = Numbers(words, 1);
        } else if (key == "collectible_max") {
            level_.collectibleMaxOnBoard = One(words);
        } else if (key == "marshmallow_more") {
            level_.marshmallowMoreThanTarget = One(words);
        } else if (key == "cake") {
            level_.cake = One(words);
        } else {
            Fault(fmt::format("\"{}\" is no setting", key));
        }
    }

    void BoardRow(const std::vector<std::string_view>& words) {
        // The first row sets the width that the later rows are held to.
        if (level_.row == 0) level_.column = int(words.size());
        if (int(words.size()) != level_.column) {
            Fault(fmt::format("this row has {} cells, the first {}", words.size(), level_.column));
        }
        for (std::size_t column = 0; column < words.size(); ++column) {
            Cell cell;
            try {
                cell = CellOfToken(words[column]);
            } catch (const DesignFault& fault) {
                // CellOfToken knows neither source nor line, so its fault is thrown again here
                // with both in front.
                Fault(fault.what());
            }
            // An odd sum of row and column is dark: row 0, column 1 turns dark and row 1, column 1
            // stays light. Missing and pass-through cells are left alone.
            if (cell.tile == TILE_TYPE::LIGHT_TILE && (level_.row + int(column)) % 2 == 1) {
                cell.tile = TILE_TYPE::DARD_TILE;
            }
            // The four layers grow together, so one index, row * width + column, means the same
            // cell in each.
            level_.tileLayerData.push_back(cell.tile);
            level_.itemLayerData.push_back(cell.item);
            level_.waffleLayerData.push_back(cell.waffle);
            level_.cageLayerData.push_back(cell.cage);
        }
        // Raised only after the cells are done, because the checker above uses it as the current
        // row's index.
        ++level_.row;
    }

    void Finish() {
        for (const char* required : {"moves", "cookies", "stars", "text"}) {
            if (!given_.contains(required)) Fault(fmt::format("\"{}\" is missing", required));
        }
        // Also catches a "board" line with no row after it.
        if (level_.row == 0) Fault("the board is missing");
    }

    std::string_view source_;
    // Raised before a line is handled, so messages count from 1.
    int line_ = 0;
    bool onBoard_ = false;
    int targets_ = 0;
    std::set<std::string> given_;
    LevelData level_;
};

// Puts a space before each number, so the result can follow a key directly: 3 and 5 give " 3 5",
// and an empty list gives nothing.
std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += fmt::format(" {}", number);
    return text;
}

std::string Colors(const std::vector<ITEM_TYPE>& kinds, const std::vector<int>& weights) {
    std::string text;
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        // The kinds must have a colour from 1 to 6, as the name is looked up without a check.
        text += fmt::format(" {}", kColorNames[std::size_t(ColorOfKind(kinds[index]) - 1)]);
        // A kind without a weight of its own counts as 0 and is written with ":0", since leaving
        // it out would read back as 5.
        const int weight = index < weights.size() ? weights[index] : 0;
        if (weight != 5) text += fmt::format(":{}", weight);
    }
    return text;
}

}  // namespace

LevelData ParseDesign(std::string_view text, std::string_view source) {
    return DesignReader(source).Read(text);
}

std::string WriteDesign(const LevelData& level) {
    std::string text = fmt::format("moves {}\ncookies{}\n", level.moves,
                                   Colors(level.usingCookies, level.cookieWeight));
    if (!level.usingGingerbreads.empty()) {
        text += fmt::format("gingerbread{}\n",
                            Colors(level.usingGingerbreads, level.gingerbreadWeight));
    }
    if (level.maxGingerbread != 0)
        text += fmt::format("gingerbread_max {}\n", level.maxGingerbread);
    if (!level.gingerbreadMarkers.empty()) {
        text += fmt::format("gingerbread_columns{}\n", Joined(level.gingerbreadMarkers));
    }
    for (int slot = 1; slot <= 4; ++slot) {
        const TargetSlot target = level.Target(slot);
        if (target.type == TARGET_TYPE::NONE) continue;
        text +=
            fmt::format("target {} {}", kTargetWords[std::size_t(target.type) - 1], target.amount);
        if (target.color != 0) {
            // Only cookie targets get a colour word. Other targets keep the number, which the
            // reader accepts in the same place; for a collectible it is not a colour at all.
            const bool named =
                target.type == TARGET_TYPE::COOKIE && target.color >= 1 && target.color <= 6;
            text += named ? fmt::format(" {}", kColorNames[std::size_t(target.color - 1)])
                          : fmt::format(" {}", target.color);
        }
        text += '\n';
    }
    text += fmt::format("stars {} {} {}\ntext {}\n", level.score1Star, level.score2Star,
                        level.score3Star, level.targetText);
    const std::pair<const char*, const std::vector<int>*> lists[]{
        {"collect_columns", &level.collectibleCollectColumnMarkers},
        {"collect_cells", &level.collectibleCollectNodeMarkers},
        {"collectible_columns", &level.collectibleGenerateMarkers},
    };
    for (const auto& [key, numbers] : lists) {
        if (!numbers->empty()) text += fmt::format("{}{}\n", key, Joined(*numbers));
    }
    if (level.collectibleMaxOnBoard != 0) {
        text += fmt::format("collectible_max {}\n", level.collectibleMaxOnBoard);
    }
    if (level.marshmallowMoreThanTarget != 0) {
        text += fmt::format("marshmallow_more {}\n", level.marshmallowMoreThanTarget);
    }
    if (level.cake != 0) text += fmt::format("cake {}\n", level.cake);

    std::vector<std::string> tokens;
    // The board is laid out in two passes: the longest token must be known before the first row
    // can be padded.
    std::size_t widest = 1;
    for (std::size_t order = 0; order < level.tileLayerData.size(); ++order) {
        tokens.push_back(TokenOfCell(level, order));
        widest = std::max(widest, tokens.back().size());
    }
    text += "board\n";
    for (int row = 0; row < level.row; ++row) {
        std::string line;
        for (int column = 0; column < level.column; ++column) {
            const std::string& token = tokens[std::size_t(row * level.column + column)];
            // Right-aligns the token to the common width, so that the columns line up. The reader
            // ignores the extra spaces.
            line += fmt::format(" {:>{}}", token, widest);
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace sugarvane
