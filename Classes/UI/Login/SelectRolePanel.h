#pragma once

#include "UI/Core/ItemBatchCreator.h"
#include "UI/Login/BackdropPanel.h"

/// The account's characters in the chosen zone, with a picture of the selected one.
class SelectRolePanel : public BackdropPanel {
public:
    static inline const std::string ms_Name = "SelectRole";

    static inline const int UI_SELECT_ROLE = NextUIEventId();  ///< Body: the row's index.
    static inline const int UI_ENTER_GAME = NextUIEventId();
    static inline const int UI_GOTO_CREATE_ROLE = NextUIEventId();
    static inline const int UI_DELETE_ROLE = NextUIEventId();
    static inline const int UI_EXIT_SELECT_PANEL = NextUIEventId();

    SelectRolePanel() : BackdropPanel(ms_Name, "gui/select_role_panel", PANEL_EXCLUSIVE) {}

    void ResetRoles(int count) { m_Roles.create(count); }
    void SetRole(int index, StringArg headImage, StringArg name, StringArg countryImage);
    void HightlightRole(int index);
    void SetPic(StringArg image);

private:
    struct Role {
        Widget* root;
        ImageView* head;
        Text* name;
        ImageView* country;
    };

    void init() override;
    static Role BindRole(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Role> m_Roles;
    ImageView* m_Picture = nullptr;
};
