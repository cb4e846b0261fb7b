// The account server's replies, read into the player model.
//
// A reply is outside input: any member may be missing, of the wrong type, or absurd. A missing
// member reads as nothing (a number as 0), a number may come as a JSON number or as decimal text,
// and numbers that would index or size an array are brought within the game first. Nothing from
// the server lowers the local player's progress.
#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/json_number.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;
using Players = ClientGameController::Players;

/// The local player's newest level can be no later than the last, counted from 0.
constexpr int kLastSlot = Configure::MAX_LEVEL - 1;

/// No list of players is longer than this, whatever the reply holds.
constexpr std::size_t kMostEntries = 500;

const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::optional<int> NumberIfAny(const Json* value) {
    if (!value) return {};
    if (IsInt(*value)) return value->get<int>();
    if (value->is_string()) return ParseInteger(value->get_ref<const std::string&>());
    return {};
}

/// A number as the server may write it; 0 for anything else.
int Number(const Json& object, const char* name) {
    return NumberIfAny(Member(object, name)).value_or(0);
}

/// A text, or a number's digits; nothing for anything else.
std::optional<std::string> TextIfAny(const Json* value) {
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return value->dump();
    return {};
}

std::optional<std::string> Text(const Json& object, const char* name) {
    return TextIfAny(Member(object, name));
}

/// The most coins or stars that the local player can be given from the server.
constexpr int kMostCoins = 1'000'000'000;
constexpr int kMostStars = LevelArrays::kMostStars * Configure::MAX_LEVEL;

/// A number of the local player's that lies within the game; nothing for one beyond it, which
/// is then left as it was.
std::optional<int> Bounded(const Json& object, const char* name, int low, int high) {
    const std::optional<int> value = NumberIfAny(Member(object, name));
    if (!value || *value < low || *value > high) return {};
    return value;
}

int Within(int value, int low, int high) {
    return std::clamp(value, low, high);
}

/// How a list names a player who has not linked Facebook: `FB_ID_NONE`, or nothing.
enum class MissingId { None, Empty };

/// An array's elements, up to a bound; none for anything that is not an array.
std::span<const Json> Elements(const Json& object, const char* name,
                               std::size_t most = kMostEntries) {
    const Json* list = Member(object, name);
    if (!list || !list->is_array()) return {};
    const auto& array = list->get_ref<const Json::array_t&>();
    return {array.data(), std::min(array.size(), most)};
}

struct EntryReader {
    const std::vector<Sprite>& avatars;

    Sprite Avatar(int number) const {
        if (avatars.empty()) return {};
        const bool known = number >= 1 && number <= std::ssize(avatars);
        return avatars[std::size_t(known ? number : kDefaultAvatar) - 1];
    }

    PlayerBasicInfor Read(const Json& entry, MissingId missing) const {
        PlayerBasicInfor player;
        player.iIndex_Id = Number(entry, "index_id");
        player.strId_Fb =
            Text(entry, "id_fb").value_or(missing == MissingId::None ? FB_ID_NONE : "");
        player.strName = Text(entry, "name").value_or("");
        player.iLevelActive = Within(Number(entry, "level"), 0, Configure::MAX_LEVEL);
        player.iStar = std::max(Number(entry, "star"), 0);
        player.iCoin = std::max(Number(entry, "coin"), 0);
        const int icon = Number(entry, "index_icon");
        player.iIndex_Icon = icon >= 1 && icon <= std::ssize(avatars) ? icon : kDefaultAvatar;
        player.spriteAvata = Avatar(player.iIndex_Icon);
        return player;
    }

    /// With "level_score": a slot for each level up to the player's, `fill` where none is given.
    PlayerBasicInfor ReadWithScores(const Json& entry, MissingId missing, int fill) const {
        PlayerBasicInfor player = Read(entry, missing);
        player.arrLevelScore.assign(std::size_t(player.iLevelActive) + 1, fill);
        for (const Json& element : Elements(entry, "level_score", Configure::MAX_LEVEL + 1)) {
            const std::optional<int> level = NumberIfAny(Member(element, "level"));
            const std::optional<int> score = NumberIfAny(Member(element, "score"));
            if (!level || !score || *level < 0 || *level > player.iLevelActive) continue;
            player.arrLevelScore[std::size_t(*level)] = *score;
        }
        return player;
    }

