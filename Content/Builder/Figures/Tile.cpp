/*
 * Draws an 80-unit tile design at any pixel size: a shaded square, the caller's drawing clipped to
 * it, and a gold rim on top.
 */
#include "Content/Builder/Figures/Tile.h"

#include "Content/Builder/Figures/Puppet.h"

namespace Builder::Figures {

Canvas DrawTile(int size, Rgb theme, const std::function<void(Pen&)>& draw) {
    return DrawCentered(
        size, size,
        [&](Pen& pen) {
            const auto scaled = pen.At({}, 0, size / 80.0);
            const Path rim =
                "M-27 -38 L27 -38 Q38 -38 38 -27 L38 27 Q38 38 27 38 L-27 38 Q-38 38 -38 27 L-38 -27 Q-38 -38 -27 -38 "
                "Z";
            pen.Fill(rim, Paint::Radial({0, -4}, 54, {{0, Hex(Lighter(theme, 0.35))}, {1, Hex(Darker(theme, 0.62))}}));
            {
                // The clip lasts as long as `inside`, so this block must close before the rim is
                // drawn at its full width.
                const auto inside = pen.Within(rim);
                draw(pen);
            }
            pen.Limb(rim, 1.8, kGold);
        },
        1.05);
}

}  // namespace Builder::Figures
