#pragma once

#include <string>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

namespace pb {
class ResponseLogout;
}

/// The player's settings, which the server keeps with the character, and the two ways out of the world.
class SystemProxy : public VekMVC::Proxy, public Vek::Singleton<SystemProxy> {
public:
    SystemProxy();

    const pb::SettingData& Settings() const { return m_Settings; }

    void AfterEnterGame(const pb::CharBinaryData& records);
    /// Plays "soundeffect/<name>" after `delay` seconds, unless the player has turned sounds off.
    void PlayEffectSound(const std::string& name, float delay = 0) const;
    /// Closes the connection, empties the world and shows the login screen.
    void UI_System_Logout();
    /// Leaves the world for the character list, and shows `notice` there.
    void ReturnToCharacters(std::string notice);

    void onLogout() override { m_PanelFilled = false; }

private:
    void RegisterProtocol();
    void RegisterObservers();

    /// Takes over what the player has changed in the panel, and tells the server if there is anything.
    void TrySaveSetting();
    void ApplyChanges(const pb::SettingData& before) const;
    static void LeaveWorld();

    void Req_SaveSetting() const;
    static void Req_Logout();
    void handleResponseLogout(const pb::ResponseLogout& response);

    void UI_ShortcutPanel_System();
    void UI_System_Exit();
    void UI_System_Toggle_Open(const VekMVC::Notification& toggle);
    void UI_System_SelectRole();

    pb::SettingData m_Settings;
    /// Until then the panel's boxes say nothing about this character.
    bool m_PanelFilled = false;
    /// Shown once the character list is back.
    std::string m_Notice;
};
