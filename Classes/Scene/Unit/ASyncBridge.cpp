/*
 * Queues unit records until the texture files they need have arrived, then creates the units. An
 * Add method asks LoadMissingTextures what is absent and either parks the record with that set or
 * passes it on. Each finished load comes back through LoadedTexture, which strikes the file off
 * the waiting records of all three kinds. Completed monsters and NPCs are created there and then,
 * while characters go through m_ReadyCharacters to Update. m_Loading is shared by all records, so
 * a file that several of them need is requested once.
 */
#include "Scene/Unit/ASyncBridge.h"

#include "Engine/Base/Files.h"
#include "Engine/Render/TextureCache.h"
#include "Proxy/World/SceneProxy.h"
#include "Scene/Map/MapData.h"
#include "Scene/Map/MapMath.h"
#include "Scene/Unit/Character.h"
#include "Scene/Unit/Monster.h"
#include "Scene/Unit/NPC.h"
#include "Scene/Unit/UnitAdmin.h"

namespace {

/// Strikes `file` off every record's list, and takes out the records that wait for nothing else.
template <class Pending>
std::list<Pending> TakeCompleted(std::list<Pending>& waiting, const std::string& file) {
    std::list<Pending> completed;
    for (auto next = waiting.begin(); next != waiting.end();) {
        // Stepped on before the splice, which moves the record's node to the other list; an
        // iterator left on it would go on walking there.
        const auto record = next++;
        record->missing.erase(file);
        // A record waiting for {a, b} stays when a arrives and is taken out when b does.
        if (record->missing.empty()) completed.splice(completed.end(), waiting, record);
    }
    return completed;
}

/// Applies what the server has said about a character since it was announced.
void CatchUp(Character& character, const pb::MapCharInfo& record) {
    const MapData* map = MapData::Instance();
    // A positive target means the character is walking to a tile. Otherwise a direction of zero or
    // more means it is steered, and it is first put at its latest position.
    if (record.tx() > 0 && record.ty() > 0) {
        UnitAdmin::Instance()->DoMove(character.GetKey(), character.GetMapPos(),
                                      map->FromServerPosition(record.tx(), record.ty()));
        character.SwitchBehave(BEHAVE_RUN);
    } else if (record.direction() >= 0) {
        character.SetMapPosition(map->FromServerPosition(record.x(), record.y()));
        character.DirectionMove(record.direction());
    }
    // A maximum of zero would divide by zero. The 100.0 keeps the fraction until the end: 150 of
    // 400 gives 37.5, shown as 37.
    if (record.maxhp() != 0) character.SetHeadHpPercent(TruncateToInt(record.curhp() * 100.0 / record.maxhp()));
}

void ShowMonster(std::unique_ptr<MonsterInfo> info) {
    if (Monster* monster = Monster::CreateEx(std::move(info))) monster->SetNameVisible(monster->GetInfo().showName);
}

}  // namespace

void ASyncBridge::AddCharacter(std::unique_ptr<CharacterInfo> info) {
    if (!info) return;
    if (auto missing = LoadMissingTextures(*info); !missing.empty()) {
        m_PendingCharacters.push_back({std::move(info), std::move(missing)});
    } else {
        // Queued even with all textures at hand, so that Update alone creates characters.
        m_ReadyCharacters.push_back(std::move(info));
    }
}

void ASyncBridge::AddMonster(std::unique_ptr<MonsterInfo> info) {
    if (!info) return;
    if (auto missing = LoadMissingTextures(*info); !missing.empty()) {
        m_PendingMonsters.push_back({std::move(info), std::move(missing)});
    } else {
        ShowMonster(std::move(info));
    }
}

void ASyncBridge::AddNpc(std::unique_ptr<NPCInfo> info) {
    if (!info) return;
    if (auto missing = LoadMissingTextures(*info); !missing.empty()) {
        m_PendingNpcs.push_back({std::move(info), std::move(missing)});
    } else {
        NPC::CreateEx(std::move(info));
    }
}

void ASyncBridge::Update(float) {
    if (m_ReadyCharacters.empty()) return;
    std::unique_ptr<CharacterInfo> info = std::move(m_ReadyCharacters.front());
    m_ReadyCharacters.pop_front();

    const pb::MapCharInfo* record = SceneProxy::Instance()->GetMapCharacter(info->key.id);
    // The character may have left the map while it waited. Its record is then dropped, and the
    // next one has its turn in the next frame.
    if (!record) return;
    if (Character* character = Character::CreateEx(std::move(info))) CatchUp(*character, *record);
}

void ASyncBridge::PurgePendingInfo() {
    // Without this, a file whose load was cancelled would still count as loading and would not be
    // requested again.
    m_Loading.clear();
    m_PendingCharacters.clear();
    m_PendingMonsters.clear();
    m_PendingNpcs.clear();
    m_ReadyCharacters.clear();
}

std::set<std::string> ASyncBridge::LoadMissingTextures(const UnitInfo& info) {
    Engine::TextureCache& cache = Engine::TextureCache::Instance();
    std::set<std::string> missing;
    for (const AvatarKEY& sheet : info.Sheets()) {
        const std::string file = sheet.TextureFile();
        // A file that does not exist is not waited for, as no load could ever complete the record.
        if (cache.Find(file) || !Engine::Files::Exists(file)) continue;
        missing.insert(file);
        // False when another record has already asked for the file. This record still waits for
        // it, but starts no second load.
        if (!m_Loading.insert(file).second) continue;
        cache.LoadAsync(file, [file](Texture*) {
            // The callback holds the file name and no pointer to the bridge, which may be gone by
            // the time the load ends.
            if (ASyncBridge* bridge = Existing()) bridge->LoadedTexture(file);
        });
        // A file that has failed before is called back during the call, before this record waits for it.
        if (!m_Loading.contains(file)) missing.erase(file);
    }
    return missing;
}

void ASyncBridge::LoadedTexture(const std::string& file) {
    // LoadMissingTextures relies on this erase to notice a callback that came during its own call.
    m_Loading.erase(file);
    LoadedCharTexture(file);
    LoadedMonsterTexture(file);
    LoadedNPCTexture(file);
}

void ASyncBridge::LoadedCharTexture(const std::string& file) {
    for (auto& pending : TakeCompleted(m_PendingCharacters, file)) m_ReadyCharacters.push_back(std::move(pending.info));
}

void ASyncBridge::LoadedMonsterTexture(const std::string& file) {
    for (auto& pending : TakeCompleted(m_PendingMonsters, file)) {
        // Time has passed since the record came in, so the monster must still be on the map.
        // AddMonster needs no such check when it shows one at once.
        if (SceneProxy::Instance()->GetMapMonster(pending.info->key.id)) ShowMonster(std::move(pending.info));
    }
}

void ASyncBridge::LoadedNPCTexture(const std::string& file) {
    for (auto& pending : TakeCompleted(m_PendingNpcs, file)) {
        if (SceneProxy::Instance()->GetMapNpc(pending.info->key.id)) NPC::CreateEx(std::move(pending.info));
    }
}
