#pragma once

#include <set>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Unit/UnitKey.h"

class IUnit;

/// Looks, frame by frame, at what a player sees on the field: the units, and what floats over them and lies around
/// them (names, HP bars, the names of loot and exits, gravestones, the figures of hits), and gathers what is wrong
/// there, each fault once as "at <time>: <what>". Boxes are in the scene's space.
class OverHeadWatch {
public:
    /// Something drawn on the field that has to be seen whole.
    struct Text {
        std::string what;
        Rect box;
        /// Over whose head it floats; null for what lies on the ground and for figures.
        const IUnit* owner = nullptr;
    };

    /// The hero first.
    explicit OverHeadWatch(std::vector<UnitKEY> units) : m_Keys(std::move(units)) {}
    /// Watches the lead and every unit on the map at the time of the call.
    static OverHeadWatch Everyone();

    /// Takes in the frame that is drawn now.
    void Look();

    /// Two texts on or against each other, a text on the face of a unit that is not its own or on its body while it
    /// could lie clear of it, or a gravestone on the face of one alive.
    const std::set<std::string>& Clashes() const { return m_Clashes; }
    /// A name that is drawn away from its own head, anything of the field under the HUD, a label of the HUD under a
    /// button, or the hero's or the target's name not drawn.
    const std::set<std::string>& Misplaced() const { return m_Misplaced; }
    /// What has floated over heads besides names: "the number -12", "a tag".
    const std::set<std::string>& Figures() const { return m_Figures; }

    /// The watched units that are shown, the hero first.
    std::vector<const IUnit*> UnitsShown() const;
    /// Names and HP bars of those units, the names of loot and exits, and the numbers and tags of hits.
    static std::vector<Text> TextsOnField(const std::vector<const IUnit*>& units);
    /// What the unit's parts draw.
    static Rect PictureOf(const IUnit& unit);
    /// Where the eyes are: the upper part of the picture, short of its sides.
    static Rect FaceOf(const IUnit& unit);

private:
    static bool HasRoom(const IUnit& unit, const IUnit* hero, const std::vector<Text>& texts,
                        const std::vector<const IUnit*>& units);
    void FindClashes(const std::vector<const IUnit*>& units, const std::string& when);
    void FindMisplaced(const std::vector<const IUnit*>& units, const std::string& when);

    std::vector<UnitKEY> m_Keys;
    std::set<std::string> m_Clashes, m_Misplaced, m_Figures;
};
