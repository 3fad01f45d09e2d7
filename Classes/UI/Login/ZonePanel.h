#pragma once

#include <string>

#include "UI/Core/ItemBatchCreator.h"
#include "UI/Login/BackdropPanel.h"

/// The choice of a zone: tabs of zones on the left, the tab's zones on the right, and a shortcut to one of them.
class ZonePanel : public BackdropPanel {
public:
    struct ServerInfo {
        int zoneId = 0;
        std::string flagImage;
        std::string name;
        std::string state;
        Rgb3 stateColor;
        // The player's character there.
        std::string headImage;
        std::string roleName;
        std::string roleLevel;
    };

    static inline const std::string ms_Name = "Zone";

    static inline const int SELECT_ZONE = NextUIEventId();          ///< Body: the group id.
    static inline const int REQ_ENTER_SERVER = NextUIEventId();     ///< Body: the zone id.
    static inline const int REQ_ENTER_LASTLOGIN = NextUIEventId();  ///< Body: the zone id.
    static inline const int REQ_ENTER_RECOMMEND = NextUIEventId();  ///< No widget sends it.
    static inline const int UI_EXIT_ZONE = NextUIEventId();

    ZonePanel() : BackdropPanel(ms_Name, "gui/zone_panel", PANEL_EXCLUSIVE) {}

    void ResetGroups(int count) { m_Groups.create(count); }
    void SetGroup(int index, StringArg name, int groupId);
    void HightlightGroup(int groupId);

    void ResetServers(int count) { m_Servers.create(count); }
    void SetServer(int index, const ServerInfo& info);

    void ResetHintLogin();
    void SetHintLogin(StringArg hint, StringArg buttonTitle, int zoneId);

private:
    struct Group {
        Widget* root;
        Text* name;
    };

    struct Server {
        Widget* root;
        ImageView* flag;
        Text* name;
        Text* state;
        ImageView* head;
        Text* roleName;
        Text* roleLevel;
    };

    void init() override;
    static Group BindGroup(Widget* row);
    static Server BindServer(Widget* row);

    ScrollViewHelper::ItemBatchCreator<Group> m_Groups;
    ScrollViewHelper::ItemBatchCreator<Server> m_Servers;
    Text* m_Hint = nullptr;
    Button* m_HintLogin = nullptr;
};
