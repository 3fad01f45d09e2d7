#pragma once

#include <string>
#include <vector>

namespace Server {

/// What choosing an answer does. Anything but `Say` ends the conversation.
enum class NpcAction { Leave, Say, OpenWindow, EnterDungeon, Heal, Repair };

struct NpcAnswer {
    std::string text;
    NpcAction action = NpcAction::Leave;
    std::string detail{};  ///< What is said, or the window's name.
};

struct NpcScript {
    std::string greeting;
    std::vector<NpcAnswer> answers;
};

/// Null for an NPC that has nothing to say.
const NpcScript* FindNpcScript(int npcId);

}  // namespace Server
