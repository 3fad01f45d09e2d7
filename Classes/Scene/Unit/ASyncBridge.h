#pragma once

#include <deque>
#include <list>
#include <memory>
#include <set>
#include <string>

#include "Scene/Unit/UnitInfo.h"
#include "Vek/Singleton.h"

/// Holds back new units until their textures have loaded in the background, so that none appears in pieces and no
/// frame stalls. A record is dropped when its unit exists already or has left the map meanwhile.
class ASyncBridge : public Vek::Singleton<ASyncBridge> {
public:
    /// Characters are costly and come in crowds, so `Update` creates one a frame.
    void AddCharacter(std::unique_ptr<CharacterInfo> info);
    /// These appear as soon as their textures are there, which may be during the call.
    void AddMonster(std::unique_ptr<MonsterInfo> info);
    void AddNpc(std::unique_ptr<NPCInfo> info);

    void Update(float dt);
    /// Forgets every record. Goes together with cancelling the texture cache's loads.
    void PurgePendingInfo();

private:
    template <class Info>
    struct Pending {
        std::unique_ptr<Info> info;
        std::set<std::string> missing;
    };

    /// Starts the loads that the record needs, and gives the files to wait for.
    std::set<std::string> LoadMissingTextures(const UnitInfo& info);
    /// Also called for a file that failed to load: the unit then goes without that part.
    void LoadedTexture(const std::string& file);
    void LoadedCharTexture(const std::string& file);
    void LoadedMonsterTexture(const std::string& file);
    void LoadedNPCTexture(const std::string& file);

    std::set<std::string> m_Loading;
    std::list<Pending<CharacterInfo>> m_PendingCharacters;
    std::list<Pending<MonsterInfo>> m_PendingMonsters;
    std::list<Pending<NPCInfo>> m_PendingNpcs;
    std::deque<std::unique_ptr<CharacterInfo>> m_ReadyCharacters;
};
