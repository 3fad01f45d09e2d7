#include "Net/GameSocket.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/Login/LoginText.h"
#include "Proxy/System/SystemProxy.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Login/CreateRolePanel.h"
#include "UI/Login/LoginPanel.h"
#include "UI/Login/RegisterPanel.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/Login/ZonePanel.h"
#include "Vek/Format.h"

namespace {

LoginText LoginServerText(NET::LinkFault fault) {
    switch (fault) {
        case NET::LinkFault::Unreachable: return LoginText::LoginServerUnreachable;
        case NET::LinkFault::Silent: return LoginText::LoginServerSilent;
        default: return LoginText::LoginServerLost;
    }
}

LoginText GameServerText(NET::LinkFault fault) {
    switch (fault) {
        case NET::LinkFault::Unreachable: return LoginText::GameServerUnreachable;
        case NET::LinkFault::Silent: return LoginText::GameServerSilent;
        default: return LoginText::GameServerLost;
    }
}

}  // namespace

bool LoginProxy::Connect(Endpoint endpoint, const std::string& host, uint16_t port) {
    m_Endpoint = endpoint;
    m_EndpointAddress = UtilityHelper::format("%s:%d", host, port);
    NET::GameSocket* socket = NET::GameSocket::getInstance();
    if (socket->connect(host.c_str(), port)) return true;
    ReportLink(socket->takeFault());
    return false;
}

void LoginProxy::Update(float) {
    // In the world, the connection-event proxy offers to reconnect.
    if (MainProxy::Instance()->IsInGame()) return;
    // The login endpoint may hang up right after its answer, so what has arrived is read before giving up.
    NET::GameSocket* socket = NET::GameSocket::getInstance();
    if (socket->isConnected() || socket->hasInput()) return;
    // Taken either way: a fault that nothing waited for is not worth telling later.
    const NET::LinkFault fault = socket->takeFault();
    if (fault != NET::LinkFault::None && NeedsLink()) ReportLink(fault);
}

bool LoginProxy::NeedsLink() const {
    if (m_Rejoining || m_AwaitingStart) return true;
    // These screens send on the link; the login and registration screens connect anew for every request.
    if (UIAdmin::IsVisible<ZonePanel>() || UIAdmin::IsVisible<SelectRolePanel>() ||
        UIAdmin::IsVisible<CreateRolePanel>()) {
        return true;
    }
    return (UIAdmin::IsVisible<LoginPanel>() || UIAdmin::IsVisible<RegisterPanel>()) &&
           NET::GameSocket::getInstance()->isAnswerDue();
}

void LoginProxy::ReportLink(NET::LinkFault fault) {
    // Without the link no screen after the login screen has a button that works.
    SystemProxy::Instance()->UI_System_Logout();
    const LoginText text = m_Endpoint == Endpoint::Login ? LoginServerText(fault) : GameServerText(fault);
    MainProxy::ShowCommonString(UtilityHelper::format(TextById(text), m_EndpointAddress));
}
