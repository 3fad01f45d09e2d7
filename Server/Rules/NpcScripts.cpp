/*
 * Keeps the conversations of NPCs in a constant table and finds one by NPC id. An entry is a
 * greeting followed by the answers the player can pick, and each answer carries its label, an
 * action and the detail that action needs: the words spoken for `Say`, a window's name for
 * `OpenWindow`. An answer written with its label alone, such as "Farewell.", takes the default
 * action `Leave`. The table only describes what an answer leads to; carrying it out is left to the
 * caller of `FindNpcScript`.
 */
#include "Server/Rules/NpcScripts.h"

#include <map>

namespace Server {
namespace {

using enum NpcAction;

// By the id in the NPC table. The merchant and the scout open their windows without a word.
const std::map<int, NpcScript> kScripts = {
    {1,
     {"Welcome to Lanternvale, traveller. While one lantern burns, the dark cannot have this valley.",
      {{"Tell me about the lanterns.", Say,
        "The first was lit in Emberhold, and every other from its flame. Of late, something in the old crypt has been "
        "snuffing them out."},
       {"Would you tend my wounds?", Heal},
       {"Farewell."}}}},
    {3,
     {"Mind the sparks. A blade is never finished, only set down.",
      {{"How do I improve my gear?", Say,
        "Tap a piece in your bag and choose Upgrade. At the forge you add stars to it, open grooves in it and set gems "
        "in them."},
       {"Repair what I wear.", Repair},
       {"Farewell."}}}},
    {4,
     {"What you leave with Maud stays with Maud. Not a button has gone missing in thirty years.",
      {{"Open my warehouse.", OpenWindow, "safe"}, {"Farewell."}}}},
    {5,
     {"Nobody keeps a lantern lit alone for long. What can the guild hall do for you?",
      {{"Show me the guilds.", OpenWindow, "guildlist"},
       {"I want to found a guild.", OpenWindow, "createguild"},
       {"Open the guild shop.", OpenWindow, "guildshop"},
       {"I want to leave my guild.", OpenWindow, "leaveguild"}}}},
    {6,
     {"Going once, going twice! Everything has its price, and I know most of them.",
      {{"Trade items.", OpenWindow, "itemauction"},
       {"Trade money for diamonds.", OpenWindow, "moneyauction"},
       {"Farewell."}}}},
    {7,
     {"Two wicks, one flame. Have you come about a wedding, dear?",
      {{"How does marriage work?", OpenWindow, "marrydesc"},
       {"We want to marry.", OpenWindow, "marry"},
       {"I want a divorce.", OpenWindow, "unmarry"},
       {"Just looking."}}}},
    {8,
     {"Past this gate the lanterns are out. Go in with friends, or at least with potions.",
      {{"Take me into the dungeon.", EnterDungeon},
       {"What waits down there?", Say, "Things that were guards once, and the one who made them so. Clear every hall."},
       {"Another time."}}}},
    {9,
     {"Every gem is a little lantern that never needs oil.",
      {{"How do I get better gems?", Say, "Tap a gem in your bag and combine several of a kind into a finer one."},
       {"Farewell."}}}},
    {11,
     {"Feet apart, chin down. Again!",
      {{"How do I learn skills?", Say,
        "Read a skill book from your bag, then open your skills and put the new one on a shortcut."},
       {"Farewell."}}}},
    {12,
     {"Post for you! Well, errands. There are always errands.",
      {{"Show me today's errands.", OpenWindow, "randommission"}, {"Not now."}}}},
};

}  // namespace

// Hands out a pointer into the table, not a copy. The map is constant and lives until the program
// exits, so the pointer stays good and the caller must not free it.
const NpcScript* FindNpcScript(int npcId) {
    const auto script = kScripts.find(npcId);
    // Id 4 leads to the warehouse script, while 2 has no entry and gives null, so callers must
    // check before reading the greeting.
    return script != kScripts.end() ? &script->second : nullptr;
}

}  // namespace Server
