/*
 * Binds and fills the part that two mission screens share. The owner calls BindMissionView once
 * from its own init, before any setter, because the text pointers are null until then.
 */
#include "UI/Mission/MissionView.h"

#include <utility>

#include "UI/Core/PanelKit.h"

void MissionView::BindMissionView(Widget* root, int awardNotification) {
    m_Target = root->Child<Text>("target");
    m_Desc = root->Child<Text>("desc");
    m_Money.Create(root->Child("moneybk"));
    m_Exp.Create(root->Child("expbk"));
    for (size_t i = 0; i < m_Awards.size(); ++i) {
        NotifyTagOnClick(m_Awards[i].CreateItem(root->Child(UtilityHelper::format("award%d", i))), awardNotification);
    }
    // Until a mission is set, both award slots are hidden and the amounts are 0.
    SetMissionAward({.visible = false}, {.visible = false}, 0, 0);
    m_Function.button = root->Child<Button>("fun0");
    // The click runs whatever m_Function holds at that moment, so SetFunction can change the
    // action without binding the button again.
    m_Function.button->OnClick([this] { m_Function.Trigger(); });
}

void MissionView::SetMissionTarget(StringArg text) {
    UIUtility::SetTextOrHide(m_Target, text);
}

void MissionView::SetMissionDesc(StringArg text) {
    UIUtility::SetTextOrHide(m_Desc, text);
}

void MissionView::SetMissionAward(const stItemWidgetInfo& first, const stItemWidgetInfo& second, uint64_t money,
                                  uint64_t exp) {
    m_Awards[0].SetItem(first);
    m_Awards[1].SetItem(second);
    m_Money.Set(money);
    m_Exp.Set(exp);
}

void MissionView::SetFunction(Vek::CallBackPtr callback, StringArg title) {
    m_Function.Init(std::move(callback), title);
}
