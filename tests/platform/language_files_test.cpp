#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include "platform/machine.h"
#include "platform/pango_typesetter.h"
#include "support/temp_folder.h"

namespace sugarvane {
namespace {

using namespace std::string_view_literals;

/// The folders under "rategame/languages/": "values" is English, and every other language that
/// has none of its own.
constexpr std::array kFolders{
    "values"sv,    "values-af"sv, "values-ar"sv,     "values-eu"sv,     "values-be"sv,
    "values-bg"sv, "values-ca"sv, "values-zh-rcn"sv, "values-zh-rtw"sv, "values-cs"sv,
    "values-da"sv, "values-nl"sv, "values-et"sv,     "values-fi"sv,     "values-fr"sv,
    "values-de"sv, "values-el"sv, "values-hu"sv,     "values-is"sv,     "values-id"sv,
    "values-it"sv, "values-ja"sv, "values-ko"sv,     "values-lv"sv,     "values-lt"sv,
    "values-no"sv, "values-pl"sv, "values-pt"sv,     "values-ro"sv,     "values-ru"sv,
    "values-hr"sv, "values-sk"sv, "values-sl"sv,     "values-es"sv,     "values-sv"sv,
    "values-th"sv, "values-tr"sv, "values-uk"sv,     "values-vi"sv};

/// The texts of the rating prompt, each in the font that the prompt shows it in. The first is the
/// paragraph; the rest are a line each.
struct Entry {
    const char* name;
    const char* font;
};

constexpr std::array kEntries{Entry{"common_give_5_start_prompt3", "Dosis Ultra-Bold"},
                              Entry{"dialog_rate_title3", "Leckerli One"},
                              Entry{"dialog_rate_dislike3", "Dosis Ultra-Bold"},
                              Entry{"dialog_rate_nothanks3", "Dosis Ultra-Bold"},
                              Entry{"dialog_rate_fivestar3", "Dosis Ultra-Bold"}};

/// Where the letters lie across the room, on average. A paragraph that reads right to left
/// starts at the right, so Pango swaps the sides for it: flush left becomes flush right.
float MiddleOfLetters(PangoTypesetter& typesetter, TextOrder order, Align align) {
    order.align = align;
    const TextBlock block = typesetter.Set(order);
    float sum = 0;
    for (const Glyph& glyph : block.glyphs) sum += glyph.box.Center().x;
    return sum / float(std::max<std::size_t>(block.glyphs.size(), 1));
}

TEST(LanguageFilesTest, EveryLanguageHasAllTheTextsAndEveryLetterIsDrawn) {
    TempFolder data;
    Machine machine({.dataDir = data.path()});
    PangoTypesetter typesetter;
    std::string english;

    for (const std::string_view folder : kFolders) {
        SCOPED_TRACE(folder);
        const std::string path = std::string("rategame/languages/").append(folder) + "/strings";
        const std::string file = machine.resources().LoadText(path).value_or("");
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(file.c_str())) << path;
        const pugi::xml_node texts = document.child("resources");

        for (const Entry& entry : kEntries) {
            SCOPED_TRACE(entry.name);
            const std::string text =
                texts.find_child_by_attribute("string", "name", entry.name).text().get();
            ASSERT_FALSE(text.empty());

            const TextOrder order{
                .text = text, .font = entry.font, .size = 30, .wrap = true, .room = {480, 0}};
            EXPECT_FALSE(typesetter.Set(order).glyphs.empty());
            EXPECT_EQ(typesetter.MissingLetters(), 0) << text;
            if (&entry != &kEntries.front()) continue;

            if (folder == "values") {
                english = text;
            } else {
                EXPECT_NE(text, english) << "not translated";
            }
            const bool rightToLeft = MiddleOfLetters(typesetter, order, Align::Left) >
                                     MiddleOfLetters(typesetter, order, Align::Right);
            EXPECT_EQ(rightToLeft, folder == "values-ar");
        }
    }
}

}  // namespace
}  // namespace sugarvane
