#include "Proxy/System/SystemProxy.h"

#include "App/GameAdmin.h"
#include "Net/GameSocket.h"
#include "Proxy/Login/LoginProxy.h"
#include "Scene/Task/EffectTasks.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Unit/LeadController.h"
#include "UI/Core/UIAdmin.h"

SystemProxy::SystemProxy() : Proxy("SystemProxy") {}

void SystemProxy::AfterEnterGame(const pb::CharBinaryData& records) {
    m_Settings = records.setting_data();
}

void SystemProxy::PlayEffectSound(const std::string& name, float delay) const {
    if (!m_Settings.close_effectsound()) StartTask<SoundEffectTask>("soundeffect/" + name, delay);
}

void SystemProxy::UI_System_Logout() {
    NET::GameSocket::getInstance()->close();
    LeadController::Instance()->OnReset();
    GameAdmin::Instance()->OnLogout();
    UIAdmin::SetAllPanelVisible(false);
    LoginProxy::Instance()->Active_LoginPanel();
}
