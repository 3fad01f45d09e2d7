/*
 * Wires up the two input fields and sends their texts together when the player logs in.
 */
#include "UI/Login/LoginPanel.h"

#include "UI/Core/PanelKit.h"

void LoginPanel::init() {
    Widget* bk = Find("loginbk");
    m_Account = bk->Child<TextField>("inputname");
    m_Account->SetMaxLength(kMaxLength);
    // A click on the field's background focuses it too, which gives a larger target.
    FocusOnClick(bk->Child("namebk"), m_Account);

    m_Password = bk->Child<TextField>("inputpassword");
    m_Password->SetMaxLength(kMaxLength);
    m_Password->SetMasked(true);
    FocusOnClick(bk->Child("pswbk"), m_Password);

    NotifyOnClick(bk->Child("register"), REQ_REGISTER);
    NotifyOnClick(bk->Child("rapidtry"), REQ_RAPID_TRY);
    bk->Child("go")->OnClick([this] {
        // This map lives only until the handler returns, so a receiver that needs the texts later
        // must copy them.
        const Fields fields{{kAccount, m_Account->GetText()}, {kPassword, m_Password->GetText()}};
        Notify(REQ_LOGIN, &fields);
    });
    if (Widget* console = GetRoot()->FindChild("connect_console")) console->SetEnabled(false);
}

void LoginPanel::SetInputName(StringArg name) {
    m_Account->SetText(name);
}

void LoginPanel::SetInputPassword(StringArg password) {
    m_Password->SetText(password);
}
