#pragma once

namespace sugarvane {

/// The part of `Configure` that names things outside the program: files, preference keys and the
/// account server's fields. Players' saves and the server depend on every spelling here.
struct StoredNames {
    using Name = const char*;

    // ---- The save files.

    static constexpr Name strXML_UserData = "UserData.xml";
    static constexpr Name strXML_UserLevelsScore = "UserLevelsScore.xml";
    static constexpr Name strXML_DeviceSetting = "DeviceSetting.xml";
    static constexpr Name strXML_PathToSave = "LanternfoldData";  ///< Before it is enciphered.
    static constexpr Name strXML_PathToRead = "Xmls/Data_xml";    ///< The files' templates.

    // ---- Preference keys.

    static constexpr Name kLastWorldKey = "LAST-WORLD";  ///< The scene of the map to return to.
    static constexpr Name kLastClickLevelKey = "LAST-CLICK-LEVEL";  ///< The map opens on it.

    static constexpr Name KEY_OPEN_APP_FIRST_TIME = "FirstTimeOpenApp_GameServer100";
    static constexpr Name KEY_JSON_PLAYERINFOR_ME = "JsonPlayerInforMe";
    static constexpr Name KEY_JSON_PLAYERINFOR_LIST_FRIENDS = "JsonPlayerInforListFriends";
    static constexpr Name KEY_JSON_PLAYERINFOR_RANDOM_10 = "JsonPlayerInforRandom10";
    static constexpr Name KEY_JSON_PLAYERINFOR_TOP_10 = "JsonPlayerInforTop10";

    // ---- The fields of the account server's forms.

    static constexpr Name strField_KEYCODE = "keycode";
    static constexpr Name strField_INDEX_ID = "index_id";
    static constexpr Name strField_IMEI_ID = "imei_id";
    static constexpr Name strField_FRIEND_INDEX_ID = "friend_index_id";
    static constexpr Name strField_LIST_FRIEND_INDEX_ID = "list_friend_index_id";
    static constexpr Name strField_ID_FB = "id_fb";
    static constexpr Name strField_NAME = "name";
    static constexpr Name strField_LEVEL = "level";
    static constexpr Name strField_LEVEL_ACTIVE = "level_active";
    static constexpr Name strField_SCORE = "score";
    static constexpr Name strField_STAR = "star";
    static constexpr Name strField_COIN = "coin";
    static constexpr Name strField_INDEX_ICON = "index_icon";
    static constexpr Name strField_JSON_LEVELS = "json_levels";
    static constexpr Name strField_BOOSTER_VALUE = "booster_value";

    // ---- Older save formats. The oldest is a JSON text under `KEY_COOKIE_DATA`.

    static constexpr Name game_data = "cookie.dat";
    static constexpr Name KEY_CONVERT_DATA = "Is_Converted";
    static constexpr Name KEY_COOKIE_DATA = "GAME_DATA_SAVE";

    static constexpr Name opened_level = "opened_level";
    static constexpr Name level_statistics = "level_statistics";
    static constexpr Name level_star = "level_star";
    static constexpr Name level_score = "level_score";
    static constexpr Name level_number = "level_number";
    static constexpr Name player_coin = "player_coin";
    static constexpr Name single_breaker = "single_breaker";
    static constexpr Name row_breaker = "row_breaker";
    static constexpr Name column_breaker = "column_breaker";
    static constexpr Name rainbow_breaker = "rainbow_breaker";
    static constexpr Name oven_breaker = "oven_breaker";
    static constexpr Name begin_five_moves = "begin_five_moves";
    static constexpr Name begin_rainbow = "begin_rainbow";
    static constexpr Name begin_bomb_breaker = "begin_bomb_breaker";

    static constexpr Name exit_date_time = "string_exit_date_time";
    static constexpr Name stringLife = "string_life";
    static constexpr Name stringTimer = "string_timer";
};

/// Preference keys that are set aside, and that nothing uses.
namespace Keysave {
inline constexpr const char* KeyGold = "KeyGold";
inline constexpr const char* KeySpinNum = "KeySpinNum";
inline constexpr const char* KeyRate = "KeyRate";
inline constexpr const char* KeyRateStep = "KeyRateStep";
inline constexpr const char* KeyPurchase = "KeyPurchase";
inline constexpr const char* KeyGameAds = "KeyGameAds";
}  // namespace Keysave

}  // namespace sugarvane
