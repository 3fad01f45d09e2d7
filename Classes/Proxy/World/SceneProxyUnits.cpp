// Characters, monsters and NPCs as they appear, change and leave.

#include "Proxy/AvatarSlots.h"
#include "Proxy/Character/CharInfoProxy.h"
#include "Proxy/Hud/MainProxy.h"
#include "Proxy/Skill/SkillProxy.h"
#include "Proxy/World/SceneProxy.h"
#include "Proxy/World/SceneRecords.h"
#include "Proxy/World/WorldText.h"
#include "Scene/Task/FrameEffectTask.h"
#include "Scene/Unit/ASyncBridge.h"
#include "Scene/Unit/LeadController.h"
#include "Store/ItemTables.h"
#include "Store/MonsterTables.h"
#include "Store/Texts.h"
#include "Vek/UtilityHelper.h"

namespace {

constexpr Rgb3 kFriendColor{91, 170, 223};
// Monsters have this colour too, as well as hostile characters.
constexpr Rgb3 kEnemyColor{255, 32, 32};
constexpr Rgb3 kNpcColor{0, 255, 0};

// Sets the fields that characters, monsters and NPCs have in common. The position is converted
// from the server's axes here, so the callers need not do it.
template <class Info, class Record>
std::unique_ptr<Info> InfoOf(const Record& record, UnitType type, int modelId) {
    auto info = std::make_unique<Info>();
    info->key = {record.id(), type};
    info->mapPos = MapPositionOf(record);
    info->modelId = modelId;
    return info;
}

// Replaces whatever the part showed before, so the last call for a part wins.
void Wear(AvatarMap& avatars, AvatarType part, int look) {
    avatars[part] = {part, look};
}

// Builds the complete outfit anew, with the race from the record and the equipment from `looks`.
// An item missing from `looks` therefore disappears from the unit.
void RefreshCharAvatar(IUnit& unit, const pb::MapCharInfo& record, const google::protobuf::RepeatedField<int>& looks) {
    unit.ChangeEquipment(SceneProxy::GetCharAvatars(record.race(), looks));
}

}  // namespace

// "Ann" at level 12 becomes "Ann(lv.12)".
std::string SceneProxy::FormatCharName(StringArg name, int level) {
    return UtilityHelper::format("%s(lv.%d)", std::string(name), level);
}

// The basic look of the race goes in first and the equipment after it, so that a worn item
// replaces the basic look of its part. In the other order the basic look could cover the
// equipment.
AvatarMap SceneProxy::GetCharAvatars(int race, const google::protobuf::RepeatedField<int>& looks) {
    AvatarMap avatars;
    GetLookAvatars(avatars, race, 0);
    for (const int itemId : looks) {
        const Store::EquipInfo* equip = EquipmentReader::Find(itemId);
        // Three kinds of item change nothing: those without a table row, those with a look below 1
        // and those whose slot has no visible part.
        const auto part = equip && equip->look >= 1 ? AvatarTypeOfSlot(equip->slot) : std::nullopt;
        if (part) Wear(avatars, *part, equip->look);
    }
    return avatars;
}

// Appearing

void SceneProxy::handleNotifyCreateChar(const pb::NotifyCreateChar& notice) {
    for (const pb::MapCharInfo& record : notice.char_list()) {
        // A character that is already dead when it comes into view gets a gravestone, but no
        // record and no unit.
        if (record.state() == pb::OBJ_STATE_DEATH) {
            CreateGravestone({record.id(), SCENEOBJ_GRAVE}, MapPositionOf(record));
        } else {
            CreateCharacter(record);
        }
    }
}

void SceneProxy::handleNotifyCreateMonster(const pb::NotifyCreateMonster& notice) {
    for (const pb::MapMonsterInfo& record : notice.mon_list()) CreateMonster(record);
}

void SceneProxy::handleNotifyCreateNpc(const pb::NotifyCreateNpc& notice) {
    for (const pb::MapNpcInfo& record : notice.npc_list()) CreateNPC(record);
}

