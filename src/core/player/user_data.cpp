/*
 * Maps the user data to XML elements through one list of names and fields that writing and reading
 * both walk, so a field added there is saved and loaded alike. After reading, the Facebook id and
 * its flag are brought into line.
 */
#include "core/player/user_data.h"

#include "core/saves/xml_values.h"

namespace sugarvane {
namespace {

constexpr const char* kFacebookFlag = "bIsLoginFacebook";

/// Calls `visit` with each element's name and its field, in the file's order.
template <class Data, class Visitor>
void ForEachElement(Data& data, Visitor visit) {
    visit("Index_Id", data.iIndex_Id);
    visit("Imei_Id", data.strImei_Id);
    visit("FB_Id", data.m_StrId_Fb);
    visit("UserName", data.strName);
    visit("LevelActive", data.iLevelActive);
    visit("Star", data.iStar);
    visit("Coin", data.iCoin);
    visit("Index_Icon", data.iIndex_Icon);
    visit("IsCreateOnServer", data.bIsCreateOnServer);
    visit(kFacebookFlag, data.bIsLoginFacebook);
    for (const auto& [name, count] : kBoosterCountFields) visit(name, data.*count);
    visit("UserLevelRank", data.m_iUserLevelRank);
    visit("UserCoinRank", data.m_iUserCoinRank);
    visit("UserStarRank", data.m_iUserStarRank);
}

}  // namespace

void StoreFacebookId(UserData& data, std::string id) {
    data.m_StrId_Fb = id.empty() ? FB_ID_NONE : std::move(id);
    // Compared after an empty id has been replaced, so "" clears the flag too.
    data.bIsLoginFacebook = data.m_StrId_Fb != FB_ID_NONE;
}

void WriteUserData(const UserData& data, pugi::xml_node root) {
    ForEachElement(data,
                   [root](const char* name, const auto& field) { WriteValue(root, name, field); });
}

bool ReadUserData(pugi::xml_node root, UserData& data) {
    bool complete = true;
    // `&=` evaluates its right side even once `complete` is false, so one bad element does not
    // stop the rest from being read.
    ForEachElement(
        data, [&](const char* name, auto& field) { complete &= ReadValue(root, name, field); });

    // The id implies a flag, but the one that was stored has the last word.
    StoreFacebookId(data, data.m_StrId_Fb);
    // The result is ignored because the walk above has already counted this element. If it cannot
    // be read, the flag implied by the id stands.
    ReadValue(root, kFacebookFlag, data.bIsLoginFacebook);
    return complete;
}

}  // namespace sugarvane
