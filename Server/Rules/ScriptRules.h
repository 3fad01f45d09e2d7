/*
 * Declares the feature that takes a visitor through an NPC's dialog, from the opening to the
 * close, and forgets the conversation when a map loads.
 */
#pragma once

#include "ProtoCommon/ProtoScript.pb.h"
#include "Server/Feature.h"

namespace Server {

struct NpcAnswer;
struct NpcScript;

/// Conversations with NPCs, whose words are in NpcScripts.cpp.
class ScriptRules : public Feature {
public:
    explicit ScriptRules(Game& game);

private:
    void OnMapLoaded(Character& character) override;

    void OnOpen(Character& visitor, const pb::RequestOpenNpcDialog& request);
    void OnChoose(Character& visitor, const pb::RequestChooseAnswer& request);

    void ShowPage(Character& visitor, const std::string& content, const NpcScript& script);
    // Refused requests finish here too, with a default answer.
    void End(Character& visitor, const NpcAnswer& answer);
};

}  // namespace Server
