#pragma once

#include <span>

#include "Content/Builder/Figures/Pen.h"

namespace Builder::Figures {

/// The facings that a sheet holds, in its order. The client mirrors `Right` for left.
enum class Facing { Up, Right, Down };
inline constexpr Facing kFacings[] = {Facing::Up, Facing::Right, Facing::Down};

/// The client's animation types.
enum class Anim { Idle = 2, Run = 3, Slash = 4, Shoot = 5, Maul = 6, Cast = 7 };

/// A point of a figure in pixels: x towards its weapon hand, y up from the ground, z ahead.
struct Joint {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Where a joint is drawn, relative to the feet. `Right` is a three-quarter view, so that the face shows.
Point Project(Joint joint, Facing facing);

/// One frame of the puppet. Every outfit, head and weapon is drawn from the same poses, so any of them combine.
struct Pose {
    double bob = 0;   ///< Lift of everything above the hips.
    double lean = 0;  ///< How far the shoulders are ahead of the feet.
    Joint weaponHand{20, 31, 7};
    Joint freeHand{-18, 28, 2};
    Joint weaponFoot{6.5, 0, 0};
    Joint freeFoot{-6.5, 0, 0};
    Joint blade{0.55, 0.8, 0.35};  ///< Where a sword points.
    Joint shaft{0.2, 1, 0.12};     ///< Where a staff points.
    double sway = 0;               ///< -1 to 1: the swing of hair and cloth.
    double charge = 0;             ///< 0 to 1: how far a bow is drawn or a spell gathered.
    bool aiming = false;
    bool fierce = false;
    bool blink = false;
};

/// Moves the weapon out from behind the head, which is wide enough to hide it from the side and the back.
Pose Staged(Pose pose, Facing facing);

/// The frames of one facing; as many as the animation's row in the frame timing table has delays.
std::span<const Pose> PosesOf(Anim anim);

}  // namespace Builder::Figures
