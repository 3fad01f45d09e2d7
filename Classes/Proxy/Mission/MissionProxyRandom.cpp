/*
 * Runs the panel of the daily mission, which shows one offer at a time. The server sends the offer
 * and the price of changing it, and both are kept so that the panel can be filled whenever it
 * opens. Accepting and refreshing only send requests; the panel changes when the notices come
 * back.
 */
#include "ProtoCommon/ProtoMission.pb.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Mission/MissionProxy.h"
#include "Proxy/Mission/MissionText.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Mission/RandomMissionPanel.h"

namespace {

// Any type other than hunt and gather is titled as an errand.
MissionText TitleOf(int dailyType) {
    switch (dailyType) {
        case MISSION_DAILY_HUNT: return MissionText::DailyHunt;
        case MISSION_DAILY_GATHER: return MissionText::DailyGather;
        default: return MissionText::DailyErrand;
    }
}

}  // namespace

// Stored even while the panel is hidden, so opening it later shows the latest offer.
void MissionProxy::handleNotifyChangeMission(const pb::NotifyChangeMission& notice) {
    m_RandomMission = notice.data().id();
    m_RandomRefreshCost = notice.require_money();
    RefreshRandomMission();
}

void MissionProxy::Active_RandomMissionPanel() {
    // Must be shown first, because the refresh skips a hidden panel.
    UIAdmin::SetVisible<RandomMissionPanel>(true);
    RefreshRandomMission();
}

void MissionProxy::RefreshRandomMission() {
    auto* panel = UIAdmin::ShownPanel<RandomMissionPanel>();
    if (!panel) return;
    const Row* row = MainMissionReader::Find(m_RandomMission);
    if (!row || !IsDialyMissionType(row->type)) return;

    const pb::CharBase& lead = CharInfoProxy::Instance()->charBase;
    panel->SetRandomTitle(TextById(TitleOf(row->type)));
    panel->SetMissionName(row->name, GetMissionRarityColor(row->rarity));
    // The null record makes the target read as that of a mission not yet accepted, even when it
    // is.
    panel->SetMissionTarget(GetMissionTargetDesc(*row, nullptr, lead.level()));
    if (const Row::RaceAward* award = FindRaceAward(*row, lead.race()))
        panel->SetMissionAward(award->money, award->exp);
    panel->SetRefreshCost(m_RandomRefreshCost);

    const bool accepted = FindActiveMission(row->id) != nullptr;
    panel->SetAcceptBkVisible(!accepted);
    // Before acceptance only the accept part shows. Afterwards the path button replaces it if the
    // target is a place; for other targets neither shows.
    panel->SetFindPathVisible(accepted && CanTravelTo(*row));
}

void MissionProxy::UI_RandomMission_Exit() {
    UIAdmin::SetVisible<RandomMissionPanel>(false);
}

void MissionProxy::UI_RandomMission_Refresh() {
    // Asks for another mission of the same type as the current offer; with no known offer nothing
    // is sent.
    if (const Row* row = MainMissionReader::Find(m_RandomMission)) Req_ChangeMission(row->type);
}

void MissionProxy::UI_RandomMission_Accept() {
    if (MainMissionReader::Find(m_RandomMission)) Req_AcceptMission(m_RandomMission);
}

void MissionProxy::UI_RandomMission_FindPath() {
    const Row* row = MainMissionReader::Find(m_RandomMission);
    if (!row) return;
    TravelTo(*row);
    UI_RandomMission_Exit();
}
