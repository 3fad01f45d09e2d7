#pragma once

#include <map>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "ProtoCommon/ProtoGeneral.pb.h"
#include "VekMVC/Proxy.h"

struct stSkillData;

/// The logic of the HUD, and what every feature needs of the session: toasts, the game's configuration and the
/// server's clock.
class MainProxy : public VekMVC::Proxy, public Vek::Singleton<MainProxy> {
public:
    MainProxy();

    /// Creates every feature's proxy.
    static void RegisterGameEvent();

    /// The toast for every error and notice. An empty text shows nothing.
    static void ShowCommonString(StringArg text);

    /// From the answer to the start-game request until logout or a lost connection.
    bool IsInGame() const { return m_InGame; }
    void SetInGame(bool inGame) { m_InGame = inGame; }

    const pb::NotifyGameConfig& GetGameConfig() const { return m_GameConfig; }
    // Both in seconds since 1970.
    int64_t GetServerTime() const { return GetClientTime() + m_ServerTimeOffset; }
    static int64_t GetClientTime();

    void AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::ShortcutKeyData>& shortcuts);
    /// The learnt skills on the shortcut bar that are not cooling down, in slot order.
    std::vector<const stSkillData*> getShortcutSkills() const;

    void onLogout() override;

private:
    void RegisterProtocol();

    void handleNotifyGeneralError(const pb::NotifyGeneralError& notice);
    void handleNotifyGameConfig(const pb::NotifyGameConfig& config);
    void handleNotifyServerTime(const pb::NotifyServerTime& notice);

    std::map<int, pb::ShortcutKeyData> m_Shortcuts;
    bool m_InGame = false;
    pb::NotifyGameConfig m_GameConfig;
    int64_t m_ServerTimeOffset = 0;
};
