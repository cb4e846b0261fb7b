/*
 * Turns the saved state into JSON for a reader outside the game. The player's record is copied
 * field by field, with the booster counts taken from a table of members, while the preferences are
 * copied entry by entry, whatever type each one holds. Both functions only read, and their objects
 * keep the order in which keys were added.
 */
#include "drive/describe_player.h"

#include <nlohmann/json.hpp>

#include "core/player/player_user_infor.h"
#include "engine/data/preferences.h"

namespace sugarvane {

using Json = nlohmann::ordered_json;

Json DescribePlayer(const PlayerUserInfor& me) {
    Json record{{"iIndex_Id", me.iIndex_Id},
                {"strImei_Id", me.strImei_Id},
                {"m_StrId_Fb", me.m_StrId_Fb},
                {"strId_Fb", me.strId_Fb()},
                {"strName", me.strName},
                {"iLevelActive", me.iLevelActive},
                {"iStar", me.iStar},
                {"iCoin", me.iCoin},
                {"iIndex_Icon", me.iIndex_Icon},
                {"bIsCreateOnServer", me.bIsCreateOnServer},
                {"bIsLoginFacebook", me.bIsLoginFacebook},
                {"bReadingDataFromFile", me.bReadingDataFromFile},
                {"spriteAvata", me.spriteAvata ? Json(me.spriteAvata->name()) : Json()}};
    // `count` is a pointer to a member, so a booster added to the table is reported here without a
    // change.
    for (const auto& [name, count] : kBoosterCountFields) record[name] = me.*count;

    // The test is on the record and not on the array passed in, so the four arrays turn null
    // together.
    const auto array = [&me](const auto& values) {
        return me.HasLevelArrays() ? Json(values) : Json();
    };
    record.update({{"m_iUserLevelRank", me.m_iUserLevelRank},
                   {"m_iUserStarRank", me.m_iUserStarRank},
                   {"m_iUserCoinRank", me.m_iUserCoinRank},
                   {"iSound", me.iSound},
                   {"iMusic", me.iMusic},
                   {"arrLevelScore", array(me.arrLevelScore)},
                   {"arrBonusMark", array(me.arrBonusMark)},
                   {"arrSynchMark", array(me.arrSynchMark)},
                   {"arrStar", array(me.arrStar)}});
    return record;
}

Json DescribePreferences(const Preferences& preferences) {
    // Without this an empty store would be printed as null instead of {}.
    Json store = Json::object();
    for (const auto& [key, value] : preferences.values()) {
        store[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    return store;
}

}  // namespace sugarvane
