#pragma once

#include "Net/SocketEventHandler.h"
#include "VekMVC/Proxy.h"

/// Offers to retry or to log in again when the connection fails during play. Before that, `LoginProxy` reports
/// failures.
class SocketEventProxy : public VekMVC::Proxy, public Vek::Singleton<SocketEventProxy>, public NET::SocketEventHandler {
public:
    void onConnected() override {}
    void onConnectFailed() override;
    void onDisconnect(bool lost) override;

private:
    void Active_ReConnectDialog();
    bool CB_ReLogin(void*);
    bool CB_TryReConnect(void*);
};
