#pragma once

#include "Content/Builder/Figures/Pen.h"

namespace Builder::Figures {

/// A brass-rimmed square for a head or an icon. `draw` works in a square of 80 about the origin, whatever the size.
Canvas DrawTile(int size, Rgb theme, const std::function<void(Pen&)>& draw);

}  // namespace Builder::Figures
