/*
 * Shows the character's property texts and, while visible, hosts the shared bag and equipment
 * pages beside them.
 */
#include "UI/Item/BagPanel.h"

#include "UI/Core/PanelKit.h"
#include "UI/Item/BagFence.h"
#include "UI/Item/EquipFence.h"

void BagPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_EXIT_BAG, Feedback::Sound);
    NotifyOnClick(bg->Child("trim"), UI_TRIM_ITEM);
    NotifyOnClick(bg->Child("mall"), UI_SHOW_MALL);
    NotifyOnClick(bg->Child("auction"), UI_SHOW_AUCTION);
    NotifyOnClick(bg->Child("safe"), UI_SHOW_SAFE);
    NotifyOnClick(bg->Child("decompose"), UI_SHOW_DECOMPOSE);
    for (size_t i = 0; i < m_Properties.size(); ++i) {
        m_Properties[i] = bg->Child<Text>(UtilityHelper::format("property/v%d", i));
    }
    m_BagHost.Init(bg->Child("dumpbag"));
    m_EquipHost.Init(bg->Child("worn/dummyequip"));
}

void BagPanel::SetPropertyInfos(const std::vector<std::string>& texts) {
    // Surplus texts are dropped; with fewer than nine, the remaining labels keep their old text.
    for (size_t i = 0; i < std::min(texts.size(), m_Properties.size()); ++i) m_Properties[i]->SetText(texts[i]);
}

void BagPanel::SetVisible(bool visible) {
    IBasePanel::SetVisible(visible);
    m_BagHost.Set(visible ? BagFence::Instance() : nullptr);
    m_EquipHost.Set(visible ? EquipFence::Instance() : nullptr);
    // Other windows set this field on the same shared instance, so it must be set again on each
    // showing, or the page would keep the last borrower's type.
    if (visible) BagFence::Instance()->attachType = BagFence::AttachType::Bag;
}
