#pragma once

namespace NET {

/// Hears what becomes of the game connection, on the game thread. It may connect or close from inside a call.
class SocketEventHandler {
public:
    virtual ~SocketEventHandler() = default;

    virtual void onConnected() = 0;
    virtual void onConnectFailed() = 0;
    /// `lost` is false when the client closed the connection itself.
    virtual void onDisconnect(bool lost) = 0;
};

}  // namespace NET
