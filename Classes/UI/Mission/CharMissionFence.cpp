/*
 * Lists missions and sends the id of the one clicked, while the details beside the list come from
 * the shared mission view. Each row's tag holds its mission id, so a row has to be filled before
 * it can be clicked or selected meaningfully.
 */
#include "UI/Mission/CharMissionFence.h"

#include "UI/Core/PanelKit.h"

void CharMissionFence::InitRoot() {
    m_Missions.init(Find<ScrollView>("mission"), {}, [this](Widget* row) { return BindMission(row); });
    BindMissionView(GetRoot(), UI_MISSION_CLICK_AWARD_ITEM);
    m_GiveUp = Find("giveup");
    NotifyOnClick(m_GiveUp, UI_MISSION_GIVEUP);
}

CharMissionFence::Mission CharMissionFence::BindMission(Widget* row) {
    row->OnClick([this, row] {
        m_Missions.Highlight(row->Tag());
        Notify(UI_MISSION_CLICK_MISSION, Vek::IntToPtr(row->Tag()));
    });
    return {row, row->Child<Text>("title")};
}

void CharMissionFence::SetMission(int index, StringArg title, Rgb3 color, int missionId) {
    Mission* row = m_Missions.At(index);
    if (!row) return;
    row->root->SetTag(missionId);
    UIUtility::SetText(row->title, title, color);
}

void CharMissionFence::SelectMission(int index) {
    // Highlight takes a tag, not an index, so the index is first turned into the row's mission id.
    if (const Mission* row = m_Missions.At(index)) m_Missions.Highlight(row->root->Tag());
}
