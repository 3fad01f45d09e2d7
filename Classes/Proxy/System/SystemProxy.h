#pragma once

#include "ProtoCommon/ProtoGameData.pb.h"
#include "VekMVC/Proxy.h"

/// The player's settings, which the server keeps with the character, and the two ways out of the world.
class SystemProxy : public VekMVC::Proxy, public Vek::Singleton<SystemProxy> {
public:
    SystemProxy();

    const pb::SettingData& Settings() const { return m_Settings; }

    void AfterEnterGame(const pb::CharBinaryData& records);
    /// Closes the connection, empties the world and shows the login screen.
    void UI_System_Logout();

private:
    pb::SettingData m_Settings;
};
