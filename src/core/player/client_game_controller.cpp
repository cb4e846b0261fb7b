/*
 * Sets up the one shared player model and does the work that screens ask of it: the player's
 * picture, stars and place on a level, the friend lists, and scores as comma-separated text.
 * InitValue makes pMe, and the methods that use it do so without a null check, so it has to run
 * first. The lists of other players are emptied here, filled from the server's replies, and then
 * ranked, updated or trimmed in place.
 */
#include "core/player/client_game_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/player/star_scores.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/scene/singleton.h"
#include "engine/scene/world.h"

namespace sugarvane {

// Only the component that becomes Instance is initialised; for another one pMe stays null.
void ClientGameController::OnCreate() {
    if (BecomeTheOnly(Instance, *this)) InitValue();
}

void ClientGameController::InitValue() {
    pMe = std::make_unique<PlayerUserInfor>(world());
    // The signal belongs to the new player object, so each run of InitValue has to connect it
    // again.
    pMe->onRead.Connect(*this, &ClientGameController::SET_AvatarFor_Me);
    pMe->get_MusicSetting();
    pMe->get_SoundSetting();
    pMe->save_MusicSoundSetting();

    for (Players* list :
         {&pList_UserFriends, &pList_UserFriends_5RandomActive, &pList_UserRecommend,
          &pList_UserWaitForAccept, &pList_UserTop10Level_Day, &pList_UserTop10Star_Day,
          &pList_UserTop10Coin_Day, &pList_UserTop10Level_Week, &pList_UserTop10Star_Week,
          &pList_UserTop10Coin_Week, &pList_UserTop10Level_AllTime, &pList_UserTop10Star_AllTime,
          &pList_UserTop10Coin_AllTime, &pList_UserAddFriends}) {
        list->clear();
    }
}

void ClientGameController::SetPlayerInfor_Me_FromJson() {
    pMe->EnsureLevelArrays();
    SET_AvatarFor_Me();
}

// ---- The player's picture.

void ClientGameController::SET_AvatarFor_Me() {
    const int number = pMe->iIndex_Icon;
    // Numbers count from 1: with 8 avatars, 8 takes element 7, while 0 or 9 keeps the present
    // picture.
    if (number < 1 || number > std::ssize(arrSpriteAvatarOffline)) return;
    pMe->spriteAvata = arrSpriteAvatarOffline[std::size_t(number - 1)];
}

void ClientGameController::changeAvataPMe(Sprite picture) {
    pMe->spriteAvata = std::move(picture);
    OnChangeAvatar.Emit();
}

void ClientGameController::LoadAvataSprite_pMe_fb() {
    // The picture may arrive after this controller is gone, so the callback holds a handle and
    // tests it rather than keeping a bare pointer.
    onFacebookPictureWanted.Emit(pMe->strId_Fb(), [model = Handle(*this)](Sprite picture) {
        if (model) model->pMe->spriteAvata = std::move(picture);
    });
}

// ---- Stars, ranks and worlds.

std::uint8_t ClientGameController::LoadLevelScoreStar(int slot, int score) const {
    const std::optional<StarScores> needed = LoadStarScores(world().resources(), slot);
    return needed ? needed->StarsFor(score) : 0;
}

int ClientGameController::GetTotalStar() const {
    return pMe->StarsUpTo(pMe->ClampLevelActive());
}

int ClientGameController::getRankMeOnLevel(int level) {
    const int mine = pMe->LevelScore(level);
    if (mine == 0) return 0;

    listRank = {mine};
    const bool hasFriends = !pList_UserFriends.empty();
    // The random players stand in only when there are no friends at all; the two lists are never
    // mixed.
    for (const auto& rival : hasFriends ? pList_UserFriends : pList_UserFriends_5RandomActive) {
        // Rivals' scores are indexed by level number, up to their active level, so a shorter array
        // means that this rival has not got so far.
        if (level >= std::ssize(rival.arrLevelScore)) continue;
        const int score = rival.arrLevelScore[std::size_t(level)];
        if (score != PlayerBasicInfor::kNoScore) listRank.push_back(score);
    }
    std::ranges::sort(listRank, std::greater{});
    // The first equal score counts, which gives the player the tie: 900 against 1200, 900 and 500
    // sorts to 1200, 900, 900, 500 and yields place 2.
    return int(std::ranges::find(listRank, mine) - listRank.begin()) + 1;
}

void ClientGameController::UPDATE_pMeRankIfExist() {
    for (Players* list :
         {&pList_UserTop10Level_Day, &pList_UserTop10Star_Day, &pList_UserTop10Coin_Day}) {
        const auto me = std::ranges::find(*list, pMe->iIndex_Id, &PlayerBasicInfor::iIndex_Id);
        // A player outside a list is not added to it, and the lists are not sorted again.
        if (me == list->end()) continue;
        me->iLevelActive = pMe->iLevelActive;
        me->iStar = pMe->iStar;
        me->iCoin = pMe->iCoin;
    }
}

void ClientGameController::CheckLevelAtWorld() const {
    // The active level counts from 0, so the first LEVELS_PER_WORLD values give world 0 and the
    // next one world 1. A level at or past MAX_LEVEL leaves the saved world alone.
    if (pMe->iLevelActive >= Configure::MAX_LEVEL) return;
    const auto index = std::size_t(std::max(pMe->iLevelActive, 0) / Configure::LEVELS_PER_WORLD);
    world().preferences().SetString(Configure::kLastWorldKey, Configure::kWorlds[index]);
}

// ---- Friends.

void ClientGameController::RemoveUserFromListRecommend(int indexId) {
    const auto chosen =
        std::ranges::find(pList_UserRecommend, indexId, &PlayerBasicInfor::iIndex_Id);
    if (chosen == pList_UserRecommend.end()) return;
    pList_UserAddFriends.push_back(std::move(*chosen));
    // The entry was moved into another list, so the iterator is still valid here and only the
    // emptied shell is erased.
    pList_UserRecommend.erase(chosen);
}

void ClientGameController::RemoveUserFromListWaitAccept(int indexId) {
    std::erase_if(pList_UserWaitForAccept,
                  [indexId](const PlayerBasicInfor& other) { return other.iIndex_Id == indexId; });
    // Emitted after the removal, so listeners count the shortened list, and also when no entry
    // matched.
    onWaitAcceptChanged.Emit();
}

// ---- Scores as a text.

std::string ClientGameController::ArrayLevel2String(const std::vector<int>& scores) {
    return fmt::to_string(fmt::join(scores, ","));
}

std::optional<std::vector<int>> ClientGameController::StringLevel2Array(std::string_view text) {
    std::vector<int> scores;
    for (const std::string_view part : Split(text, ',')) {
        const std::optional<int> score = ParseInteger(part);
        // One bad part discards the whole text, so later scores cannot shift to the wrong level.
        if (!score) return {};
        scores.push_back(*score);
    }
    return scores;
}

std::optional<std::vector<int>> ClientGameController::StringLevel2Array_ForMoreMax(
    std::string_view text) {
    std::optional<std::vector<int>> scores = StringLevel2Array(text);
    if (!scores) return {};
    // Every later score moves down one place: "0,1200,950" becomes 1200 and 950.
    scores->erase(scores->begin());
    Log::Info("===> End Progress: {}", ArrayLevel2String(*scores));
    return scores;
}

int ClientGameController::CountElementOfStringArr(std::string_view text) {
    // Counts commas without reading the parts: "3,7" gives 2, and an empty text gives 1.
    return int(std::ranges::count(text, ',')) + 1;
}

}  // namespace sugarvane
