/*
 * Checks how saved data is encrypted, filed in folders and turned into JSON. The cipher tests send
 * texts through encryption and Base64 and back, then feed in damaged ones. The folder test writes
 * one small document at the top level and inside a folder, and follows what can be found, read and
 * deleted under which name. The JSON tests fix the exact shape of stored lists and dictionaries.
 */
#include <nlohmann/json.hpp>

#include "core/saves/base64.h"
#include "core/saves/json_serialization.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using enum XMLParser::FileLocation;
using StoreTest = PlayerTest;

TEST_F(StoreTest, AnyTextComesBackFromTheCipher) {
    // Even an empty text is padded to one block of 16 bytes, and 16 bytes take 24 characters in
    // Base64.
    EXPECT_EQ(cipher().Encrypt("").size(), 24u);
    // Around a block, and around the pieces that Base64 is made in.
    for (const std::size_t size : {0u, 1u, 15u, 16u, 17u, 3055u, 3056u, 3072u, 6143u, 20000u}) {
        std::string text(size, ' ');
        // Keeps the low byte of each draw, so zero bytes and invalid UTF-8 turn up as well.
        for (char& byte : text) byte = char(world().random().Next());
        EXPECT_EQ(cipher().Decrypt(cipher().Encrypt(text)), text) << size;
        EXPECT_EQ(Base64::Decode(Base64::Encode(text)), text) << size;
        // The result also serves as a folder name, where a slash would split the path.
        EXPECT_THAT(cipher().GetEncryptedString(text), Not(testing::HasSubstr("/")));
    }
}

TEST_F(StoreTest, DecryptPassesPlainTextOnAndFailsOnBrokenBlocks) {
    const std::string sound = cipher().Encrypt("<a>more than one block of text</a>");
    // Text that is not proper Base64 is taken as plain and handed back, while Base64 that does not
    // decrypt gives nullopt. Line breaks inside the code are skipped. The first 28 characters
    // decode to 21 bytes, which is not a whole number of 16-byte blocks.
    const std::pair<std::string, std::optional<std::string>> cases[]{
        {"<a/>", "<a/>"},
        {"QUJD=A==", "QUJD=A=="},
        {sound.substr(0, 20) + "\r\n" + sound.substr(20) + "\n", cipher().Decrypt(sound)},
        {"", std::nullopt},
        {sound.substr(0, 28), std::nullopt},
        {DataEncryptor(std::string(32, '7')).Encrypt("<a/>"), std::nullopt}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(cipher().Decrypt(text), plain) << text;
}

TEST_F(StoreTest, FoldersAreKnownByTheirPlainNames) {
    const XMLParser parser(world());
    pugi::xml_document document;
    document.append_child("Note");

    ASSERT_TRUE(parser.SaveXML(document, "a.xml", /*doEncrypt=*/false));
    EXPECT_TRUE(parser.FileExists("a.xml", PersistantResource));
    // "None" stands for no folder, so this finds what SaveXML wrote at the top level.
    EXPECT_TRUE(parser.ParseXML("a.xml", PersistantResource, true, "None")->child("Note"));
    EXPECT_FALSE(parser.FileExistsInDirectory("a.xml", "Box", true));
    EXPECT_FALSE(parser.ParseXML("a.xml", PersistantResource, true, "Box"));

    parser.SaveXMLToPath(document, "a.xml", "Box", /*doEncrypt=*/true);
    parser.SaveXMLToPath(document, "b.xml", "Box", /*doEncrypt=*/true);
    EXPECT_TRUE(parser.ParseXML("a.xml", PersistantResource, true, "Box")->child("Note"));
    // The flag tells whether to look under the encrypted folder name. On the disk the folder bears
    // only that name, so the plain "Box" is not found without it.
    EXPECT_FALSE(parser.ParseXML("a.xml", PersistantResource, false, "Box"));
    EXPECT_FALSE(parser.FileExistsInDirectory("a.xml", "Box", false));
    EXPECT_TRUE(parser.FileExistsInDirectory("a.xml", cipher().GetEncryptedString("Box"), false));

    // Names that are empty or lead out of the folder must delete nothing. Of the five only "a.xml"
    // takes effect, and only in the box: its neighbour and the file of the same name at the top
    // level remain.
    for (const char* name : {"", ".", "..", "../a.xml", "a.xml"}) parser.DeleteFile(name, "Box");
    EXPECT_FALSE(parser.FileExistsInDirectory("a.xml", "Box", true));
    EXPECT_TRUE(parser.FileExistsInDirectory("b.xml", "Box", true));
    EXPECT_TRUE(parser.DirectoryExists("Box"));
    parser.DeleteDirectory("Box");
    EXPECT_FALSE(parser.DirectoryExists("Box"));
    EXPECT_TRUE(parser.FileExists("a.xml", PersistantResource));

    // For shipped resources a yes from FileExists promises nothing; only parsing shows whether the
    // file is there. The folder argument has no effect on them, as "Box" is already deleted when
    // it is passed below.
    EXPECT_TRUE(parser.FileExists("Nowhere", ApplicationResource));
    EXPECT_FALSE(parser.ParseXML("Nowhere", ApplicationResource));
    EXPECT_TRUE(parser.ParseXML("Xmls/Data_xml/UserData", ApplicationResource, true, "Box"));
}

TEST(JsonSerializationTest, ListsAndDictionariesGoThereAndBack) {
    using nlohmann::json;
    using Dictionary = JsonSerialization<std::string, int>;
    const json list = JsonSerialization<int>{{3, 1}};
    EXPECT_EQ(list.dump(), R"({"excel":[3,1]})");
    EXPECT_THAT(list.get<JsonSerialization<int>>().ToList(), testing::ElementsAre(3, 1));

    const Dictionary pairs{{{"a", 1}, {"b", 2}}};
    EXPECT_EQ(json(pairs).dump(), R"({"keys":["a","b"],"values":[1,2]})");
    // Keys and values are paired by position, "b" with 2 and "a" with 1. The third key has no
    // value and is dropped.
    const json uneven = json::parse(R"({"keys":["b","a","c"],"values":[2,1]})");
    EXPECT_EQ(uneven.get<Dictionary>().ToDictionary(), pairs.excel);
}

}  // namespace
}  // namespace sugarvane
