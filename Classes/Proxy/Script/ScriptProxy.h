#pragma once

#include "VekMVC/Proxy.h"

namespace pb {
class NotifyCloseGUI;
class NotifyOpenGUI;
class NotifyUpdateNpcDialog;
}  // namespace pb

/// Conversations with NPCs. Their scripts run on the server, which sends each page and can open a window by name.
class ScriptProxy : public VekMVC::Proxy, public Vek::Singleton<ScriptProxy> {
public:
    ScriptProxy();

    /// `npcUid` is the unit's id on this map, not its row in the NPC table.
    void Req_OpenNpcDialog(int npcUid);

private:
    void RegisterProtocol();
    void RegisterObservers();

    void Req_ChooseAnswer(int index);

    void handleNotifyUpdateNpcDialog(const pb::NotifyUpdateNpcDialog& page);
    void handleNotifyCloseNpcDialog();
    void handleNotifyOpenGUI(const pb::NotifyOpenGUI& notice);
    void handleNotifyCloseGUI(const pb::NotifyCloseGUI& notice);

    void UI_CommonDlg_SelectOption(const VekMVC::Notification& note);
    void UI_CommonDlg_Exit();
};
