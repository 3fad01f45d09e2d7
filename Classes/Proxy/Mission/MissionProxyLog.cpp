/*
 * Fills the mission log and the brief, two views of the one mission in m_SelectedMission. Both
 * pass through FillMissionView, which chooses the description and the button from the state of the
 * record: none, in progress or completed. The buttons call back here, send the request for the
 * selected mission and close the brief. Each refresh does nothing while its view is hidden, so a
 * view must be shown before it is filled.
 */
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Item/ItemSlots.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Mission/MissionText.h"
#include "Store/ItemTables.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/BriefMissionPanel.h"
#include "UI/Mission/CharMissionFence.h"
#include "Vek/Format.h"

namespace {

// An award without a second item gives item id 0, which hides the slot. A count of 0 leaves the
// number off.
stItemWidgetInfo AwardSlot(const std::string& spec) {
    const auto [itemId, count] = ParseAwardItem(spec);
    stItemWidgetInfo slot = GeneratorCommonItemWidgetInfo(ItemReader::Find(itemId));
    if (count > 0) slot.text1 = std::to_string(count);
    slot.visible = itemId != 0;
    return slot;
}

}  // namespace

// The order matters: the rows must exist before the first is marked, and the content is read from
// the selection made just before.
void MissionProxy::Active_MissionFence() {
    RefreshMissionList();
    SelectFirstVisibleMission();
    RefreshMissionContent();
}

void MissionProxy::RefreshMissionList() {
    CharMissionFence* log = CharMissionFence::Shown();
    if (!log) return;
    const std::vector<Listed> missions = ListMissions();
    log->ResetMissions(static_cast<int>(missions.size()));
    for (int index = 0; const auto& [row, record] : missions) {
        const bool done = IsMissionComplete(row.id);
        // Done is tested first, because a completed mission has a record too and would otherwise
        // read as in progress.
        const MissionText state = done ? MissionText::Done : record ? MissionText::InProgress : MissionText::Available;
        // A mission that needs level 10 gets a title starting with "[10]", then its name, its type
        // in brackets and its state in parentheses.
        const std::string title =
            UtilityHelper::format("[%d]%s[%s](%s)", row.levelReq, row.name, GetMissionMainType(row), TextById(state));
        log->SetMission(index, title, done ? kMissionDoneColor : Rgb3{}, row.id);
        // Accepting and giving up move a mission to another row.
        if (row.id == m_SelectedMission) log->SelectMission(index);
        ++index;
    }
}

// The selection is set even while the log is hidden, since the brief uses it too. An empty list
// selects 0, meaning none.
void MissionProxy::SelectFirstVisibleMission() {
    const std::vector<Listed> missions = ListMissions();
    m_SelectedMission = missions.empty() ? 0 : missions.front().row.id;
    if (CharMissionFence* log = CharMissionFence::Shown()) log->SelectMission(0);
}

void MissionProxy::RefreshMissionContent() {
    CharMissionFence* log = CharMissionFence::Shown();
    if (!log) return;
    // Has to come before the fill, which sets no button for a mission in progress; the button of
    // the mission shown before would stay.
    log->ResetFunction();
    const Row* row = MainMissionReader::Find(m_SelectedMission);
    if (!row) return;
    const pb::MissionData* record = FindMission(row->id);
    FillMissionView(*log, *row, record);
    // Only a mission with a record can be given up; one merely on offer has nothing to cancel.
    log->SetGiveupEnable(record != nullptr);
}

void MissionProxy::ShowBriefMission() {
    UIAdmin::SetVisible<BriefMissionPanel>(true);
    RefreshBriefMissionContent();
}

void MissionProxy::RefreshBriefMissionContent() {
    auto* brief = UIAdmin::ShownPanel<BriefMissionPanel>();
    if (!brief) return;
    brief->ResetFunction();
    const Row* row = MainMissionReader::Find(m_SelectedMission);
    if (!row) return;
    brief->SetMissionName(row->name);
    const pb::MissionData* record = FindActiveMission(row->id);
    FillMissionView(*brief, *row, record);
    // FillMissionView leaves a mission in progress without a button, and the brief puts Close
    // there. The log does not.
    if (record && !IsMissionComplete(row->id)) {
        brief->SetFunction(Vek::MakeCallBack(this, &MissionProxy::CB_Exit_Mission), TextById(MissionText::Close));
    }
}

// Shared by both views. The caller must have reset the button, and a null record means that the
// mission is still on offer.
void MissionProxy::FillMissionView(MissionView& view, const Row& row, const pb::MissionData* record) {
    const pb::CharBase& lead = CharInfoProxy::Instance()->charBase;
    view.SetMissionTarget(GetMissionTargetDesc(row, record, lead.level()));
    // Awards depend on the race of the lead. Without an entry for it, the award part of the view
    // is not touched.
    if (const Row::RaceAward* award = FindRaceAward(row, lead.race())) {
        view.SetMissionAward(AwardSlot(award->item1), AwardSlot(award->item2), award->money, award->exp);
    }

    if (!record) {
        view.SetMissionDesc(row.descOffered);
        view.SetFunction(Vek::MakeCallBack(this, &MissionProxy::CB_Accept_Mission), TextById(MissionText::Accept));
    } else if (IsMissionComplete(row.id)) {
        view.SetMissionDesc(row.descDone);
        view.SetFunction(Vek::MakeCallBack(this, &MissionProxy::CB_Complete_Mission), TextById(MissionText::Complete));
    } else {
        view.SetMissionDesc(row.descActive);
    }
}

void MissionProxy::UI_Mission_Click_Mission(const VekMVC::Notification& note) {
    m_SelectedMission = Vek::PtrToInt(note.getBody());
    RefreshMissionContent();
}

void MissionProxy::UI_Mission_Click_Award_Item(const VekMVC::Notification& note) {
    ItemProxy::ShowItemView(Vek::PtrToInt(note.getBody()));
}

// The mission stays in the log until the server confirms, when handleResponseCancelMission removes
// it.
void MissionProxy::UI_Mission_GiveUp() {
    Req_CancelMission(m_SelectedMission);
}

void MissionProxy::UI_Brief_Mission_Exit() {
    UIAdmin::SetVisible<BriefMissionPanel>(false);
}

// Acts on the mission selected when the button is pressed, as the callback carries no id of its
// own.
bool MissionProxy::CB_Accept_Mission(void*) {
    Req_AcceptMission(m_SelectedMission);
    return CB_Exit_Mission(nullptr);
}

bool MissionProxy::CB_Complete_Mission(void*) {
    Req_CompleteMission(m_SelectedMission);
    return CB_Exit_Mission(nullptr);
}

// Also ends accepting and completing, so the brief closes without waiting for the server's answer.
bool MissionProxy::CB_Exit_Mission(void*) {
    UI_Brief_Mission_Exit();
    return true;
}