void SceneProxy::CreateCharacter(const pb::MapCharInfo& record) {
    // Tests and inserts in one step. If the id is already known, the earlier record stays and no
    // second unit is requested.
    if (!m_Characters.try_emplace(record.id(), record).second) return;
    SkillProxy::Instance()->AfterCharEnter(record.id(), record.skill_buffs());

    auto info = InfoOf<CharacterInfo>(record, UNIT_TYPE_CHAR, record.race());
    info->name = record.name();
    info->nameColor = IsCharEnemy(record.id()) ? kEnemyColor : kFriendColor;
    info->country = record.country();
    info->race = record.race();
    info->avatars = GetCharAvatars(record.race(), record.looks());
    info->speed = record.move_speed();
    // The unit need not exist as soon as this returns. Until it does, handleMsgCharMove writes
    // moves into the record stored above.
    ASyncBridge::Instance()->AddCharacter(std::move(info));
}

void SceneProxy::CreateMonster(const pb::MapMonsterInfo& record) {
    const Store::MonsterInfo* row = MonsterReader::Find(record.monid());
    const Store::MonsterView* view = row ? MonsterViewReader::Find(row->viewId) : nullptr;
    // The view is tested first, so a monster that cannot be drawn leaves no record behind. A known
    // id is ignored, as with characters.
    if (!view || !m_Monsters.try_emplace(record.id(), record).second) return;
    SkillProxy::Instance()->AfterMonsterEnter(record.id(), record.skill_buffs());

    // record.id() tells this one monster from the others, while monid() is its row in the tables
    // and serves as the model.
    auto info = InfoOf<MonsterInfo>(record, UNIT_TYPE_MONSTER, record.monid());
    info->name = FormatCharName(row->name, row->level);
    info->nameColor = kEnemyColor;
    // A row without a name would otherwise show a bare level, such as "(lv.5)".
    info->showName = !row->name.empty();
    Wear(info->avatars, AVATAR_BODY, view->bodyLook);
    // Zero means that there is no second part.
    if (view->secondLook != 0) Wear(info->avatars, AVATAR_SLOT_4, view->secondLook);
    info->speed = record.move_speed();
    info->partScale = view->scale;
    ASyncBridge::Instance()->AddMonster(std::move(info));
}

void SceneProxy::CreateNPC(const pb::MapNpcInfo& record) {
    const Store::NpcInfo* row = NpcReader::Find(record.npcid());
    // As with monsters, the row is looked up before the record is stored.
    if (!row || !m_Npcs.try_emplace(record.id(), record).second) return;

    auto info = InfoOf<NPCInfo>(record, UNIT_TYPE_NPC, record.npcid());
    info->name = row->name;
    if (record.func() == NPC_FUNC_SHOP) info->name += UtilityHelper::format("(%s)", TextOrEmpty(WorldText::ShopKeeper));
    info->nameColor = kNpcColor;
    Wear(info->avatars, AVATAR_BODY, row->look);
    ASyncBridge::Instance()->AddNpc(std::move(info));
}

// Leaving

void SceneProxy::handleNotifyRemoveChar(const pb::NotifyRemoveChar& notice) {
    for (const int id : notice.id_list()) {
        // The lead stays, even if the server lists it.
        if (CharInfoProxy::Instance()->IsSelf(id)) continue;
        RemoveCharacter(id);
        // The grave may be still pending or already standing, so both are cleared. This does not
        // depend on a record, since a character that arrived dead has only the grave.
        ClearPendingGrave({id, UNIT_TYPE_CHAR});
        RemoveGravestone({id, SCENEOBJ_GRAVE});
    }
}

void SceneProxy::handleNotifyRemoveMonster(const pb::NotifyRemoveMonster& notice) {
    for (const int id : notice.id_list()) {
        RemoveMonster(id);
        ClearPendingGrave({id, UNIT_TYPE_MONSTER});
        // Monster graves have a type of their own, so a character's grave with the same id is not
        // touched.
        RemoveGravestone({id, SCENEOBJ_MONSTER_GRAVE});
    }
}

void SceneProxy::handleNotifyRemoveNpc(const pb::NotifyRemoveNpc& notice) {
    for (const int id : notice.id_list()) RemoveNPC(id);
}

