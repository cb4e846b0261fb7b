// The account server's replies, as the account client reads them into the player model: a run
// of the player's requests, each answered in turn by whatever the server says.
//
// The input is the requests, a byte each, then the replies, all cut at NUL bytes. The first
// byte also says whether the player starts new or with an account and some levels won. The game
// starts as it does with a server: a new player asks for an account, and one with an account
// fetches the friends and pushes the levels that the server lacks.
#include <algorithm>

#include "core/player/client_game_controller.h"
#include "core/player/game_data.h"
#include "core/settings/configure.h"
#include "engine/data/preferences.h"
#include "online/server_game_controller.h"
#include "support/fuzz_game.h"

using namespace sugarvane;

namespace {

/// The files of a player with an account, twelve levels and one of them not yet on the server.
const std::map<std::string, std::string, std::less<>>& SavedPlayer() {
    static const auto files = [] {
        fuzz::MemoryStorage storage;
        fuzz::ScriptedHttp offline(/*reachable=*/false);
        fuzz::FuzzGame game(storage, offline);
        game.AddManagers(/*accountClient=*/true);
        game.world().Step();
        PlayerUserInfor& me = *ClientGameController::Instance->pMe;
        me.iIndex_Id = 7;
        me.bIsCreateOnServer = true;
        me.iLevelActive = 12;
        me.iCoin = 300;
        for (std::size_t slot = 0; slot < 12; ++slot) {
            me.arrLevelScore[slot] = 1000 + int(slot) * 100;
            me.arrStar[slot] = 2;
            me.arrSynchMark[slot] = slot != 11;
        }
        me.save_AllData_pMe();
        return storage.files;
    }();
    return files;
}

/// What the player's progress is made of, and what no reply may take away.
struct Progress {
    int level;
    std::vector<int> scores;
};

Progress ProgressOf(const PlayerUserInfor& me) {
    return {me.iLevelActive, me.arrLevelScore};
}

bool Keeps(const Progress& before, const Progress& after) {
    if (after.level < before.level || after.scores.size() < before.scores.size()) return false;
    for (std::size_t slot = 0; slot < before.scores.size(); ++slot) {
        if (after.scores[slot] < before.scores[slot]) return false;
    }
    return true;
}

void CheckModel(const ClientGameController& model) {
    const PlayerUserInfor& me = *model.pMe;
    const std::size_t slots = me.arrLevelScore.size();
    fuzz::Expect((slots == 0 || slots == std::size_t(Configure::MAX_LEVEL)) &&
                     me.arrStar.size() == slots && me.arrSynchMark.size() == slots &&
                     me.arrBonusMark.size() == slots,
                 "the level arrays are all empty or all as long as the game");
    fuzz::Expect(std::ranges::all_of(me.arrStar, [](int stars) { return stars <= 3; }),
                 "a level has at most three stars");
    for (const ClientGameController::Players* list :
         {&model.pList_UserFriends, &model.pList_UserFriends_5RandomActive,
          &model.pList_UserRecommend, &model.pList_UserWaitForAccept,
          &model.pList_UserTop10Level_Day, &model.pList_UserTop10Star_Day,
          &model.pList_UserTop10Coin_Day, &model.pList_UserTop10Level_Week,
          &model.pList_UserTop10Star_Week, &model.pList_UserTop10Coin_Week,
          &model.pList_UserTop10Level_AllTime, &model.pList_UserTop10Star_AllTime,
          &model.pList_UserTop10Coin_AllTime, &model.pList_UserAddFriends}) {
        fuzz::Expect(list->size() <= 500, "a list of players has at most 500");
        for (const PlayerBasicInfor& player : *list) {
            fuzz::Expect(player.iLevelActive >= 0 && player.iLevelActive <= Configure::MAX_LEVEL &&
                             player.arrLevelScore.size() <= std::size_t(Configure::MAX_LEVEL) + 1,
                         "another player's level is within the game");
        }
    }
}

/// Does what the player's byte asks; false for what may replace the progress.
bool Act(std::uint8_t byte, ClientGameController& model, ServerGameController& client,
         fuzz::ScriptedHttp& http, World& world) {
    const int argument = byte / 16;
    switch (byte % 16) {
        case 0: client.SVF_CreateUser_SaveToXML(); break;
        case 1: client.SVF_CreateUser_PushLevelData(); break;
        case 2: client.SVF_GetUserInforFromServer(); break;
        case 3:
            GameData::instance->SaveLevelStatistics(argument + 1, 900 + argument * 250,
                                                    argument % 4);
            break;
        case 4: client.SVF_PushLevelsNotSynch(); break;
        case 5:
            model.pMe->set_strId_Fb(argument % 2 ? "4200" + std::to_string(argument) : "");
            break;
        case 6: client.SVF_UserChooseDataToUpdateFb_KeepLocal(); break;
        case 7:
            // The player takes the progress saved online, as the choice's button does.
            if (!model.pServerDataUser) break;
            model.UserChooseUseCloud();
            client.SVF_UserChooseDataToUpdateFb_UseCloud();
            return false;
        case 8:
            if (!model.pList_UserRecommend.empty()) {
                model.RemoveUserFromListRecommend(model.pList_UserRecommend.front().iIndex_Id);
            }
            client.SVF_SendRequestFriendFromListAndReload();
            break;
        case 9:
            client.SVF_SendAcceptFriendFromID(model.pList_UserWaitForAccept.empty()
                                                  ? argument
                                                  : model.pList_UserWaitForAccept[0].iIndex_Id);
            break;
        case 10: client.SVF_SendRequestFriendByID(argument); break;
        case 11: client.SVF_GetTop10WeekFromServer({}, {}); break;
        case 12: client.SVF_GetTopAllTimeFromServer({}, {}); break;
        case 13:
            client.isUpdateUserInfor = true;
            client.SVF_UpdateUserInfor_NameAndIcon();
            break;
        case 14:
            if (argument % 2) {
                client.SVF_UpdateUserInfor_LevelStar();
            } else {
                client.SVF_UpdateUserInfor_AllInforUser();
            }
            break;
        default: {
            // A save of the game's first version in the preference store: its record and its
            // boosters are the next two replies.
            Preferences& preferences = world.preferences();
            preferences.SetString(Configure::KEY_OPEN_APP_FIRST_TIME, "1");
            for (const char* key : {Configure::KEY_JSON_PLAYERINFOR_ME, "GAME_DATA_SAVE"}) {
                if (http.replies.empty()) break;
                preferences.SetString(key, std::move(http.replies.front()));
                http.replies.pop_front();
            }
            client.CheckAndConvertOldJsonDataToXmlData();
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> pieces = fuzz::Pieces(data, size);
    const std::string_view requests = pieces[0].substr(0, 16);
    fuzz::MemoryStorage storage;
    if (!requests.empty() && requests[0] % 2) storage.files = SavedPlayer();
    fuzz::ScriptedHttp http(/*reachable=*/true);
    http.replies.assign(pieces.begin() + 1, pieces.end());

    UserData user;
    LevelArrays levels;
    {
        fuzz::FuzzGame game(storage, http);
        game.AddManagers(/*accountClient=*/true);
        ClientGameController& model = *ClientGameController::Instance;
        ServerGameController& client = *ServerGameController::Instance;
        // The first frame loads the player and sends the first requests.
        game.world().Step();
        Progress before = ProgressOf(*model.pMe);
        game.Settle(http);
        CheckModel(model);
        fuzz::Expect(Keeps(before, ProgressOf(*model.pMe)),
                     "no reply lowers the player's progress");
        before = ProgressOf(*model.pMe);
        for (const char byte : requests.substr(requests.empty() ? 0 : 1)) {
            const bool keeps = Act(std::uint8_t(byte), model, client, http, game.world());
            game.Settle(http);
            CheckModel(model);
            const Progress after = ProgressOf(*model.pMe);
            fuzz::Expect(!keeps || Keeps(before, after), "no reply lowers the player's progress");
            before = after;
        }
        model.pMe->save_AllData_pMe();
        user = *model.pMe;
        levels = *model.pMe;
    }

    // What the player model holds is what the next run finds.
    fuzz::ScriptedHttp offline(/*reachable=*/false);
    fuzz::FuzzGame again(storage, offline);
    again.AddManagers(/*accountClient=*/true);
    again.world().Step();
    const PlayerUserInfor& me = *ClientGameController::Instance->pMe;
    fuzz::Expect(
        static_cast<const UserData&>(me) == user && static_cast<const LevelArrays&>(me) == levels,
        "the saved player is the one that was played");
    return 0;
}
