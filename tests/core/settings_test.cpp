/*
 * Checks that the player's managers outlive a scene change and end with the game, and pins the
 * spelling of resource paths and language folders. The first test works on the fixture's running
 * game: it changes values in memory, loads a scene, steps once and looks whether the same objects
 * still hold them. The other two need no game and run tables of inputs and expected texts through
 * static functions.
 */
#include "core/settings/language_help.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using ManagersTest = PlayerTest;

TEST_F(ManagersTest, OutliveTheirSceneAndTheirDuplicates) {
    const Handle<Configure> first = Configure::instance;
    first->autoPopup = 12;
    me().strName = "Not saved";
    // Loading is only asked for here; the step that follows gives the world a frame in which to do
    // it, so the checks must come after both.
    world().LoadScene("Start");
    game->Step();

    EXPECT_EQ(Configure::instance, first);
    EXPECT_EQ(first->autoPopup, 12);
    EXPECT_EQ(me().strName, "Not saved");
    // The surviving manager must not hang in the new scene's tree, and no second one may be left
    // there either.
    EXPECT_FALSE(world().sceneRoot().Find("Configure"));

    // Ending the game must empty the static handles too, or the next test in this process would
    // start with managers of a dead game.
    game.reset();
    EXPECT_FALSE(Configure::instance || GameData::instance || LanguageHelp::Instance);
}

TEST(ResourcePathsTest, EachFamilySpellsItsPaths) {
    // The last row asks for a number that has no cookie: the result is the bare folder, not an
    // error.
    const std::pair<std::string, const char*> cases[]{
        {Configure::Cookie1(), "Prefabs/Cookies/blue"},
        {Configure::Cookie5XBreaker(), "Prefabs/Cookies/red_x_breaker"},
        {Configure::RockCandy4(), "Prefabs/Items/rock_candy_4"},
        {Configure::TileBorderLeft(), "Prefabs/PlayScene/TileLayer/Left/"},
        {Configure::YellowCookieExplosion(), "Effects/Cookie Explosion (Yellow)"},
        {Configure::ColRowBreaker4(), "Effects/Striped (Purple)"},
        {Configure::BigColumnBreakerAnimation2(), "StripeAnim/BigStripeAnim2"},
        {Configure::Level3Step5(), "Prefabs/PlayScene/Help/Level3Step5"},
        {Configure::Level20BeginStep1(), "Prefabs/PlayScene/Help/Level20BeginStep1"},
        {Configure::Cookie(7), "Prefabs/Cookies/"}};
    for (const auto& [path, expected] : cases) EXPECT_EQ(path, expected);
}

TEST(LanguageHelpTest, FindsTheFolderOfACodeHoweverItIsWritten) {
    // An empty suffix stands for the default folder. "DE-at" gives "-de" and so
    // "values-de/strings", while "he" gives plain "values/strings". For Chinese the script or
    // region decides, with "zh" alone counting as "-zh-rcn".
    const std::pair<const char*, const char*> cases[]{{"fr", "-fr"},
                                                      {"pt_BR", "-pt"},
                                                      {"DE-at", "-de"},
                                                      {"zh", "-zh-rcn"},
                                                      {"zh_CN", "-zh-rcn"},
                                                      {"zh-Hans-HK", "-zh-rcn"},
                                                      {"zh_TW", "-zh-rtw"},
                                                      {"zh-Hant", "-zh-rtw"},
                                                      {"sr_RS", "-hr"},
                                                      {"nb_NO", "-no"},
                                                      {"en_GB", ""},
                                                      {"he", ""},
                                                      {"fo", ""},
                                                      {"fil", ""},
                                                      {"", ""}};
    for (const auto& [code, suffix] : cases) {
        EXPECT_EQ(LanguageHelp::ConvertToLangugeFileName(code),
                  std::string("values") + suffix + "/strings");
    }
}

}  // namespace
}  // namespace sugarvane
