#include "UI/Login/ZonePanel.h"

#include "UI/Core/PanelKit.h"

void ZonePanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_EXIT_ZONE);
    m_Groups.init(bg->Child<ScrollView>("zonebk/zonelist"), {.origin = {10, -10}}, BindGroup);
    m_Servers.init(bg->Child<ScrollView>("serverbk/serverlist"), {.origin = {5, -5}}, BindServer);
    m_Hint = bg->Child<Text>("hintbk/hinttag");
    m_HintLogin = bg->Child<Button>("hintbk/hintlogin");
    NotifyTagOnClick(m_HintLogin, REQ_ENTER_LASTLOGIN);
    ResetHintLogin();
}

ZonePanel::Group ZonePanel::BindGroup(Widget* row) {
    NotifyTagOnClick(row, SELECT_ZONE);
    return {row, row->Child<Text>("name")};
}

ZonePanel::Server ZonePanel::BindServer(Widget* row) {
    NotifyTagOnClick(row, REQ_ENTER_SERVER);
    return {.root = row,
            .flag = row->Child<ImageView>("hinttag"),
            .name = row->Child<Text>("servername"),
            .state = row->Child<Text>("state"),
            .head = row->Child<ImageView>("head"),
            .roleName = row->Child<Text>("name"),
            .roleLevel = row->Child<Text>("lv")};
}

void ZonePanel::SetGroup(int index, StringArg name, int groupId) {
    Group* row = m_Groups.At(index);
    if (!row) return;
    row->root->SetTag(groupId);
    row->name->SetText(name);
}

void ZonePanel::HightlightGroup(int groupId) {
    m_Groups.Highlight(groupId);
}

void ZonePanel::SetServer(int index, const ServerInfo& info) {
    Server* row = m_Servers.At(index);
    if (!row) return;
    row->root->SetTag(info.zoneId);
    UIUtility::SetImageOrHide(row->flag, info.flagImage);
    row->name->SetText(info.name);
    UIUtility::SetText(row->state, info.state, info.stateColor);
    UIUtility::SetImageOrHide(row->head, info.headImage);
    row->roleName->SetText(info.roleName);
    row->roleLevel->SetText(info.roleLevel);
}

void ZonePanel::ResetHintLogin() {
    m_Hint->SetVisible(false);
    m_HintLogin->SetVisible(false);
}

void ZonePanel::SetHintLogin(StringArg hint, StringArg buttonTitle, int zoneId) {
    m_Hint->SetText(hint);
    m_Hint->SetVisible(true);
    m_HintLogin->SetTitle(buttonTitle);
    m_HintLogin->SetTag(zoneId);
    m_HintLogin->SetVisible(true);
}
