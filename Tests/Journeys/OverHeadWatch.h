#pragma once

#include <set>
#include <string>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Unit/UnitKey.h"

class IUnit;

/// Looks, frame by frame, at what a player sees over the units' heads, and gathers what is wrong there, each fault once
/// as "at <time>: <what>". Boxes are in the scene's space.
class OverHeadWatch {
public:
    /// What floats over one unit's head, or over nobody's.
    struct Text {
        std::string what;
        Rect box;
        const IUnit* owner = nullptr;
    };

    /// The hero first.
    explicit OverHeadWatch(std::vector<UnitKEY> units) : m_Keys(std::move(units)) {}

    /// Takes in the frame that is drawn now.
    void Look();

    /// Two texts on or against each other, or a text on the face of a unit that is not its own.
    const std::set<std::string>& Clashes() const { return m_Clashes; }
    /// A name that is drawn away from its own head or under the HUD, or the hero's or the target's name not drawn.
    const std::set<std::string>& Misplaced() const { return m_Misplaced; }
    /// What has floated over heads besides names: "the number -12", "a tag".
    const std::set<std::string>& Figures() const { return m_Figures; }

    /// The watched units that are shown, the hero first.
    std::vector<const IUnit*> UnitsShown() const;
    /// Names of those units, and the numbers and tags of hits while they can be seen.
    static std::vector<Text> TextsOverHeads(const std::vector<const IUnit*>& units);
    /// What the unit's parts draw.
    static Rect PictureOf(const IUnit& unit);
    /// Where the eyes are: the upper part of the picture, short of its sides.
    static Rect FaceOf(const IUnit& unit);

private:
    void FindClashes(const std::vector<const IUnit*>& units, const std::string& when);
    void FindMisplaced(const std::vector<const IUnit*>& units, const std::string& when);

    std::vector<UnitKEY> m_Keys;
    std::set<std::string> m_Clashes, m_Misplaced, m_Figures;
};
