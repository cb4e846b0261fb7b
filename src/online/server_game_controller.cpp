#include "online/server_game_controller.h"

#include "core/player/client_game_controller.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"

namespace sugarvane {

void ServerGameController::OnCreate() {
    BecomeTheOnly(Instance, *this);
}

void ServerGameController::InitAccount() {
    ClientGameController& model = *ClientGameController::Instance;
    if (model.pMe->HasSavedProgress()) {
        Log::Info("--------------------> Call from here 2");
        model.pMe->readUserDataAndLevel();
    } else {
        model.SetPlayerInfor_Me_FromJson();
        model.pMe->save_AllData_pMe();
    }
}

}  // namespace sugarvane
