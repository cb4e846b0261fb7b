// The badge on the map's friends button: how many friend requests wait for an answer.
#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

class Text;

class FriendButtonNotif final : public Component {
public:
    Handle<Object> pObjNotif;
    Handle<Text> txWaitAcceptNotif;

    /// The button's child "Badge" becomes its badge.
    static FriendButtonNotif& AddTo(Object& button);

    void OnStart() override;
    void UpdateStatus();
};

}  // namespace sugarvane
