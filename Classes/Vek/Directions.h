#pragma once

#include <cstdint>

#include "Engine/Base/Geometry.h"

/// The way a unit faces. Left is drawn with the frames of right, mirrored.
enum AnimtionDirection : int32_t {
    ANIM_DIR_KEEP = -1,  ///< As an argument: go on facing the same way.
    ANIM_DIR_UP = 0,
    ANIM_DIR_RIGHT = 1,
    ANIM_DIR_DOWN = 2,
    ANIM_DIR_LEFT = 3,
};

// Angles are in degrees, counter-clockwise from the x axis with y up, from 0 to 360.
namespace UtilityHelper {

/// 0 for the zero vector.
float DirectionToValue(Engine::Point direction);

/// A unit vector.
Engine::Point ValueToDirection(int degrees);

/// Down for the zero vector.
AnimtionDirection ConvertToAnimDirection(Engine::Point direction);
AnimtionDirection ConvertToAnimDirection(Engine::Point from, Engine::Point to);

/// Which of eight sectors, centred on the multiples of 45 degrees, holds the angle. A border belongs to the lower
/// sector, except the first, which belongs to sector 1.
float DegreeToOctantIndex(float degrees);

/// The same with sixteen sectors.
float DegreeToSixteenIndex(float degrees);

}  // namespace UtilityHelper
