#include "Bench/Floor.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "Bench/Crowd.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"

namespace Bench {

double FloorFrameMs(const Engine::RenderStats& like, int frames) {
    constexpr int kTexture = 64;
    const Engine::Director& director = Engine::Director::Instance();
    const Engine::Size view = director.VisibleSize();
    const float pixelsPerUnit = director.PixelsPerUnit();
    // The side of the average quad, turned from pixels into view units. 614400 pixels in 600 quads
    // are 1024 each, so 32 pixels a side; at one pixel per unit a 960x640 view then holds 30
    // columns and 20 rows. The max avoids dividing by zero for a frame without quads.
    const float side = std::sqrt(static_cast<float>(like.pixels / std::max(like.quads, 1))) / pixelsPerUnit;
    const int columns = std::max(1, static_cast<int>(view.width / side));
    const int rows = std::max(1, static_cast<int>(view.height / side));

    const std::vector<uint8_t> pixels(4 * kTexture * kTexture, 200);
    const Ref<Engine::Texture> texture = Engine::Texture::Create(kTexture, kTexture, pixels);
    std::vector<Engine::Quad> batch;
    for (int index = 0; index < like.quads; ++index) {
        // Fills row by row and starts over at the first row once the view is full: with 30 columns
        // and 20 rows, quad 30 opens the second row and quad 600 lies over quad 0.
        const Engine::Rect place(index % columns * side, index / columns % rows * side, side, side);
        batch.push_back(Engine::Quad::Showing({0, 0, kTexture, kTexture}, place));
    }

    Engine::Renderer renderer;
    Crowd::Times times;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        renderer.BeginFrame(director.FrameSize(), view);
        renderer.Draw({}, {.texture = texture.Get()}, batch);
        renderer.EndFrame();
        glFinish();
        times.frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return times.Median();
}

}  // namespace Bench
