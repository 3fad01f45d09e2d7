#include "UI/Login/SelectRolePanel.h"

#include "UI/Core/PanelKit.h"

void SelectRolePanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("go"), UI_ENTER_GAME);
    NotifyOnClick(bg->Child("create"), UI_GOTO_CREATE_ROLE);
    NotifyOnClick(bg->Child("delete_role"), UI_DELETE_ROLE);
    NotifyOnClick(bg->Child("exit"), UI_EXIT_SELECT_PANEL);
    m_Picture = bg->Child<ImageView>("charbk/pic");
    m_Roles.init(bg->Child<ScrollView>("rolebk/roles"), {.origin = {10, -10}}, BindRole);
}

SelectRolePanel::Role SelectRolePanel::BindRole(Widget* row) {
    NotifyTagOnClick(row, UI_SELECT_ROLE);
    return {row, row->Child<ImageView>("head"), row->Child<Text>("name"), row->Child<ImageView>("country")};
}

void SelectRolePanel::SetRole(int index, StringArg headImage, StringArg name, StringArg countryImage) {
    Role* row = m_Roles.At(index);
    if (!row) return;
    UIUtility::SetImageOrHide(row->head, headImage);
    row->name->SetText(name);
    UIUtility::SetImageOrHide(row->country, countryImage);
}

void SelectRolePanel::HightlightRole(int index) {
    m_Roles.Highlight(index);
}

void SelectRolePanel::SetPic(StringArg image) {
    UIUtility::SetImageOrHide(m_Picture, image);
}