    void Append(Players& list, const Json& reply, const char* name, MissingId missing,
                std::optional<int> fill = {}, std::size_t most = kMostEntries) const {
        for (const Json& entry : Elements(reply, name, most)) {
            if (list.size() >= kMostEntries) return;
            list.push_back(fill ? ReadWithScores(entry, missing, *fill) : Read(entry, missing));
        }
    }
};

/// A time span's three lists and three places, as the reply names them.
struct TopSpan {
    std::array<Players ClientGameController::*, 3> lists;
    std::array<int ClientGameController::*, 3> ranks;
    std::array<const char*, 3> listNames;
    std::array<const char*, 3> rankNames;
};

constexpr TopSpan kDay{
    {&ClientGameController::pList_UserTop10Level_Day,
     &ClientGameController::pList_UserTop10Star_Day,
     &ClientGameController::pList_UserTop10Coin_Day},
    {&ClientGameController::m_iUserLevelRank, &ClientGameController::m_iUserStarRank,
     &ClientGameController::m_iUserCoinRank},
    {"ListUserTopLevel", "ListUserTopStar", "ListUserTopCoin"},
    {"UserLevelRank", "UserStarRank", "UserCoinRank"}};

constexpr TopSpan kWeek{
    {&ClientGameController::pList_UserTop10Level_Week,
     &ClientGameController::pList_UserTop10Star_Week,
     &ClientGameController::pList_UserTop10Coin_Week},
    {&ClientGameController::m_iUserLevelRank_Week, &ClientGameController::m_iUserStarRank_Week,
     &ClientGameController::m_iUserCoinRank_Week},
    {"ListUserTopLevel_Week", "ListUserTopStar_Week", "ListUserTopCoin_Week"},
    {"UserLevelRank_Week", "UserStarRank_Week", "UserCoinRank_Week"}};

constexpr TopSpan kAllTime{
    {&ClientGameController::pList_UserTop10Level_AllTime,
     &ClientGameController::pList_UserTop10Star_AllTime,
     &ClientGameController::pList_UserTop10Coin_AllTime},
    {&ClientGameController::m_iUserLevelRank_AllTime,
     &ClientGameController::m_iUserStarRank_AllTime,
     &ClientGameController::m_iUserCoinRank_AllTime},
    {"ListUserTopLevel_AllTime", "ListUserTopStar_AllTime", "ListUserTopCoin_AllTime"},
    {"UserLevelRank_AllTime", "UserStarRank_AllTime", "UserCoinRank_AllTime"}};

void ReadTops(ClientGameController& model, const Json& reply, const TopSpan& span,
              MissingId missing, bool clear) {
    const EntryReader reader{model.arrSpriteAvatarOffline};
    for (std::size_t measure = 0; measure < 3; ++measure) {
        Players& list = model.*span.lists[measure];
        if (clear) list.clear();
        reader.Append(list, reply, span.listNames[measure], missing);
        model.*span.ranks[measure] = Number(reply, span.rankNames[measure]);
    }
}

/// The booster counts of a text, where each is at least what the player already has.
void RaiseBoosters(BoosterCounts& counts, std::string_view text) {
    BoosterCounts given = counts;
    given.read_BoosterValueFromString(text);
    for (const BoosterCountField& field : kBoosterCountFields) {
        counts.*field.count = std::max(counts.*field.count, given.*field.count);
    }
}

