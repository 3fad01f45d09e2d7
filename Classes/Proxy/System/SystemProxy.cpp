#include "Proxy/System/SystemProxy.h"

#include "App/GameAdmin.h"
#include "Net/GameSocket.h"
#include "Proxy/Login/LoginProxy.h"
#include "UI/Core/UIAdmin.h"

SystemProxy::SystemProxy() : Proxy("SystemProxy") {}

void SystemProxy::AfterEnterGame(const pb::CharBinaryData& records) {
    m_Settings = records.setting_data();
}

void SystemProxy::UI_System_Logout() {
    NET::GameSocket::getInstance()->close();
    GameAdmin::Instance()->OnLogout();
    UIAdmin::SetAllPanelVisible(false);
    LoginProxy::Instance()->Active_LoginPanel();
}
