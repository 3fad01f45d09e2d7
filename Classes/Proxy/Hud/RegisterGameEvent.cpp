#include "Proxy/Hud/MainProxy.h"
#include "Proxy/System/SystemProxy.h"

// Observers of one notification are called in this order.
void MainProxy::RegisterGameEvent() {
    SystemProxy::Instance();
}
