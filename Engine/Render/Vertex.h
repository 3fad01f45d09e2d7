#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace Engine {

/// What every shader is fed.
struct Vertex {
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    /// In clip space: -1 to 1 across the frame.
    Point position;
    /// Premultiplied.
    Rgba4 color;
    Point texCoord;
};

}  // namespace Engine
