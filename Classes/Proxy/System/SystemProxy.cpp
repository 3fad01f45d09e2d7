/*
 * Holds the player's settings and takes the player out of the world, either to the character list
 * or to the login panel. Settings arrive on entering the game, are copied to SystemPanel when it
 * opens, and are read back on a toggle, on closing the panel and before leaving. If something
 * changed, it takes effect locally and is sent to the server. The way to the character list waits
 * for the server's reply before leaving the world; the way to the login panel closes the socket
 * and leaves at once.
 */
#include "Proxy/System/SystemProxy.h"

#include <utility>

#include "App/GameAdmin.h"
#include "Engine/Audio/Audio.h"
#include "Net/GameSocket.h"
#include "ProtoCommon/ProtoCharData.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "Proxy/Character/CharacterText.h"
#include "Proxy/Character/VipProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Task/EffectTasks.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Unit/LeadController.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/ShortcutPanel.h"
#include "UI/Login/SelectRolePanel.h"
#include "UI/System/SystemPanel.h"
#include "Vek/Format.h"

namespace {

using Data = pb::SettingData;

// Ties a toggle to the getter and setter of its field, so that filling the panel and reading it
// back can loop over one table.
struct Setting {
    SystemPanel::SystemToggle toggle;
    bool (Data::*get)() const;
    void (Data::*set)(bool);
};

// A toggle that is missing from this table is neither filled nor read back.
constexpr Setting kSettings[] = {
    {SystemPanel::TOGGLE_HIDE_HEAD, &Data::hide_head, &Data::set_hide_head},
    {SystemPanel::TOGGLE_CLOSE_EFFECT_SOUND, &Data::close_effectsound, &Data::set_close_effectsound},
    {SystemPanel::TOGGLE_REFUSE_TEAMUP, &Data::refuse_teamup, &Data::set_refuse_teamup},
    {SystemPanel::TOGGLE_CLOSE_MUSIC, &Data::close_bgmusic, &Data::set_close_bgmusic},
    {SystemPanel::TOGGLE_REFUSE_GUILD, &Data::refuse_guildteamup, &Data::set_refuse_guildteamup},
    {SystemPanel::TOGGLE_DROPS_TO_BAG, &Data::dropitem_to_bag, &Data::set_dropitem_to_bag},
    {SystemPanel::TOGGLE_TOUCH_MOVE, &Data::touch_map_move, &Data::set_touch_map_move},
};

}  // namespace

SystemProxy::SystemProxy() : Proxy("SystemProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void SystemProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestLogout>(pb::MSG_SELECTCHAR, pb::OP_LOGOUT);
    RegisterRequest<pb::RequestSaveSetting>(pb::MSG_CHARDATA, pb::OP_SAVE_SETTING);

    BindHandler(pb::MSG_SELECTCHAR, pb::OP_LOGOUT, &SystemProxy::handleResponseLogout);
}

void SystemProxy::RegisterObservers() {
    Observe(ShortcutPanel::UI_SHORTCUT_CLICK_SYSTEM, &SystemProxy::UI_ShortcutPanel_System);
    Observe(SystemPanel::UI_SYSTEM_EXIT, &SystemProxy::UI_System_Exit);
    Observe(SystemPanel::UI_SYSTEM_TOGGLE_OPEN, &SystemProxy::UI_System_Toggle_Open);
    Observe(SystemPanel::UI_SELECT_ROLE, &SystemProxy::UI_System_SelectRole);
    Observe(SystemPanel::UI_LOGOUT_LOGIN, &SystemProxy::UI_System_Logout);
}

void SystemProxy::AfterEnterGame(const pb::CharBinaryData& records) {
    m_Settings = records.setting_data();
    // The panel may still show the previous character's choices. Until it is filled again,
    // TrySaveSetting must not copy them into the settings just loaded.
    m_PanelFilled = false;
}

void SystemProxy::PlayEffectSound(const std::string& name, float delay) const {
    if (!m_Settings.close_effectsound()) StartTask<SoundEffectTask>("soundeffect/" + name, delay);
}

void SystemProxy::UI_ShortcutPanel_System() {
    SystemPanel* panel = UIAdmin::SetVisible<SystemPanel>(true);
    for (const Setting& setting : kSettings) panel->SetToogle(setting.toggle, (m_Settings.*setting.get)());
    m_PanelFilled = true;
}

