/*
 * Converts between direction vectors, angles in degrees, the four facings of an animation and
 * numbered sectors of a circle. Vectors become angles in `DirectionToValue` first, and the facing
 * is then picked by range.
 */
#include "Vek/Directions.h"

#include <cmath>
#include <numbers>

namespace UtilityHelper {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

bool IsNearZero(float value) {
    constexpr float kTolerance = 0.0001f;
    return std::abs(value) <= kTolerance;
}

// For 8 sectors the width is 45, so sector 1 spans 22.5 to 67.5. The lower sector is tried first
// and keeps a shared border: 67.5 gives 1. An angle of 350 matches sector 8, which wraps to 0,
// while 10 matches none and falls through to 0.
float SectorIndex(float degrees, int sectors) {
    const float width = 360.0f / static_cast<float>(sectors);
    for (int sector = 1; sector <= sectors; ++sector) {
        const float centre = static_cast<float>(sector) * width;
        if (degrees >= centre - width / 2 && degrees <= centre + width / 2) return static_cast<float>(sector % sectors);
    }
    return 0;
}

}  // namespace

float DirectionToValue(Engine::Point direction) {
    if (IsNearZero(direction.x)) {
        if (IsNearZero(direction.y)) return 0;
        return direction.y > 0 ? 90 : 270;
    }
    // In double precision, so that the diagonals come out at exactly 45, 135, 225 and 315.
    const double degrees = std::atan2(double{direction.y}, double{direction.x}) * kDegreesPerRadian;
    // `atan2` gives negative angles below the x axis: (1, -1) yields -45, returned as 315.
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Engine::Point ValueToDirection(int degrees) {
    const double radians = degrees / kDegreesPerRadian;
    return {std::cos(radians), std::sin(radians)};
}

AnimtionDirection ConvertToAnimDirection(Engine::Point direction) {
    // Tested first, because the zero vector's angle of 0 would otherwise mean right.
    if (IsNearZero(direction.x) && IsNearZero(direction.y)) return ANIM_DIR_DOWN;
    const float degrees = DirectionToValue(direction);
    if (degrees >= 45 && degrees <= 135) return ANIM_DIR_UP;
    if (degrees > 135 && degrees <= 225) return ANIM_DIR_LEFT;
    if (degrees > 225 && degrees <= 315) return ANIM_DIR_DOWN;
    return ANIM_DIR_RIGHT;
}

AnimtionDirection ConvertToAnimDirection(Engine::Point from, Engine::Point to) {
    return ConvertToAnimDirection(to - from);
}

float DegreeToOctantIndex(float degrees) {
    return SectorIndex(degrees, 8);
}

float DegreeToSixteenIndex(float degrees) {
    return SectorIndex(degrees, 16);
}

}  // namespace UtilityHelper
