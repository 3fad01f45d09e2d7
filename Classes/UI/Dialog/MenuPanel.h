#pragma once

#include <string>
#include <vector>

#include "UI/Core/IBasePanel.h"
#include "UI/Widgets/FunBtnPair.h"

/// What a menu was opened on. It tells the callbacks that several menus share how to read their user data.
enum CommonMenuType {
    MENU_MAP_CHARACTER = 0,
    MENU_FRIEND = 1,
    MENU_ENEMY = 2,
    MENU_TEAM_MEMBER = 3,
    MENU_GUILD_LIST = 4,
    MENU_GUILD_MEMBER = 5,
    MENU_AUCTION_CLASS = 6,
    MENU_AUCTION_FILTER = 7,
    MENU_CHAT_CHANNEL = 9,
    MENU_CHAT_NAME = 10,
};

struct FunPairInfo {
    Vek::CallBackPtr callback;
    std::string title;
    Rgb3 color{};
};

/// The context menu. It closes at any click, unless the entry's callback has filled it anew. Its items are named
/// "item", "item1", "item2", ...
class MenuPanel : public IBasePanel {
public:
    static inline const std::string ms_Name = "Menu";

    static inline const int UI_MENU_CLICK_ITEM = NextUIEventId();

    MenuPanel() : IBasePanel(ms_Name, "gui/menu_panel", PANEL_POPUP) {}

    /// Shows the panel with these entries at `topLeft`.
    static void Open(const std::vector<FunPairInfo>& infos, CommonMenuType type, Point topLeft);

    void SetMenuInfos(const std::vector<FunPairInfo>& infos, CommonMenuType type);
    /// Of the top-left corner. The menu is moved as far as it must to stay on the screen.
    void SetMenuPosition(Point topLeft);
    void ResetMenus();
    CommonMenuType GetMenuType() const { return m_Type; }

private:
    void init() override;
    FunBtnPair& GetMenuItem(int index);
    void AddItem(Button* button);
    void OnItem(int index);
    void RePosition();
    void Close();

    Widget* m_Menu = nullptr;
    std::vector<FunBtnPair> m_Items;
    CommonMenuType m_Type = MENU_MAP_CHARACTER;
    int m_Fillings = 0;
};
