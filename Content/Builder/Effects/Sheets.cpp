/*
 * Renders every effect of both catalogues into one atlas each, then saves the icons. DrawEffects
 * hands the effects to ParallelForEach; for each, DrawFrames lists the pictures by frame and
 * direction, and DrawFrame draws one of them.
 */
#include <fmt/format.h>

#include "Content/Builder/Effects/Catalogue.h"
#include "Content/Builder/Effects/Icons.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Atlas.h"
#include "Content/Builder/Tools/Parallel.h"

namespace Builder::Effects {
namespace {

constexpr int kFrameWidth = 256;
constexpr int kFrameHeight = 384;

Canvas DrawFrame(const Effect& effect, int frame, Point origin, double degrees) {
    return DrawCentered(kFrameWidth, kFrameHeight, [&](Pen& pen) {
        const auto aimed = pen.At(origin, degrees);
        // Samples the middle of each frame's span: five frames give 0.1, 0.3, 0.5, 0.7 and 0.9,
        // and a single frame gives 0.5.
        effect.draw(pen, (frame + 0.5) / effect.frames);
    });
}

std::vector<AtlasFrame> DrawFrames(const Effect& effect) {
    std::vector<AtlasFrame> frames;
    const int lastDirection = effect.aim == Aim::Flight ? 8 : 2;
    for (int frame = 0; frame < effect.frames; ++frame) {
        if (effect.aim == Aim::None) {
            frames.push_back({fmt::format("{}_{}.png", effect.name, frame), DrawFrame(effect, frame, {}, 0)});
            continue;
        }
        for (int direction = 0; direction <= lastDirection; ++direction) {
            // Directions run from -90 to 90 degrees, in steps of 22.5 for Flight and 90 otherwise.
            // Direction 1, frame 3 of "slash" is named "slash_010003.png".
            frames.push_back({fmt::format("{}_{:02}{:04}.png", effect.name, direction, frame),
                              DrawFrame(effect, frame, kChest, 180.0 * direction / lastDirection - 90)});
        }
    }
    return frames;
}

}  // namespace
}  // namespace Builder::Effects

void Builder::DrawEffects(const Folders& folders) {
    using namespace Effects;
    for (const std::vector<Effect>& effects : {WorldEffects(), SkillEffects()}) {
        ParallelForEach(effects, [&](const Effect& effect) {
            // The name alone picks the file, so it must be unique across both catalogues.
            SaveAtlas(DrawFrames(effect), folders.output / fmt::format("effect/{}.png", effect.name));
        });
    }
    SaveIcons(folders.output);
}
