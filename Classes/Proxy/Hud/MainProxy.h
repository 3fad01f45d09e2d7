#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "ProtoCommon/ProtoGameData.pb.h"
#include "ProtoCommon/ProtoGeneral.pb.h"
#include "VekMVC/Proxy.h"

class IUnit;
struct stSkillData;
struct UnitKEY;

namespace pb {
class ResponseCheckPing;
}

/// The logic of the HUD, and what every feature needs of the session: toasts, the game's configuration and the
/// server's clock.
class MainProxy : public VekMVC::Proxy, public Vek::Singleton<MainProxy> {
public:
    MainProxy();

    /// Creates every feature's proxy.
    static void RegisterGameEvent();

    void Update(float dt) override;
    void onChangeMap() override { ClearPendingShortCut(); }
    void onLogout() override;

    // The session (MainProxy.cpp)

    /// From the answer to the start-game request until logout or a lost connection.
    bool IsInGame() const { return m_InGame; }
    void SetInGame(bool inGame) { m_InGame = inGame; }

    const pb::NotifyGameConfig& GetGameConfig() const { return m_GameConfig; }
    // Both in seconds since 1970.
    int64_t GetServerTime() const { return GetClientTime() + m_ServerTimeOffset; }
    static int64_t GetClientTime();

    void AfterLoadScene() { Active_MainPanel(); }
    void AfterEnterScene();
    /// Starts the map's music, unless the player has turned music off.
    static void PlaySceneBGSound();

    // Messages to the player (MainProxyMessages.cpp)

    /// The toast for every error and notice. An empty text shows nothing.
    static void ShowCommonString(StringArg text);
    /// A line in the log of gains above the shortcut bar. An empty text shows nothing.
    static void ShowHintString(StringArg text);
    /// How many things wait for the player in a feature.
    int GetGamePromptCount(pb::GamePromptType type) const;
    void RefreshGamePrompts() const;

    // The panels (MainProxyPanels.cpp)

    void Active_MainPanel();
    /// Fills the side panel with its page. With `onlyIfOpen`, not while it is slid away.
    void RefreshQuickView(bool onlyIfOpen) const;
    /// Whether the row of menu buttons is unfolded.
    static bool IsShowMainBtn();

    // The shortcut bar (MainProxyShortcuts.cpp)

    void AfterEnterGame(const google::protobuf::RepeatedPtrField<pb::ShortcutKeyData>& shortcuts);
    /// The shortcut waits for the player to pick its slot.
    void SetPendingShortCut(const pb::ShortcutKeyData& shortcut) { m_PendingShortcut = shortcut; }
    /// Puts the waiting shortcut into the slot, and returns to the window it came from. False when none waits.
    bool SetPendingShortCut(int slot);
    void ClearPendingShortCut() { m_PendingShortcut.Clear(); }
    /// Null for an empty slot.
    const pb::ShortcutKeyData* GetShortCut(int slot) const;
    /// Whether an item or a skill with this id is on the bar.
    bool FindShortcut(int id) const;
    /// -1 when the bar is full.
    int GetFirstEmptyShortcutSlot() const;
    /// The learnt skills on the shortcut bar that are not cooling down, in slot order.
    std::vector<const stSkillData*> getShortcutSkills() const;
    void RefreshShortcuts() const;

    // The selected unit (MainProxyTarget.cpp)

    /// Gives the interaction button the title and action that suit this unit, or no unit.
    void ShowTargetAction(const UnitKEY& key);
    /// Takes the shortcut bar out of slot picking, and gives the interaction button back to the selected unit.
    void EndSlotPicking();
    static void RefreshHeadView(const UnitKEY& key, bool withBuffs);

private:
    void RegisterProtocol();
    void RegisterObservers();

    void Req_CheckPing();
    void handleResponseCheckPing(const pb::ResponseCheckPing& answer);
    void handleNotifyGameConfig(const pb::NotifyGameConfig& config);
    void handleNotifyServerTime(const pb::NotifyServerTime& notice);
    void Game_Exit();
    bool CB_GameExit(void*);

    void handleNotifyGeneralError(const pb::NotifyGeneralError& notice);
    void handleNotifyShowGamePrompt(const pb::NotifyShowGamePrompt& prompt);
    void handleNotifyHideGamePrompt(const pb::NotifyHideGamePrompt& prompt);
    void handleNotifyRollingNotice(const pb::NotifyRollingNotice& notice);
    void PlayBroadcast();
    void UI_TopPanel_Action_Over();

    void UI_QuickView_Page(const VekMVC::Notification& click);
    void UI_QuickView_Arrow();
    void UI_Shortcut_ClickArrow();
    void UI_Dummy_Click_Mask();
    void Lead_TouchTileMap();

    void UI_Main_QuickBtn(const VekMVC::Notification& click);

    void Scene_SelectUnit(const VekMVC::Notification& selection);
    void Scene_ClickSelectedUnit(const VekMVC::Notification& click);
    /// Talks to an NPC, and attacks anything else that can be attacked.
    void DoTargetAction(const UnitKEY& key);
    void UI_Main_ClickViewPic();
    bool CB_Interaction_Select(void*);
    bool CB_Interaction_Attack(void*);
    bool CB_Interaction_Chat(void*);
    bool CB_Interaction_View(void* characterId);

    bool m_InGame = false;
    pb::NotifyGameConfig m_GameConfig;
    int64_t m_ServerTimeOffset = 0;
    float m_SincePing = 0;  ///< Seconds.

    std::map<int, int> m_PromptCounts;              ///< By pb::GamePromptType.
    std::deque<pb::NotifyRollingNotice> m_Notices;  ///< The first is the one that rolls; `times` counts down.
    bool m_NoticeRolling = false;
    bool m_RollNoticesNextFrame = false;

    int m_QuickViewPage = 0;
    std::map<int, pb::ShortcutKeyData> m_Shortcuts;  ///< By slot.
    pb::ShortcutKeyData m_PendingShortcut;
};

/// Goes back to the window that opened another: "CharInfo" or "bag". Any other name does nothing.
void OpenFromPanel(const std::string& name);
