/*
 * Carries NPC conversations between the server and the dialog window. Each page from the server
 * shows the window and replaces its options and text, and the player's choice goes back as an
 * option index. The server may also name a window to open or close, which is looked up in two
 * tables of actions. No conversation state is kept here, so the server has to know which page an
 * answer belongs to.
 */
#include "Proxy/Script/ScriptProxy.h"

#include <map>
#include <string_view>

#include "ProtoCommon/ProtoGeneral.pb.h"
#include "ProtoCommon/ProtoMsgType.pb.h"
#include "ProtoCommon/ProtoScript.pb.h"
#include "Proxy/Auction/AuctionProxy.h"
#include "Proxy/Guild/GuildProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Marriage/MarriageProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/World/DungeonProxy.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Marriage/MarriageDescPanel.h"
#include "UI/Script/CommonDlgPanel.h"

namespace {

using WindowActions = std::map<std::string_view, void (*)()>;

// Keyed by the names the server sends, which must match exactly, case included. The keys are views
// of string literals, which outlive the map. Each proxy instance is fetched inside its lambda,
// when the action runs, so building this table at start-up does not touch the proxies.
const WindowActions kOpeners = {
    {"safe", [] { ItemProxy::Instance()->Active_SafePanel(""); }},
    {"guildshop", [] { ItemProxy::Instance()->Active_GuildShopPanel(); }},
    {"guildlist", [] { GuildProxy::Instance()->Active_Guild_List_Panel(); }},
    {"createguild", [] { GuildProxy::Instance()->Active_Guild_Create_Panel(); }},
    {"leaveguild", [] { GuildProxy::Instance()->Active_Guild_Leave_Panel(); }},
    {"itemauction", [] { AuctionProxy::Instance()->Active_Auction_Item_Panel(""); }},
    {"moneyauction", [] { AuctionProxy::Instance()->Active_Auction_Money_Panel(""); }},
    {"marry", [] { MarriageProxy::Instance()->Active_Marriage_Apply_Panel(); }},
    {"unmarry", [] { MarriageProxy::Instance()->Active_Un_Marriage_Panel(); }},
    {"marrydesc", [] { UIAdmin::SetVisible<MarriageDescPanel>(true); }},

    {"randommission", [] { MissionProxy::Instance()->Active_RandomMissionPanel(); }},
    {"dupop", [] { DungeonProxy::Instance()->SetGungeonVisible(true); }},
};

// Only a window listed here can be closed by the server's message; a close for "marry", for
// example, does nothing even though it can be opened.
const WindowActions kClosers = {
    {"dupop", [] { DungeonProxy::Instance()->SetGungeonVisible(false); }},
};

// A name that is not in the table is ignored silently, so a server that knows newer windows does
// no harm here.
void RunAction(const WindowActions& actions, std::string_view window) {
    if (const auto action = actions.find(window); action != actions.end()) action->second();
}

}  // namespace

ScriptProxy::ScriptProxy() : Proxy("ScriptProxy") {
    RegisterProtocol();
    RegisterObservers();
}

void ScriptProxy::RegisterProtocol() {
    RegisterRequest<pb::RequestOpenNpcDialog>(pb::MSG_SCRIPT, pb::OP_SCIRPT_OPEN_NPC_DIALOG);
    RegisterRequest<pb::RequestChooseAnswer>(pb::MSG_SCRIPT, pb::OP_SCRIPT_CHOOSE_ANSWER);

    BindHandler(pb::MSG_SCRIPT, pb::OP_SCRIPT_UPDATE_NPC_DIALOG, &ScriptProxy::handleNotifyUpdateNpcDialog);
    BindHandler(pb::MSG_SCRIPT, pb::OP_SCRIPT_CLOSE_NPC_DIALOG, &ScriptProxy::handleNotifyCloseNpcDialog);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_OPEN_GUI, &ScriptProxy::handleNotifyOpenGUI);
    BindHandler(pb::MSG_GENERAL, pb::OP_GENERAL_CLOSE_GUI, &ScriptProxy::handleNotifyCloseGUI);
}

void ScriptProxy::RegisterObservers() {
    Observe(CommonDlgPanel::UI_COMMONDLG_SelectOption, &ScriptProxy::UI_CommonDlg_SelectOption);
    Observe(CommonDlgPanel::UI_COMMONDLG_EXIT, &ScriptProxy::UI_CommonDlg_Exit);
}

void ScriptProxy::Req_OpenNpcDialog(int npcUid) {
    pb::RequestOpenNpcDialog request;
    request.set_npc_uid(npcUid);
    SendCmd(request);
}

void ScriptProxy::Req_ChooseAnswer(int index) {
    pb::RequestChooseAnswer request;
    request.set_answer_index(index);
    SendCmd(request);
}

void ScriptProxy::handleNotifyUpdateNpcDialog(const pb::NotifyUpdateNpcDialog& page) {
    CommonDlgPanel* panel = UIAdmin::SetVisible<CommonDlgPanel>(true);
    // The option count is set before the options are filled, and a page without options still
    // clears those of the page before.
    panel->ResetOptions(page.options_size());
    for (int i = 0; i < page.options_size(); ++i)
        panel->SetOption(i, page.options(i).icon(), page.options(i).text(), i);
    // The index is given twice above: first as the slot to fill, last as the value to send back.
    // The two must stay in step with the order of the server's options, because the answer names
    // an option by index alone.
    panel->SetContent(page.content());
}

void ScriptProxy::handleNotifyCloseNpcDialog() {
    UIAdmin::SetVisible<CommonDlgPanel>(false);
}

void ScriptProxy::handleNotifyOpenGUI(const pb::NotifyOpenGUI& notice) {
    RunAction(kOpeners, notice.gui_name());
}

void ScriptProxy::handleNotifyCloseGUI(const pb::NotifyCloseGUI& notice) {
    RunAction(kClosers, notice.gui_name());
}

void ScriptProxy::UI_CommonDlg_SelectOption(const VekMVC::Notification& note) {
    // The window is left open here; the server then sends the next page or closes it.
    Req_ChooseAnswer(Vek::PtrToInt(note.getBody()));
}

// Hides the window locally and sends nothing, so the server is not told that the player left the
// conversation.
void ScriptProxy::UI_CommonDlg_Exit() {
    UIAdmin::SetVisible<CommonDlgPanel>(false);
}
