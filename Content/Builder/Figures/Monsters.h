#pragma once

#include <span>

#include "Content/Builder/Figures/Pen.h"
#include "Content/Builder/Figures/Rig.h"

namespace Builder::Figures {

/// One frame of a monster. Each kind turns the same few figures into motion of its own.
struct Motion {
    Facing facing = Facing::Down;
    double wave = 0;    ///< -1 to 1, once to and fro in a round: breath, wing beat.
    double stride = 0;  ///< -1 to 1 while it walks.
    double hop = 0;     ///< 0 to 1 while it walks, highest between two steps.
    double strike = 0;  ///< Down to -1 as it rears back, 1 as the blow lands.

    bool FromBehind() const { return facing == Facing::Up; }
    bool Turned() const { return facing == Facing::Right; }
    /// The x of what is that far ahead of the body's axis.
    double Ahead(double distance) const { return Turned() ? distance : 0; }
};

/// Draws with the feet at the pen's origin.
using Monster = void (*)(Pen&, const Motion&);

/// The monster looks, from 1 upwards.
std::span<const Monster> Monsters();

/// As many as the animation's row in the monsters' frame timing table has delays.
int MonsterFrameCount(Anim anim);
void DrawMonster(Pen& pen, Monster monster, Anim anim, Facing facing, int frame);

}  // namespace Builder::Figures
