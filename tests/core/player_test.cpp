/*
 * Checks how results, counts and links change the player's record, and which of these changes
 * outlast a restart. Tests act through me(), data() and model(), then often call Restart() and
 * read the same values again: an expectation before it speaks of memory, one after it of the save
 * files. Callbacks on the change signals read the save file while they run, which fixes the order
 * as save first, announce second.
 */
#include "core/player/package.h"
#include "engine/data/preferences.h"
#include "support/player_fixture.h"

namespace sugarvane {
namespace {

using testing::ElementsAre;

PlayerBasicInfor Rival(int id, std::vector<int> scores = {}) {
    return {.iIndex_Id = id, .arrLevelScore = std::move(scores)};
}

// ---- The record.

TEST(BoosterStringTest, IsTakenWholeOrNotAtAll) {
    // Nonzero counts come first, so that counts left alone (kBefore) can be told from counts set
    // to zero (kNone).
    constexpr const char* kBefore = "9v9v9v9v9v9v9v9";
    constexpr const char* kNone = "0v0v0v0v0v0v0v0";
    // Pairs of text read and text expected. A ninth part is ignored, a negative count becomes 0,
    // and too few parts clear all eight. One unreadable part keeps the earlier counts: 4294967296
    // is 2 to the power of 32, which would wrap to 0 in 32 bits.
    const std::pair<const char*, const char*> cases[]{{"3v0v12v0v0v1v0v2", "3v0v12v0v0v1v0v2"},
                                                      {"v1v2v3v4v5v6v7v8v", "1v2v3v4v5v6v7v8"},
                                                      {"-3v5v0v0v0v0v0v+1", "0v5v0v0v0v0v0v1"},
                                                      {"1v2v3", kNone},
                                                      {"1v2vv3v4v5v6v7v8", kBefore},
                                                      {"", kBefore},
                                                      {"1v2v3v4v5v6v7vx", kBefore},
                                                      {"1v2v3vv5v6v7v8", kBefore},
                                                      {"1v2v3v4v5v6v7v4294967296", kBefore},
                                                      {"<html>", kBefore}};
    for (const auto& [text, after] : cases) {
        BoosterCounts counts;
        counts.read_BoosterValueFromString(kBefore);
        counts.read_BoosterValueFromString(text);
        EXPECT_EQ(counts.get_stringBoosterCurrentValue(), after) << text;
        EXPECT_GE(counts.singleBreaker, 0);
    }
}

TEST_F(PlayerTest, OnlyAChangeOfTheFacebookLinkIsSavedAndAnnounced) {
    std::vector<std::string> announced;
    me().onFacebookLinkChanged.Connect(model(), [&] {
        announced.push_back(me().strId_Fb());
        EXPECT_THAT(PlainTextOf(kUserFile), testing::HasSubstr('"' + me().strId_Fb() + '"'));
    });
    // The first 666 is not announced because 555 is still linked; FB_ID_NONE has to undo a link
    // before another id is accepted. An empty id changes nothing.
    for (const char* id : {"", "555", "666", "", FB_ID_NONE, "666"}) me().set_strId_Fb(id);
    EXPECT_THAT(announced, ElementsAre("555", FB_ID_NONE, "666"));
}

TEST_F(PlayerTest, ABonusMarkIsSavedOnlyForALevelThatHasASlot) {
    me().set_BonusStatus(3000, 1);
    Restart();
    EXPECT_EQ(me().get_BonusStatus(3000), 1);

    std::filesystem::remove(folder.path() / PathOf(kLevelsFile));
    for (const int level : {0, -1, 3001, 9999, 1}) {
        // InitValue() leaves the record without level arrays, so now even level 1 has no slot.
        if (level == 1) model().InitValue();
        me().set_BonusStatus(level, 1);
        EXPECT_EQ(me().get_BonusStatus(level), 0) << level;
    }
    EXPECT_EQ(folder.Read(PathOf(kLevelsFile)), "");
}

// ---- Results.

TEST_F(PlayerTest, OnlyABetterScoreIsRecordedAndOnlyTheNewestLevelUnlocks) {
    struct Case {
        int level, score, star;
        bool recorded;
        int active, totalStars;
    };
    // The stored number counts the levels passed, and GetLevelActive() answers one more: 16 here
    // reads as 17.
    data().SaveLevelActive(16);
    std::vector<int> announced;
    data().onBetterResult.Connect(model(), [&](int level, int score) {
        announced = {level, score};
        EXPECT_THAT(PlainTextOf(kLevelsFile), testing::HasSubstr(fmt::format("\"{}\"", score)));
    });
    // The rows build on each other. Stars go with the best score, so 5001 points with 2 stars
    // lower the total from 3 to 2. Winning level 17 moves the active level to 18, and 7 stars
    // count as 3, making 2 + 3 = 5. Levels 0 and 9999 have no slot.
    for (const Case& result : {Case{3, 5000, 3, true, 17, 3}, Case{3, 5000, 1, false, 17, 3},
                               Case{3, 5001, 2, true, 17, 2}, Case{17, 0, 0, false, 17, 2},
                               Case{17, 7000, 1, true, 18, 3}, Case{17, 7001, 7, true, 18, 5},
                               Case{0, 9000, 3, false, 18, 5}, Case{9999, 9000, 3, false, 18, 5}}) {
        SCOPED_TRACE(fmt::format("{} on level {}", result.score, result.level));
        announced.clear();
        data().SaveLevelStatistics(result.level, result.score, result.star);
        EXPECT_EQ(announced == std::vector({result.level, result.score}), result.recorded);
        EXPECT_EQ(data().GetLevelActive(), result.active);
        EXPECT_EQ(me().iStar, result.totalStars);
    }
    Restart();
    EXPECT_EQ(data().GetLevelScore(3), 5001);
    EXPECT_EQ(data().GetLevelStar(3), 2);
    EXPECT_EQ(data().GetLevelActive(), 18);
    EXPECT_EQ(me().iStar, 5);
}

TEST_F(PlayerTest, ABetterScoreHasToReachTheServerAgain) {
    data().SaveLevelStatistics(1, 100, 1);
    // An equal score must leave this mark standing; a higher one clears it.
    me().arrSynchMark[0] = 1;
    data().SaveLevelStatistics(1, 100, 1);
    EXPECT_EQ(me().arrSynchMark[0], 1);
    data().SaveLevelStatistics(1, 101, 1);
    Restart();
    EXPECT_EQ(me().arrSynchMark[0], 0);
}

TEST_F(PlayerTest, TheActiveLevelStaysWithinTheGame) {
    me().iLevelActive = -4;
    EXPECT_EQ(data().GetLevelActive(), 1);
    me().iLevelActive = 5000;
    // A win on the last level pulls the passed count back to 2999, so that the active level, one
    // more, is at most 3000.
    data().SaveLevelStatistics(3000, 100, 1);
    EXPECT_EQ(me().iLevelActive, 2999);
    EXPECT_EQ(data().GetLevelScore(3000), 100);

    // Without the user file the count is worked out again from the won levels, and level 3000 must
    // again give 2999.
    std::filesystem::remove(folder.path() / PathOf(kUserFile));
    Restart();
    EXPECT_EQ(me().iLevelActive, 2999);
}

TEST_F(PlayerTest, WithoutArraysLevelsAreUnplayedAndTheFirstWinMakesThem) {
    // The files have to go too: with them still on disk but not loaded, the win below would not be
    // saved.
    XMLParser(world()).DeleteDirectory(Configure::strXML_PathToSave);
    model().InitValue();
    EXPECT_EQ(data().GetLevelScore(1) + data().GetLevelStar(1) + model().GetTotalStar(), 0);
    data().SaveLevelStatistics(1, 100, 2);
    Restart();
    EXPECT_EQ(data().GetLevelStar(1), 2);
}

TEST_F(PlayerTest, EachCountIsSavedAtOnceAndShownUnderItsOwnName) {
    int number = 0;
    // Counts 1 to 8 follow the order of the booster text and 9 is the coins, so two swapped fields
    // would show.
    for (const auto save :
         {&GameData::SaveSingleBreaker, &GameData::SaveRowBreaker, &GameData::SaveColumnBreaker,
          &GameData::SaveRainbowBreaker, &GameData::SaveOvenBreaker, &GameData::SaveBeginFiveMoves,
          &GameData::SaveBeginRainbow, &GameData::SaveBeginBombBreaker,
          &GameData::SavePlayerCoin}) {
        (data().*save)(++number);
    }
    Restart();
    EXPECT_EQ(me().get_stringBoosterCurrentValue(), "1v2v3v4v5v6v7v8");
    EXPECT_EQ(data().GetPlayerCoin(), 9);

    Object& panel = world().sceneRoot().AddChild("Panel");
    Package& package = panel.Add<Package>();
    package.colBreaker = panel.Add<Text>("", TextStyle{});
    package.beginRainbow = panel.Add<Text>("", TextStyle{});
    game->Step();
    EXPECT_EQ(package.colBreaker->text + package.beginRainbow->text, "x3x7");
}

// ---- The model.

TEST_F(PlayerTest, StarsFollowTheThresholdsOfTheSlotsOwnLevel) {
    resources.Write("Levels/8.json", R"({"properties":
        {"score_1_star": "1000", "score_2_star": "2000", "score_3_star": "3000"}})");
    for (const auto& [score, stars] : {std::pair{999, 0}, {1000, 1}, {2999, 2}, {3000, 3}}) {
        EXPECT_EQ(model().LoadLevelScoreStar(7, score), stars);
    }
    // Thresholds have to be complete and written as strings. The last text has a readable first
    // one, yet 5000 points earn no star.
    for (const char* file : {"", "[1]", R"({"properties": 3})",
                             R"({"properties": {"score_1_star": "1", "score_2_star": 2}})"}) {
        resources.Write("Levels/8.json", file);
        EXPECT_EQ(model().LoadLevelScoreStar(7, 5000), 0) << file;
    }
    // Slot 7 reads level file 8, but INT_MAX plus one would overflow.
    EXPECT_EQ(model().LoadLevelScoreStar(INT_MAX, 5000), 0);
}

TEST_F(PlayerTest, TheRankIsAmongFriendsOrElseAmongStrangers) {
    me().arrLevelScore[1] = 500;
    EXPECT_EQ(model().getRankMeOnLevel(2), 1);

    // Rivals' scores are indexed by the level itself, unlike the own ones, where level 2 is slot
    // 1. On level 2 they have 600, none and 700, so 500 points rank third.
    model().pList_UserFriends_5RandomActive = {Rival(1, {-1, 900, 600}), Rival(2, {-1, 900, -1}),
                                               Rival(3, {-1, 900, 700})};
    EXPECT_EQ(model().getRankMeOnLevel(2), 3);

    // Friends replace the strangers altogether. A tie at 500 does not push the player down, so the
    // 900 alone is ahead.
    model().pList_UserFriends = {Rival(4, {0, 0, 900}), Rival(5, {0, 0, 500}), Rival(6, {0, 999})};
    EXPECT_EQ(model().getRankMeOnLevel(2), 2);
    for (const int level : {1, 0, -1, 9999}) EXPECT_EQ(model().getRankMeOnLevel(level), 0);
}

TEST_F(PlayerTest, AWinUpdatesTheOwnEntryOfTodaysListsOnly) {
    me().iIndex_Id = 7;
    model().pList_UserTop10Star_Day = model().pList_UserTop10Star_Week = {Rival(3), Rival(7)};
    data().SaveLevelStatistics(1, 100, 2);

    const PlayerBasicInfor& entry = model().pList_UserTop10Star_Day[1];
    EXPECT_THAT(std::vector({entry.iLevelActive, entry.iStar, entry.iCoin}), ElementsAre(1, 2, 0));
    EXPECT_EQ(model().pList_UserTop10Star_Day[0].iStar, 0);
    EXPECT_EQ(model().pList_UserTop10Star_Week[1].iStar, 0);
}

TEST_F(PlayerTest, TheLastWorldFollowsTheActiveLevel) {
    // A world spans 500 passed levels: 2999 / 500 + 1 = 6. For 3000 that rule would give 7, but
    // the expected number is the same 2 as in the row before.
    for (const auto& [active, number] :
         {std::pair{499, 1}, {500, 2}, {3000, 2}, {2999, 6}, {-700, 1}}) {
        me().iLevelActive = active;
        model().CheckLevelAtWorld();
        EXPECT_EQ(world().preferences().GetString("LAST-WORLD"),
                  fmt::format("2.MapScene_World{}", number));
    }
}

TEST_F(PlayerTest, OnlyAChosenAvatarIsAnnounced) {
    int changes = 0;
    ClientGameController::OnChangeAvatar.Connect(model(), [&] { ++changes; });
    const Sprite chosen = model().arrSpriteAvatarOffline.at(19);
    model().changeAvataPMe(chosen);
    // Avatar numbers start at 1, so 0 and 21 lie just outside the twenty and must keep the chosen
    // picture.
    for (const int number : {0, 21}) {
        me().iIndex_Icon = number;
        model().SET_AvatarFor_Me();
        EXPECT_EQ(me().spriteAvata, chosen);
    }

    std::function<void(Sprite)> deliver;
    model().onFacebookPictureWanted.Connect(
        model(), [&](const std::string&, const auto& callback) { deliver = callback; });
    model().LoadAvataSprite_pMe_fb();
    deliver(model().arrSpriteAvatarOffline[0]);
    EXPECT_EQ(me().spriteAvata->name(), "art/avatars/1");
    EXPECT_EQ(changes, 1);

    // A picture may arrive after the game is gone; the callback must not touch the destroyed
    // model.
    game.reset();
    deliver(chosen);
}

TEST_F(PlayerTest, PlayersLeaveTheFriendListsByTheirNumber) {
    // Number 9 is in neither list. Number 1 is there twice, and the recommendations lose just the
    // first of the two.
    model().pList_UserRecommend = model().pList_UserWaitForAccept = {Rival(1), Rival(2), Rival(1)};
    for (const int id : {9, 1}) {
        model().RemoveUserFromListRecommend(id);
        model().RemoveUserFromListWaitAccept(id);
    }
    const auto is = [](int id) { return testing::Field(&PlayerBasicInfor::iIndex_Id, id); };
    EXPECT_THAT(model().pList_UserRecommend, ElementsAre(is(2), is(1)));
    EXPECT_THAT(model().pList_UserAddFriends, ElementsAre(is(1)));
    EXPECT_EQ(model().GET_NumberWaitForAccept(), 1);
}

TEST(ScoreTextTest, GoesThereAndBack) {
    using Model = ClientGameController;
    EXPECT_EQ(Model::ArrayLevel2String({}), "");
    EXPECT_EQ(Model::StringLevel2Array(Model::ArrayLevel2String({5, 0, -1})),
              std::vector({5, 0, -1}));
    // An empty vector is still a result, unlike the refusals below, which hold no value.
    EXPECT_EQ(Model::StringLevel2Array_ForMoreMax("5"), std::vector<int>{});
    EXPECT_EQ(Model::CountElementOfStringArr("1,,2"), 3);
    for (const char* text : {"", "1,,2", "1,x"}) {
        EXPECT_FALSE(Model::StringLevel2Array(text) || Model::StringLevel2Array_ForMoreMax(text));
    }
}

}  // namespace
}  // namespace sugarvane
