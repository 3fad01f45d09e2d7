#pragma once

#include "EngineTypes.h"

/// What the layouts are drawn for. One side of the screen has this length, and the other follows the window's shape.
inline constexpr Size kDesignSize{960, 640};

/// The screen in design units. It follows the window, which can be resized, so ask again instead of keeping it.
namespace VisibleRect {

Size size();
Point center();
Point leftTop();

}  // namespace VisibleRect
