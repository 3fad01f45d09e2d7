#pragma once

#include <vector>

#include "EngineTypes.h"

/// What the HUD draws over the field.
namespace HudCover {

/// One box for each part of the HUD's panels that is shown (a head frame, a button, the radar, the mission list, the
/// chat, the bar of skills, the rolling notice, the toasts...), around all that the part draws, in the scene's space.
std::vector<Rect> Boxes();

}  // namespace HudCover
