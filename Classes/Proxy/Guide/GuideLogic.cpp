/*
 * Decides which mission has a guide and passes the game's events on to it. A report of an accepted
 * or completed mission creates the guide if none is running, and reaches it only if the mission is
 * its own. Events from the bag, the panels and the scene go to whatever guide is running and are
 * dropped when there is none. Closing the guided mission, or logging out, ends it.
 */
#include "Proxy/Guide/GuideLogic.h"

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Guide/GemCompositeGuide.h"
#include "Proxy/Guide/IntensifyGuides.h"
#include "Proxy/Guide/KillMonsterMissionGuide.h"
#include "Proxy/Guide/UseItemGuide.h"
#include "Scene/Unit/UnitAdmin.h"
#include "UI/Core/UIAdmin.h"

namespace {

/// Above it, only a mission that is ready to be handed in is guided.
constexpr int kLastTutorialLevel = 14;

const std::set<int> kWeaponTypes = {2, 3, 4, 8};
const std::set<int> kArmourTypes = {5, 6};
const std::set<int> kBookTypes = {54, 55, 56};
const std::set<int> kGemTypes = {59, 60, 61, 62, 63, 64, 65, 66, 67};

// Null for a mission without a guide, which leaves the place free for the next one. The second
// number of a kill guide is the model id its target must have.
std::unique_ptr<FGuideTask> MakeGuide(GuideMission mission) {
    switch (mission) {
        case 1:
        case 3: return std::make_unique<KillMonsterMissionGuide>(mission, 1001);
        case 5: return std::make_unique<KillMonsterMissionGuide>(mission, 1002);
        case 7: return std::make_unique<KillMonsterMissionGuide>(mission, 1003);
        case 2: return std::make_unique<UseItemGuide>(mission, kWeaponTypes);
        case 4: return std::make_unique<UseItemGuide>(mission, kArmourTypes);
        case 20: return std::make_unique<UseItemGuide>(mission, kBookTypes);
        case 111: return std::make_unique<GemCompositeGuide>(mission, kGemTypes);
        case 1111: return std::make_unique<IntensifyUpgradeEquipGuide>(mission, kWeaponTypes);
        case 1118: return std::make_unique<IntensifyAddGrooveGuide>(mission, kWeaponTypes);
        default: return nullptr;
    }
}

}  // namespace

GuideLogic::GuideLogic() : Proxy("GuideLogic") {
    Observe(UnitAdmin::SCENE_SELECT_UNIT, &GuideLogic::Scene_SelectUnit);
    Observe(UIAdmin::PANEL_OPEN, &GuideLogic::Panel_Open);
    Observe(UIAdmin::PANEL_CLOSE, &GuideLogic::Panel_Close);
}

// Defined here because the header only declares FGuideTask, and unique_ptr needs the whole type to
// delete it.
GuideLogic::~GuideLogic() = default;

void GuideLogic::CheckCreateGuideTask(int id) {
    // A running guide is not replaced. Another mission gets its turn when it is reported again
    // after GuideOver.
    if (!m_Task) m_Task = MakeGuide(id);
}

bool GuideLogic::IsGuiding(int id) const {
    return m_Task && m_Task->GetMission() == id;
}

void GuideLogic::GuideOver() {
    m_Task.reset();
    FGuideTask::HideArrow();
}

void GuideLogic::Event_GetMission(int id) {
    // At level 14 a mission is still guided, at 15 no longer. Event_CompleteMission has no such
    // check.
    if (CharInfoProxy::Instance()->charBase.level() > kLastTutorialLevel) return;
    CheckCreateGuideTask(id);
    if (IsGuiding(id)) m_Task->Event_GetMission();
}

void GuideLogic::Event_CompleteMission(int id) {
    CheckCreateGuideTask(id);
    if (IsGuiding(id)) m_Task->Event_CompleteMission();
}

void GuideLogic::Event_CloseMission(int id) {
    // Closing some other mission leaves the running guide and its arrow alone.
    if (IsGuiding(id)) GuideOver();
}

void GuideLogic::Event_ShowShortCutMainBtn() {
    if (m_Task) m_Task->Event_ShowShortCutMainBtn();
}

void GuideLogic::Event_HideShortCutMainBtn() {
    if (m_Task) m_Task->Event_HideShortCutMainBtn();
}

void GuideLogic::Event_UpdatePackage() {
    if (m_Task) m_Task->Event_UpdatePackage();
}

void GuideLogic::Event_BagPageChange() {
    if (m_Task) m_Task->Event_BagPageChange();
}

void GuideLogic::Event_IntensifyPageChange(int page) {
    if (m_Task) m_Task->Event_IntensifyPageChange(page);
}

void GuideLogic::Scene_SelectUnit(const VekMVC::Notification& note) {
    if (m_Task) m_Task->Event_SelectUnit(note.getBodyAs<IUnit>());
}

void GuideLogic::Panel_Open(const VekMVC::Notification& note) {
    if (m_Task) m_Task->Event_OpenPanel(*note.getBodyAs<std::string>());
}

void GuideLogic::Panel_Close(const VekMVC::Notification& note) {
    if (m_Task) m_Task->Event_ClosePanel(*note.getBodyAs<std::string>());
}
