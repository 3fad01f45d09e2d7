/*
 * Keeps one clickable row for each tracked mission. ResetMissions makes the rows, SetMissions
 * fills them and stores the mission id in the row's tag, and both the click and the lookup by id
 * read that tag.
 */
#include "UI/Mission/QuickMissionFence.h"

#include "UI/Core/PanelKit.h"

namespace {

constexpr Rgb3 kNameColor{0, 255, 0};

}  // namespace

void QuickMissionFence::InitRoot() {
    auto* list = dynamic_cast<ScrollView*>(GetRoot());
    // Where the layout is broken, `Find` reports it and makes do with a bare list.
    m_Missions.init(list ? list : Find<ScrollView>("fenceroot"), {.origin = {0, -3}, .spacing = {0, 3}},
                    [this](Widget* row) { return BindMission(row); });
}

QuickMissionFence::Mission QuickMissionFence::BindMission(Widget* row) {
    // The first row bound gets 10000, the second 9999. Creating rows again does not reset the
    // counter.
    row->SetZ(m_NextRowZ--);
    NotifyTagOnClick(row, UI_QUICK_MISSION_CLICK_MISSION);
    return {row, row->Child<Text>("name"), row->Child<Text>("info")};
}

void QuickMissionFence::SetMissions(int index, StringArg name, StringArg info, Rgb3 infoColor, int missionId) {
    Mission* row = m_Missions.At(index);
    if (!row) return;
    row->root->SetTag(missionId);
    UIUtility::SetText(row->name, name, kNameColor);
    UIUtility::SetText(row->info, info, infoColor);
}

// Searches the tags from the first row on, so a row is found only once SetMissions has given it
// the id, and the first one wins if two share it.
Widget* QuickMissionFence::GetMissionRoot_ByMissionId(int missionId) {
    for (const Mission& row : m_Missions.Rows()) {
        if (row.root->Tag() == missionId) return row.root;
    }
    return nullptr;
}
