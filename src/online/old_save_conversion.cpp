// The first version of the game kept the player in the preference store, as JSON. This takes
// such a player over, once, and tells the server.
#include <array>

#include <nlohmann/json.hpp>

#include "core/player/client_game_controller.h"
#include "core/settings/configure.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/preferences.h"
#include "engine/scene/world.h"
#include "online/reply_text.h"
#include "online/server_game_controller.h"

namespace sugarvane {
namespace {

using Json = nlohmann::json;

constexpr const char* kOldGameData = "GAME_DATA_SAVE";

/// The old names of the eight boosters, in the order of `kBoosterCountFields`.
constexpr std::array<const char*, 8> kOldBoosterNames{
    "single_breaker", "row_breaker",      "column_breaker", "rainbow_breaker",
    "oven_breaker",   "begin_five_moves", "begin_rainbow",  "begin_bomb_breaker"};

// Reads a number that may be missing or malformed; either counts as 0, so a record with gaps still
// converts.
int OldNumber(const Json& object, const char* name) {
    return ParseInteger(MemberText(object, name).value_or("")).value_or(0);
}

void TakeOldRecord(ClientGameController& model, const Json& old) {
    PlayerUserInfor& me = *model.pMe;
    me.EnsureLevelArrays();
    me.iIndex_Id = OldNumber(old, "index_id");
    if (me.iIndex_Id != 0) me.bIsCreateOnServer = true;
    StoreFacebookId(me, MemberText(old, "id_fb").value_or(""));
    if (std::optional<std::string> name = MemberText(old, "name")) me.strName = std::move(*name);
    me.iLevelActive = std::clamp(OldNumber(old, "level"), 0, Configure::MAX_LEVEL - 1);
    me.iStar = OldNumber(old, "star");
    me.iCoin = OldNumber(old, "coin");
    me.iIndex_Icon = OldNumber(old, "index_icon");
    model.SET_AvatarFor_Me();

    // Split returns views into this string, so it needs a name and has to outlive `scores`.
    const std::string list = MemberText(old, "level_score").value_or("");
    std::vector<std::string_view> scores = Split(list, ',');
    // A list as long as the game begins with a slot of its own.
    if (std::ssize(scores) >= Configure::MAX_LEVEL) scores.erase(scores.begin());
    // Fills each slot of the array, not just those that the list reaches: a short list "40,-3,x"
    // gives 40, 0, 0 and then 0 to the end.
    for (std::size_t slot = 0; slot < me.arrLevelScore.size(); ++slot) {
        me.arrLevelScore[slot] =
            slot < scores.size() ? std::max(ParseInteger(scores[slot]).value_or(0), 0) : 0;
    }
}

void TakeOldGameData(PlayerUserInfor& me, const Json& data) {
    for (std::size_t each = 0; each < kOldBoosterNames.size(); ++each) {
        me.*kBoosterCountFields[each].count = OldNumber(data, kOldBoosterNames[each]);
    }
    const auto statistics = data.find("level_statistics");
    if (statistics == data.end() || !statistics->is_array()) return;
    for (const Json& entry : *statistics) {
        const std::optional<std::size_t> slot = me.SlotOf(OldNumber(entry, "level_number"));
        if (!slot) continue;
        const int stars = std::clamp(OldNumber(entry, "level_star"), 0, LevelArrays::kMostStars);
        me.arrStar[*slot] = std::uint8_t(stars);
        me.arrSynchMark[*slot] = 0;
        // If a level is listed twice, the later stars win, but a bonus mark set by a full count
        // stays.
        if (stars == LevelArrays::kMostStars) me.arrBonusMark[*slot] = 1;
    }
}

}  // namespace

// Needs both the first-run key and the player record, and deletes them at the end, so the next
// call finds nothing and returns false. True means that a record was taken over and the routine
// that tells the server was started.
bool ServerGameController::CheckAndConvertOldJsonDataToXmlData() {
    Preferences& preferences = world().preferences();
    const std::string first = preferences.GetString(Configure::KEY_OPEN_APP_FIRST_TIME);
    const std::string record = preferences.GetString(Configure::KEY_JSON_PLAYERINFOR_ME);
    ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (first.empty() || record.empty() || !model) {
        Log::Info("--------------------> Call from here 4");
        return false;
    }
    // Goes first, because it calls EnsureLevelArrays, and TakeOldGameData writes into those arrays
    // by slot.
    TakeOldRecord(*model, ParseReply(record));
    if (const std::string data = preferences.GetString(kOldGameData); !data.empty()) {
        if (const Json parsed = ParseReply(data); parsed.is_object()) {
            TakeOldGameData(*model->pMe, parsed);
        }
    }
    // Saved before the old keys go: if the run ends in between, the keys are still there and the
    // takeover can start again.
    model->pMe->save_AllData_pMe();
    StartRoutine(IERequestServerConvert());
    for (const char* key :
         {Configure::KEY_OPEN_APP_FIRST_TIME, Configure::KEY_JSON_PLAYERINFOR_ME, kOldGameData}) {
        preferences.DeleteKey(key);
    }
    return true;
}

// Works in a fixed order: it sends the profile, waits for that request to finish, pushes levels if
// some are not yet synchronised, and a frame later asks the server for the player.
Routine ServerGameController::IERequestServerConvert() {
    SVF_UpdateUserInfor_AllInforUser();
    // A handle of its own keeps the wait on this request, even if wwwServerGame is given another
    // one meanwhile. With no request the loop ends at once.
    const HttpExchange update = wwwServerGame;
    while (update && !update->done) co_await NextFrame{};
    // Looked up after the wait, since the controller may have gone while the routine was
    // suspended.
    const ClientGameController* model = ClientGameController::Instance.IfLiving();
    if (model && model->GET_pMeJsonLevelsNotSynch()) SVF_PushLevelsNotSynch();
    co_await NextFrame{};
    SVF_GetUserInforFromServer();
}

}  // namespace sugarvane