/// JSON text in double quotes, as the copy in the preference store writes every value.
std::string Quoted(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

bool ClientGameController::SetPlayerInfor_Me_FromJson(const Json& pData) {
    // An error page, an empty object or a stranger's reply is no account.
    const int index = Number(pData, "index_id");
    if (index <= 0) return false;

    PlayerUserInfor& me = *pMe;
    me.EnsureLevelArrays();
    me.iIndex_Id = index;
    me.bIsCreateOnServer = true;
    // A player who logged in to Facebook while the account was being made stays logged in; the
    // caller then tells the server.
    if (!me.bIsLoginFacebook) me.set_strId_Fb(Text(pData, "id_fb").value_or(FB_ID_NONE));
    if (std::optional<std::string> name = Text(pData, "name")) me.strName = std::move(*name);

    // Levels played while the reply was on its way stay won.
    me.iLevelActive = std::max(me.iLevelActive, Bounded(pData, "level", 0, kLastSlot).value_or(0));
    me.iStar = std::max(me.iStar, Bounded(pData, "star", 0, kMostStars).value_or(0));
    me.iCoin = std::max(me.iCoin, Bounded(pData, "coin", 0, kMostCoins).value_or(0));
    const int icon = Number(pData, "index_icon");
    if (icon >= 1 && icon <= std::ssize(arrSpriteAvatarOffline)) me.iIndex_Icon = icon;
    if (std::optional<std::string> boosters = Text(pData, "booster_value")) {
        RaiseBoosters(me, *boosters);
    }
    SET_AvatarFor_Me();

    const Json* levels = Member(pData, "json_levels");
    if (!levels || !levels->is_array()) return true;
    Log::Info("Synch to Server__________________________________");
    for (const Json& element : Elements(pData, "json_levels", Configure::MAX_LEVEL)) {
        // The server gives the slot, which is the level's number less 1.
        const std::optional<int> slot = NumberIfAny(Member(element, "Level"));
        const std::optional<int> score = NumberIfAny(Member(element, "Score"));
        if (!slot || !score || *slot < 0 || *slot >= Configure::MAX_LEVEL || *score < 0) continue;
        const auto at = std::size_t(*slot);
        if (*score < me.arrLevelScore[at]) continue;  // The better score here is still to push.
        me.arrLevelScore[at] = *score;
        me.arrSynchMark[at] = 1;
        me.arrStar[at] = std::max(me.arrStar[at], LoadLevelScoreStar(*slot, *score));
        if (me.arrStar[at] == LevelArrays::kMostStars) me.arrBonusMark[at] = 1;
    }
    return true;
}

void ClientGameController::SetPlayerInfor_All_FromJson(const Json& pData) {
    if (!pData.is_object()) return;
    const EntryReader reader{arrSpriteAvatarOffline};
    reader.Append(pList_UserRecommend, pData, "ListUserRecommend", MissingId::None, {}, 10);
    reader.Append(pList_UserFriends, pData, "ListUserFriends", MissingId::None, 0);
    if (Elements(pData, "ListUserFriends").empty()) {
        reader.Append(pList_UserFriends_5RandomActive, pData, "ListUserFriends_5RandomActive",
                      MissingId::Empty, PlayerBasicInfor::kNoScore);
    }
    const std::size_t waiting = pList_UserWaitForAccept.size();
    reader.Append(pList_UserWaitForAccept, pData, "ListUserWaitForAcceptFriends", MissingId::None);
    for (std::size_t each = waiting; each < pList_UserWaitForAccept.size(); ++each) {
        Log::Info("==========index_id: {}", pList_UserWaitForAccept[each].iIndex_Id);
    }
    ReadTops(*this, pData, kDay, MissingId::None, /*clear=*/false);

    if (const Json* change = Member(pData, "InforUserChange"); change && change->is_object()) {
        PlayerUserInfor& me = *pMe;
        if (std::optional<std::string> name = Text(*change, "name")) me.strName = std::move(*name);
        // The server may correct the coins and boosters, but never takes levels away.
        if (const std::optional<int> level = Bounded(*change, "level", 0, kLastSlot)) {
            me.iLevelActive = std::max(me.iLevelActive, *level);
        }
        if (const std::optional<int> star = Bounded(*change, "star", 0, kMostStars)) {
            me.iStar = std::max(me.iStar, *star);
        }
        if (const std::optional<int> coin = Bounded(*change, "coin", 0, kMostCoins)) {
            me.iCoin = *coin;
        }
        if (const std::optional<int> icon = NumberIfAny(Member(*change, "index_icon"));
            icon && *icon >= 1 && *icon <= std::ssize(arrSpriteAvatarOffline)) {
            me.iIndex_Icon = *icon;
        }
        if (std::optional<std::string> boosters = Text(*change, "booster_value")) {
            me.read_BoosterValueFromString(*boosters);
        }
    }
    onWaitAcceptChanged.Emit();
    pMe->save_AllData_pMe();
}

void ClientGameController::ProgressData_Top10Week_FromJson(const Json& pData) {
    if (pData.is_object()) ReadTops(*this, pData, kWeek, MissingId::Empty, /*clear=*/true);
}

void ClientGameController::ProgressData_Top10AllTime_FromJson(const Json& pData) {
    if (pData.is_object()) ReadTops(*this, pData, kAllTime, MissingId::Empty, /*clear=*/true);
}

void ClientGameController::SetPlayerInfor_FriendsList_FromJson(const Json& pData) {
    EntryReader{arrSpriteAvatarOffline}.Append(pList_UserFriends, pData, "ListUserFriends",
                                               MissingId::None, 0);
}

void ClientGameController::AddAFriendToList(const Json& pData) {
    const Json* added = Member(pData, "DataFriendAdded");
    if (!added || !added->is_object() || pList_UserFriends.size() >= kMostEntries) return;
    PlayerBasicInfor friendAdded =
        EntryReader{arrSpriteAvatarOffline}.Read(*added, MissingId::None);
    friendAdded.arrLevelScore.assign(std::size_t(friendAdded.iLevelActive) + 1, 0);
    for (const Json& element : Elements(*added, "level_score", Configure::MAX_LEVEL + 1)) {
        const int level = Number(element, "level"), score = Number(element, "score");
        const bool kept = level >= 0 && level <= friendAdded.iLevelActive;
        Log::Info("ID: {}, Level: {}, Score: {}, --- {}", friendAdded.iIndex_Id, level, score,
                  kept ? "OK" : "NOT OK");
        if (kept) friendAdded.arrLevelScore[std::size_t(level)] = score;
    }
    pList_UserFriends.push_back(std::move(friendAdded));
}

void ClientGameController::SetPlayerInfor_RecommendAndWait_FromJson(const Json& pData) {
    if (!pData.is_object()) return;
    pList_UserAddFriends.clear();
    pList_UserRecommend.clear();
    pList_UserWaitForAccept.clear();
    const EntryReader reader{arrSpriteAvatarOffline};
    reader.Append(pList_UserRecommend, pData, "ListUserRecommend", MissingId::Empty, {}, 10);
    reader.Append(pList_UserWaitForAccept, pData, "ListUserWaitForAcceptFriends", MissingId::Empty);
    onWaitAcceptChanged.Emit();
}

bool ClientGameController::SetPlayerInfor_ServerDataUser_FromJson(const Json& pData) {
    // Without the other account's progress there is nothing to choose between.
    const Json* data = Member(pData, "server_data");
    if (!data || !data->is_object()) return false;
    PlayerBasicInfor cloud;
    cloud.iIndex_Id = Number(*data, "index_id");
    cloud.strName = Text(*data, "name").value_or("");
    cloud.iLevelActive = Within(Number(*data, "level"), 0, Configure::MAX_LEVEL);
    cloud.iStar = std::max(Number(*data, "star"), 0);
    cloud.iCoin = std::max(Number(*data, "coin"), 0);
    cloud.strBoosterValue = Text(*data, "booster_value").value_or("");
    cloud.arrLevelScore.assign(std::size_t(cloud.iLevelActive) + 1, 0);
    for (const Json& element : Elements(*data, "level_score", Configure::MAX_LEVEL + 1)) {
        const std::optional<int> level = NumberIfAny(Member(element, "level"));
        const std::optional<int> score = NumberIfAny(Member(element, "score"));
        if (!level || !score || *level < 0 || *level > cloud.iLevelActive) continue;
        cloud.arrLevelScore[std::size_t(*level)] = std::max(*score, 0);
    }
    pServerDataUser = std::move(cloud);
    Log::Info("=============> Finished set data");
    return true;
}

void ClientGameController::SavePlayerInfor2Client_DataMe() {
    const PlayerUserInfor& me = *pMe;
    const std::string& id = me.strId_Fb();
    const std::string facebookId =
        id.empty() || id == FB_ID_NONE ? FB_ID_NONE : std::string(Trim(id, "\""));
    std::vector<int> scores = me.arrLevelScore;
    scores.resize(Configure::MAX_LEVEL);
    const std::pair<const char*, std::string> members[]{
        {"index_id", std::to_string(me.iIndex_Id)},
        {"id_fb", facebookId},
        {"name", me.strName},
        {"level", std::to_string(me.iLevelActive)},
        {"star", std::to_string(me.iStar)},
        {"coin", std::to_string(me.iCoin)},
        {"index_icon", std::to_string(me.iIndex_Icon)},
        {"level_score", ArrayLevel2String(scores)},
    };
    std::string text = "{";
    for (const auto& [name, value] : members) {
        if (text.size() > 1) text += ", ";
        text += fmt::format("\"{}\":{}", name, Quoted(value));
    }
    world().preferences().SetString(Configure::KEY_JSON_PLAYERINFOR_ME, text + "}");
}

std::optional<std::string> ClientGameController::GET_pMeJsonLevelsNotSynch() const {
    const PlayerUserInfor& me = *pMe;
    std::string objects;
    for (std::size_t slot = 0; slot < me.arrLevelScore.size(); ++slot) {
        if (me.arrLevelScore[slot] <= 0 || me.arrSynchMark[slot] != 0) continue;
        if (!objects.empty()) objects += ", ";
        objects +=
            fmt::format(R"({{"Level":"{}", "Score":"{}"}})", slot + 1, me.arrLevelScore[slot]);
    }
    if (objects.empty()) return {};
    std::string text = "[ " + objects + " ]";
    Log::Info("__________________Level not synch check show: {}", text);
    return text;
}

void ClientGameController::SET_pMeLevelSynchedFromString(std::string_view strValue) {
    if (strValue.empty()) return;
    PlayerUserInfor& me = *pMe;
    strValue = Trim(strValue, ",");
    const bool single = strValue.find(',') == std::string_view::npos;
    for (const std::string_view part : Split(strValue, ',')) {
        const std::optional<int> level = ParseInteger(part);
        const std::optional<std::size_t> slot = level ? me.SlotOf(*level) : std::nullopt;
        if (!slot) continue;
        // A single level is the answer to its own push; in a list, only levels with a score.
        if (single || me.arrLevelScore[*slot] > 0) me.arrSynchMark[*slot] = 1;
    }
    me.save_UserLevelToXml();
}

void ClientGameController::UserChooseUseCloud() {
    if (!pServerDataUser) return;
    const PlayerBasicInfor& cloud = *pServerDataUser;
    PlayerUserInfor& me = *pMe;
    me.EnsureLevelArrays();
    for (auto* bytes : {&me.arrStar, &me.arrSynchMark, &me.arrBonusMark}) {
        std::ranges::fill(*bytes, 0);
    }
    std::ranges::fill(me.arrLevelScore, 0);

    me.iLevelActive = Within(cloud.iLevelActive, 0, kLastSlot);
    me.iStar = cloud.iStar;
    me.iCoin = cloud.iCoin;
    me.read_BoosterValueFromString(cloud.strBoosterValue);
    const int last = std::min(cloud.iLevelActive, int(cloud.arrLevelScore.size()) - 1);
    for (int level = 1; level <= last; ++level) {
        const auto slot = std::size_t(level - 1);
        const int score = std::max(cloud.arrLevelScore[std::size_t(level)], 0);
        me.arrLevelScore[slot] = score;
        me.arrStar[slot] = LoadLevelScoreStar(level - 1, score);
        me.arrBonusMark[slot] = me.arrStar[slot] == LevelArrays::kMostStars ? 1 : 0;
        Log::Info("=========> set Level = {}, Score = {}", level, score);
    }
    world().preferences().SetInt(Configure::kLastClickLevelKey, me.iLevelActive + 1);
    CheckLevelAtWorld();
    me.save_AllData_pMe();
}

}  // namespace sugarvane
