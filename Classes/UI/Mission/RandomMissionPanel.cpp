/*
 * Binds the offer's widgets, then passes texts, amounts and clicks through without keeping any
 * mission state. The accept block and the path button are switched separately, and the caller
 * decides which of them shows.
 */
#include "UI/Mission/RandomMissionPanel.h"

#include "UI/Core/PanelKit.h"

void RandomMissionPanel::init() {
    Widget* bg = Find("bg");
    NotifyOnClick(bg->Child("exit"), UI_RANDOMMISSION_EIXT);
    m_Title = bg->Child<Text>("title");
    m_MissionName = bg->Child<Text>("name");
    m_Target = bg->Child<Text>("target");
    m_Money.Create(bg->Child("moneybk"));
    m_Exp.Create(bg->Child("expbk"));

    m_AcceptBk = bg->Child("acceptbk");
    // Refresh, accept and the cost are looked up under the accept block, not under bg, so they
    // belong to what SetAcceptBkVisible switches.
    NotifyOnClick(m_AcceptBk->Child("refresh"), UI_RANDOMMISSION_REFRESH);
    NotifyOnClick(m_AcceptBk->Child("accept"), UI_RANDOMMISSION_ACCEPT);
    m_RefreshCost.Create(m_AcceptBk->Child("costbk"));

    m_FindPath = bg->Child("findpath");
    NotifyOnClick(m_FindPath, UI_RANDOMMISSION_FINDPATH);
}

void RandomMissionPanel::SetRandomTitle(StringArg text) {
    m_Title->SetText(text);
}

void RandomMissionPanel::SetMissionName(StringArg text, Rgb3 color) {
    UIUtility::SetText(m_MissionName, text, color);
}

void RandomMissionPanel::SetMissionTarget(StringArg text) {
    m_Target->SetText(text);
}

// Both amounts are replaced together, so a caller that changes one must pass the other again.
void RandomMissionPanel::SetMissionAward(uint64_t money, uint64_t exp) {
    m_Money.Set(money);
    m_Exp.Set(exp);
}

void RandomMissionPanel::SetAcceptBkVisible(bool visible) {
    m_AcceptBk->SetEnabled(visible);
}

void RandomMissionPanel::SetFindPathVisible(bool visible) {
    m_FindPath->SetEnabled(visible);
}
