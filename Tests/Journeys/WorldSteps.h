#pragma once

#include "Scene/Unit/UnitKey.h"
#include "Server/World/Instance.h"
#include "Tests/Journeys/HudSteps.h"

class IUnit;

/// A journey with the steps that take place on the map. Positions are the server's: map pixels, y from the top.
class WorldJourney : public HudSteps {
protected:
    static constexpr int kCity = Server::kHomeMap;
    static constexpr int kMeadow = 1002;
    static constexpr int kMarsh = 1003;

    /// By its row in the NPC table.
    static UnitKEY Npc(int npcId) { return {npcId, UNIT_TYPE_NPC}; }
    static UnitKEY KeyOf(const Server::Character& character) { return {character.id, UNIT_TYPE_CHAR}; }
    static UnitKEY KeyOf(const Server::Monster& monster) { return {monster.id, UNIT_TYPE_MONSTER}; }

    /// Before `EnterWorld`: the character begins at the start of that map.
    void StartOn(int mapId, Server::Character& character);
    void StartOn(int mapId) { StartOn(mapId, Hero()); }
    /// Has the server move the hero, and waits until the map is on the screen.
    void GoTo(int mapId);
    void WaitForMap(int mapId);

    /// Waits for it to appear.
    IUnit& Unit(const UnitKEY& key);
    IUnit& Lead() { return Unit(KeyOf(Hero())); }
    static bool IsOnMap(const UnitKEY& key);
    Point PositionOf(const UnitKEY& key);
    /// The line of text shown on the map that reads exactly so, such as a unit's name or an exit's label; null if none.
    static const Label* MapLabel(std::string_view text);

    /// Put the lead there at once, on both sides, to save the walk.
    void StandAt(Point position);
    void StandNextTo(const UnitKEY& key);
    /// What is tapped must be on the screen and not under the HUD.
    void TapGround(Point position);
    void TapUnit(const UnitKEY& key);
    /// Taps the ground and waits until the lead stands again.
    void WalkTo(Point position);
    /// Stands next to the unit and taps it until it is selected.
    void Select(const UnitKEY& key);
    /// Selects the NPC and taps it again, which opens its dialog, shop or map.
    void TalkTo(int npcId);

    /// The server's side of the map that the hero is on.
    Server::Instance& Here();
    /// Removes the map's own monsters, on both sides.
    void ClearMonsters();
    /// A monster of that kind beside the lead.
    Server::Monster& Summon(int kind, Point offset = {80, 0});
};
