/*
 * Shows a list of entries as a column of buttons and closes after a click on one or on the mask.
 * The buttons form a pool: the layout supplies the first, GetMenuItem clones more when a longer
 * list comes, and ResetMenus blanks them all for the next filling. Open shows the panel first,
 * which creates it if need be, so that init has supplied that first button.
 */
#include "UI/Dialog/MenuPanel.h"

#include <algorithm>

#include "UI/Core/PanelKit.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Core/VisibleRect.h"

namespace {

constexpr float kItemGap = 6;
constexpr float kFramePadding = 16;

}  // namespace

void MenuPanel::Open(const std::vector<FunPairInfo>& infos, CommonMenuType type, Point topLeft) {
    MenuPanel* menu = UIAdmin::SetVisible<MenuPanel>(true);
    menu->SetMenuInfos(infos, type);
    menu->SetMenuPosition(topLeft);
}

void MenuPanel::init() {
    Find("mask")->OnClick([this] { Close(); });
    m_Menu = Find("menu");
    AddItem(m_Menu->Child<Button>("item"));
}

void MenuPanel::AddItem(Button* button) {
    const int index = static_cast<int>(m_Items.size());
    SetFeedback(button, Feedback::Sound);
    // Captures the index and not the pair's address, which changes when the vector grows.
    button->OnClick([this, index] { OnItem(index); });
    m_Items.push_back({button});
}

// The reference holds only until the pool grows again.
FunBtnPair& MenuPanel::GetMenuItem(int index) {
    while (std::ssize(m_Items) <= index) {
        Button* button = m_Menu->AddChild(Engine::CloneOf(*m_Items.front().button));
        button->SetName(UtilityHelper::format("item%d", m_Items.size()));
        AddItem(button);
    }
    return m_Items[index];
}

void MenuPanel::SetMenuInfos(const std::vector<FunPairInfo>& infos, CommonMenuType type) {
    ++m_Fillings;
    ResetMenus();
    m_Type = type;

    const Point first = m_Items.front().button->Position();
    const float step = m_Items.front().button->ContentSize().height + kItemGap;
    for (int i = 0; i < std::ssize(infos); ++i) {
        FunBtnPair& item = GetMenuItem(i);
        item.Init(infos[i].callback, infos[i].title, infos[i].color);
        // Rows go downwards from the first: with a button 30 high the step is 36, so the third
        // sits 72 below it.
        item.button->SetPosition({first.x, first.y - step * i});
    }
    m_Menu->SetContentSize({m_Menu->ContentSize().width, step * infos.size() + kFramePadding});
    RePosition();
}

void MenuPanel::SetMenuPosition(Point topLeft) {
    m_Menu->SetPosition(topLeft);
    RePosition();
}

void MenuPanel::RePosition() {
    const Size size = m_Menu->ContentSize();
    const Point wanted = m_Menu->Position();
    // The position is the top-left corner, so y must be at least the menu's height to keep its
    // bottom on the screen. On a screen 960 wide, a menu 150 wide that is wanted at x = 900 moves
    // to 810.
    m_Menu->SetPosition({std::min(wanted.x, VisibleRect::size().width - size.width), std::max(wanted.y, size.height)});
}

void MenuPanel::OnItem(int index) {
    const int filling = m_Fillings;
    m_Items[index].Trigger();
    if (filling == m_Fillings) Close();
}

void MenuPanel::ResetMenus() {
    for (FunBtnPair& item : m_Items) item.Reset();
}

void MenuPanel::Close() {
    UIAdmin::SetVisible<MenuPanel>(false);
    ResetMenus();
}
