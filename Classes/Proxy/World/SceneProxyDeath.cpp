// Death, the gravestone that follows it, and revival.

#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Item/ItemProxy.h"
#include "Proxy/Say.h"
#include "Proxy/System/SystemProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Task/FTaskMgr.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Task/UnitDieTask.h"
#include "Scene/Unit/HangUpController.h"
#include "Scene/Unit/LeadController.h"
#include "Store/Texts.h"
#include "UI/Core/UIAdmin.h"
#include "UI/Hud/RevivePanel.h"
#include "UI/Hud/ShortcutPanel.h"
#include "Vek/UtilityHelper.h"

namespace {

/// Seconds: time for the killing blow to land.
constexpr float kDeathDelay = 0.7f;
constexpr float kGraveScale = 0.8f;

// Looks only in the bag. Both the number in the dialog and the check in UI_ReviveLocal come from
// here, so they agree on what counts.
int CountReviveItems() {
    const int itemId = MainProxy::Instance()->GetGameConfig().revive_item();
    return ItemProxy::Instance()->GetItemCount_ByItemId(PACKAGE_BAG, itemId);
}

}  // namespace

void SceneProxy::handleNotifyCharDead(const pb::NotifyCharDead& notice) {
    StartDying({notice.id(), UNIT_TYPE_CHAR}, notice.attacker_id(), notice.show_revive());
    // The notice may name a character that is not on record; its dying task is started all the
    // same.
    if (pb::MapCharInfo* record = FindRecord(m_Characters, notice.id())) record->set_state(pb::OBJ_STATE_DEATH);
    // Stays set until ReviveLead or a change of map.
    if (CharInfoProxy::Instance()->IsSelf(notice.id())) m_LeadDead = true;
}

void SceneProxy::handleNotifyMonsterDead(const pb::NotifyMonsterDead& notice) {
    const UnitKEY key{notice.id(), UNIT_TYPE_MONSTER};
    StartDying(key, notice.attacker_id(), /*showRevive=*/false);
    // A dead monster must not remain the target, nor stay among the monsters hit, or
    // GetFightingUnit could still offer it.
    if (m_FightingUnit == key) m_FightingUnit = UnitKEY::s_InvalidUnitKey;
    m_AttackedMonsters.erase(key);
}

void SceneProxy::StartDying(const UnitKEY& key, int attackerId, bool showRevive) {
    // The task's key is kept so that ClearPendingGrave can cancel the task later.
    m_DeathTasks[key] = StartTask<UnitDieTask>(key, UnitKEY{attackerId, UNIT_TYPE_CHAR}, showRevive, kDeathDelay);
    // The bar updates of the hits in flight are dropped, the killing blow's among them: the bar empties now, as the
    // target frame already has.
    if (IUnit* unit = UnitAdmin::Instance()->FetchUnit(key)) unit->SetHeadHpPercent(0);
}

void SceneProxy::ClearPendingGrave(const UnitKEY& key) {
    // extract() finds the entry and takes it out in one step. Without an entry it returns an empty
    // node, and nothing is purged.
    if (const auto pending = m_DeathTasks.extract(key)) FTaskMgr::Instance()->PurgeTask(pending.mapped());
}

// Gravestones

void SceneProxy::CreateGravestone(const SceneObjKey& key, Point position) {
    // insert() reports false in `second` for a key that is already there, so a repeated call adds
    // neither a second stone nor a second effect.
    if (!m_Graves.insert(key).second) return;
    SceneObjAdmin* objects = SceneObjAdmin::Instance();
    objects->CreateSceneObj(key, "UI/sceneobj/grave.png", position, kGraveScale, false, "", Engine::kWhite);
    objects->CreateEffectEx(EFFECT_GRAVE, MapData::Instance()->GetOrderParent(), position);
}

// Does no harm to m_Graves when the key has no grave, since erasing an absent key changes nothing.
void SceneProxy::RemoveGravestone(const SceneObjKey& key) {
    SceneObjAdmin::Instance()->RemoveSceneObj(key);
    m_Graves.erase(key);
}

