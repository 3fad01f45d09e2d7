#pragma once

#include <string>

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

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

private:
    pb::SettingData m_Settings;
};