void SystemProxy::UI_System_Exit() {
    UIAdmin::SetVisible<SystemPanel>(false);
    TrySaveSetting();
}

void SystemProxy::UI_System_Toggle_Open(const VekMVC::Notification& toggle) {
    // The message only informs: saving goes ahead for this toggle as for the others.
    if (Vek::PtrToInt(toggle.getBody()) == SystemPanel::TOGGLE_DROPS_TO_BAG && VipProxy::GetVipLevel() < 1) {
        MainProxy::ShowCommonString(UtilityHelper::format(TextById(CharacterText::NeedsVipLevel), 1));
    }
    TrySaveSetting();
}

void SystemProxy::TrySaveSetting() {
    const SystemPanel* panel = UIAdmin::FindPanel<SystemPanel>();
    // Without a panel, or with one not yet filled for this character, the toggles say nothing
    // about the settings, so they are left as they are.
    if (!panel || !m_PanelFilled) return;

    const Data before = m_Settings;
    for (const Setting& setting : kSettings) (m_Settings.*setting.set)(panel->GetToogle(setting.toggle));
    // Comparing the serialized forms covers all the fields at once. When they are equal, nothing
    // is applied or sent.
    if (m_Settings.SerializeAsString() == before.SerializeAsString()) return;
    ApplyChanges(before);
    Req_SaveSetting();
}

// Acts only on what differs from `before`, so that changing one toggle doesn't restart or stop the
// music. Stopping effects covers the sounds already playing; PlayEffectSound holds back later
// ones. The refusal settings need no step here, as TeamProxy reads them when an invitation
// arrives.
void SystemProxy::ApplyChanges(const pb::SettingData& before) const {
    const Data& now = m_Settings;
    if (now.hide_head() != before.hide_head()) SceneProxy::Instance()->SetCharacterHeadInfoVisible(!now.hide_head());
    if (now.close_effectsound() && !before.close_effectsound()) Engine::Audio::StopAllEffects();
    if (now.close_bgmusic() && !before.close_bgmusic()) Engine::Audio::StopMusic();
    if (!now.close_bgmusic() && before.close_bgmusic()) MainProxy::PlaySceneBGSound();
}

void SystemProxy::Req_SaveSetting() const {
    pb::RequestSaveSetting request;
    *request.mutable_setting_data() = m_Settings;
    SendCmd(request);
}

// Only asks to leave: the world stays until handleResponseLogout gets a successful reply. The
// login music starts without waiting for it.
void SystemProxy::UI_System_SelectRole() {
    TrySaveSetting();
    Req_Logout();
    Engine::Audio::PlayMusic(LoginProxy::kLoginMusic);
}

void SystemProxy::Req_Logout() {
    pb::RequestLogout request;
    request.set_type(pb::LOGOUT_SELECT_CHAR);
    SendCmd(request);
}

void SystemProxy::ReturnToCharacters(std::string notice) {
    // Kept until the reply arrives, because handleResponseLogout shows it over the character list.
    m_Notice = std::move(notice);
    UI_System_SelectRole();
}

void SystemProxy::handleResponseLogout(const pb::ResponseLogout& response) {
    // On a failure or another logout type, the player stays in the world.
    if (response.result() != 0 || response.type() != pb::LOGOUT_SELECT_CHAR) return;
    LeaveWorld();
    UIAdmin::SetVisible<SelectRolePanel>(true);
    LoginProxy::Instance()->Req_UserCharList();
    // Taking the notice out as it is shown keeps it from appearing again at a later logout.
    MainProxy::ShowCommonString(std::exchange(m_Notice, {}));
}

void SystemProxy::UI_System_Logout() {
    // Saving may send a request, so it has to come before the socket is closed.
    TrySaveSetting();
    NET::GameSocket::getInstance()->close();
    LeaveWorld();
    // Hide everything before opening the login panel, or it would be hidden as well.
    UIAdmin::SetAllPanelVisible(false);
    LoginProxy::Instance()->Active_LoginPanel();
}

// The part shared by both ways out; panels and the connection are left to the callers.
void SystemProxy::LeaveWorld() {
    LeadController::Instance()->OnReset();
    GameAdmin::Instance()->OnLogout();
}
