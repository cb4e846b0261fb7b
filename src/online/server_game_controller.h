#pragma once

#include "engine/scene/component.h"

namespace sugarvane {

/// The client of the account server, for the whole run. It needs the player model before it.
class ServerGameController final : public Component {
public:
    static inline thread_local Handle<ServerGameController> Instance;

    void OnCreate() override;
    void OnStart() override { InitAccount(); }

private:
    /// The one place where the saved player is loaded. On a first run it saves a new one, who has
    /// no account on the server.
    void InitAccount();
};

}  // namespace sugarvane