// The notice can come before or after the grave is made, so both the stone and the pending task
// are dealt with.
void SceneProxy::handleNotifyCharDisappear(const pb::NotifyCharDisappear& notice) {
    RemoveGravestone({notice.id(), SCENEOBJ_GRAVE});
    ClearPendingGrave({notice.id(), UNIT_TYPE_CHAR});
}

void SceneProxy::handleNotifyMonsterDisappear(const pb::NotifyMonsterDisappear& notice) {
    // Monsters have their own grave type, which keeps monster 7 and character 7 apart in m_Graves.
    RemoveGravestone({notice.id(), SCENEOBJ_MONSTER_GRAVE});
    ClearPendingGrave({notice.id(), UNIT_TYPE_MONSTER});
}

// Revival

void SceneProxy::handleNotifyMonsterRevive(const pb::NotifyMonsterRevive& notice) {
    CreateMonster(notice.moninfo());
    PlayEffectOn({notice.moninfo().id(), UNIT_TYPE_MONSTER}, EFFECT_MONSTER_REVIVE);
}

void SceneProxy::handleNotifyCharRevive(const pb::NotifyCharRevive& notice) {
    const pb::MapCharInfo& record = notice.charinfo();
    // The lead's existing unit is brought back to life, while another character is created from
    // the record.
    CharInfoProxy::Instance()->IsSelf(record.id()) ? ReviveLead(record) : CreateCharacter(record);
    PlayEffectOn({record.id(), UNIT_TYPE_CHAR}, EFFECT_CHAR_REVIVE);
    HangUpController::Instance()->refreshLeadCharBehave(false);
}

void SceneProxy::ReviveLead(const pb::MapCharInfo& record) {
    // Cleared before the test for the unit, so the lead stops counting as dead even when it has no
    // unit yet.
    m_LeadDead = false;
    IUnit* lead = LeadController::Instance()->GetLeadChar();
    if (!lead) return;
    LeadController::Instance()->SetLeadMapPosition(MapPositionOf(record), /*sync=*/true);
    lead->SetVisible(true);
    // A 0 in either field leaves the bar as it is, which after StartDying means empty.
    if (record.curhp() != 0 && record.maxhp() != 0) lead->SetHeadHpPercent(HpPercent(record.curhp(), record.maxhp()));
    // The unit is the same one that died, so its animation and behaviour have to be set back to
    // idle by hand.
    lead->ResetAnimation(ANIM_IDLE, true);
    lead->SwitchBehave(BEHAVE_IDLE);
    SystemProxy::Instance()->PlayEffectSound("revive.mp3");
}

// The item count is taken once, when the dialog opens. UI_ReviveLocal counts again at the click,
// because the bag may have changed by then.
void SceneProxy::Active_RevivePanel() {
    UIAdmin::FetchPanel<ShortcutPanel>()->SetTop(false);
    UIAdmin::SetVisible<RevivePanel>(true)->SetStoneCount(
        UtilityHelper::format(TextById(WorldText::ReviveItemCount), CountReviveItems()));
}

// Only asks. The lead stays dead until the server's answer reaches handleNotifyCharRevive.
void SceneProxy::Req_CharRevive(pb::ReviveType type) {
    pb::RequestCharRevive request;
    request.set_revive_type(type);
    SendCmd(request);
}

// The dialog closes at once, without waiting for the answer.
void SceneProxy::UI_ReviveHome() {
    Req_CharRevive(pb::REVIVE_HOME);
    UIAdmin::SetVisible<RevivePanel>(false);
}

void SceneProxy::UI_RevivePreMap() {
    Req_CharRevive(pb::REVIVE_PREMAP);
    UIAdmin::SetVisible<RevivePanel>(false);
}

void SceneProxy::UI_ReviveLocal() {
    // Leaves the dialog open, so that the player can still choose another way to revive. With an
    // item at hand, only the request is sent; nothing is taken from the bag here.
    if (CountReviveItems() == 0) return Say(WorldText::NoReviveItem);
    Req_CharRevive(pb::REVIVE_LOCAL);
    UIAdmin::SetVisible<RevivePanel>(false);
}
