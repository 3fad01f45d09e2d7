#pragma once

#include "ProtoCommon/ProtoScene.pb.h"
#include "Server/Feature.h"

namespace Server {

class WorldRules;

/// A character's recovery, death and revival.
class LifeRules : public Feature {
public:
    explicit LifeRules(Game& game);

    /// For one that has lost HP in a fight: it recovers slowly for a while or, with none left, dies.
    void AfterWounded(Character& character, int attackerId);

private:
    void OnEntering(Character& character) override;
    void OnTick(double seconds) override;

    void OnRevive(Character& character, const pb::RequestCharRevive& request);
    void Recover(Character& character, int pulses);

    WorldRules& m_World;
    double m_SincePulse = 0;
};

}  // namespace Server
