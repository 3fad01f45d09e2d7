/*
 * Answers a connection that fails or is lost during play with a dialog of two choices: log in
 * again, which goes through SystemProxy's logout, or reconnect and rejoin the game automatically.
 */
#include "Proxy/System/SocketEventProxy.h"

#include "App/GameAdmin.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Login/LoginProxy.h"
#include "Proxy/System/SystemProxy.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Dialog/HintPanel.h"

namespace {

enum class ReconnectText { Retry = 48, LogInAgain = 49, Message = 50, Title = 51 };

}  // namespace

void SocketEventProxy::onConnectFailed() {
    if (MainProxy::Instance()->IsInGame()) Active_ReConnectDialog();
}

void SocketEventProxy::onDisconnect(bool lost) {
    if (!lost) return;
    // Test the flag before the next line clears it; in the other order a lost connection would
    // never bring up the dialog.
    if (MainProxy::Instance()->IsInGame()) Active_ReConnectDialog();
    MainProxy::Instance()->SetInGame(false);
}

void SocketEventProxy::Active_ReConnectDialog() {
    // Hides whatever HintPanel is showing, so that it opens afresh for this message.
    UIAdmin::SetVisible<HintPanel>(false);
    UIAdmin::SetVisible<HintPanel>(true)->ShowCommonDialog1(
        TextById(ReconnectText::Title), TextById(ReconnectText::Message),
        Vek::MakeCallBack(this, &SocketEventProxy::CB_ReLogin), TextById(ReconnectText::LogInAgain),
        Vek::MakeCallBack(this, &SocketEventProxy::CB_TryReConnect), TextById(ReconnectText::Retry),
        /*exitEnabled=*/false);
}

bool SocketEventProxy::CB_ReLogin(void*) {
    SystemProxy::Instance()->UI_System_Logout();
    return true;
}

bool SocketEventProxy::CB_TryReConnect(void*) {
    GameAdmin::Instance()->ReConnect();
    LoginProxy::Instance()->AutoJoinGame();
    return true;
}
