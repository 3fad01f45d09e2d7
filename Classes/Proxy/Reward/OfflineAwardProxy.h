#pragma once

#include "VekMVC/Proxy.h"

namespace pb {
class NotifyOfflineReward;
}

/// Reports what the character earned while the player was away, and takes it. It keeps nothing itself.
class OfflineAwardProxy : public VekMVC::Proxy, public Vek::Singleton<OfflineAwardProxy> {
public:
    OfflineAwardProxy();

private:
    void RegisterProtocol();
    void RegisterUIEvent();

    void handleNotifyOfflineReward(const pb::NotifyOfflineReward& notice);
    void handleResponseTakeOfflineReward();
    void Req_TakeOfflineReward();

    void UI_OfflineReward_Exit();
    void UI_OfflineReward_Take() { Req_TakeOfflineReward(); }
};