void SceneProxy::RemoveCharacter(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_CHAR};
    m_Characters.erase(id);
    SkillProxy::Instance()->AfterRemoveChar(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    // No successor is chosen here; GetFightingUnit falls back on the attacked monsters by itself.
    if (m_FightingUnit == key) m_FightingUnit = UnitKEY::s_InvalidUnitKey;
}

void SceneProxy::RemoveMonster(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_MONSTER};
    m_Monsters.erase(id);
    SkillProxy::Instance()->AfterRemoveMonster(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    // Has to come before the choice of a successor, which could otherwise be the monster that is
    // leaving. If 7 is the fighting unit and the set holds 7 and 9, then 9 takes over.
    m_AttackedMonsters.erase(key);
    if (m_FightingUnit == key) m_FightingUnit = m_AttackedMonsters.empty() ? UnitKEY{} : *m_AttackedMonsters.begin();
}

void SceneProxy::RemoveNPC(uint32_t id) {
    const UnitKEY key{id, UNIT_TYPE_NPC};
    m_Npcs.erase(id);
    UnitAdmin::Instance()->PurgeUnit(key);
    if (m_FightingUnit == key) m_FightingUnit = UnitKEY::s_InvalidUnitKey;
}

// Changing

void SceneProxy::SetCharacterHeadInfoVisible(bool visible) {
    // Goes through the records, and a record may not have its unit yet; such characters are
    // skipped.
    for (const auto& [id, record] : m_Characters) {
        if (IUnit* unit = UnitAdmin::Instance()->FetchUnit({id, UNIT_TYPE_CHAR})) unit->SetNameVisible(visible);
    }
}

void SceneProxy::handleNotifySceneUpdateCharProperty(const pb::NotifySceneUpdateCharProperty& notice) {
    const UnitKEY key{notice.id(), UNIT_TYPE_CHAR};
    IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
    pb::MapCharInfo* record = FindRecord(m_Characters, key.id);
    // Both the unit and the record are needed below. The lead's properties are not taken from this
    // notice.
    if (!unit || !record || LeadController::Instance()->IsLead(key)) return;

    record->set_curhp(notice.curhp());
    record->set_maxhp(notice.maxhp());
    // Without a maximum the bar stays as it is, because HpPercent would return 0 and show it as
    // empty.
    if (notice.maxhp() != 0) unit->SetHeadHpPercent(HpPercent(notice.curhp(), notice.maxhp()));
    if (IsSelected(key)) MainProxy::RefreshHeadView(key, /*withBuffs=*/false);
    // An empty list means that the looks have not changed, not that everything was taken off.
    if (!notice.looks().empty()) RefreshCharAvatar(*unit, *record, notice.looks());
}

// The maximum comes from the stored record and the current HP from the notice: 30 with a recorded
// maximum of 120 shows 25 percent.
void SceneProxy::handleNotifySceneUpdateMonsterProperty(const pb::NotifySceneUpdateMonsterProperty& notice) {
    IUnit* unit = UnitAdmin::Instance()->FetchUnit({notice.id(), UNIT_TYPE_MONSTER});
    const pb::MapMonsterInfo* record = GetMapMonster(notice.id());
    if (unit && record && record->maxhp() != 0) unit->SetHeadHpPercent(HpPercent(notice.curhp(), record->maxhp()));
}

// The lead's level is kept by CharInfoProxy. For others it is part of the displayed name, so the
// name is built again.
void SceneProxy::handleNotifyCharLevel(const pb::NotifyCharLevel& notice) {
    const UnitKEY key{notice.charid(), UNIT_TYPE_CHAR};
    if (CharInfoProxy::Instance()->IsSelf(notice.charid())) {
        CharInfoProxy::Instance()->LeadCharacterLevelUp(notice.charlevel());
    } else if (pb::MapCharInfo* record = FindRecord(m_Characters, key.id)) {
        // Set before the name is formatted, which reads the level back from the record.
        record->set_level(notice.charlevel());
        IUnit* unit = UnitAdmin::Instance()->FetchUnit(key);
        if (unit) unit->SetName(FormatCharName(record->name(), record->level()));
    }
    // Plays for the lead and for others alike, and does nothing if the unit does not exist.
    PlayEffectOn(key, EFFECT_LEVEL_UP);
}
