#pragma once

#include "Engine/Render/Renderer.h"

namespace Bench {

/// The least that drawing a frame like `like` can cost on this machine: as many quads, all square and of one size,
/// covering as many pixels, laid over the view from one texture in one call. Milliseconds, glFinish included; the
/// median of `frames`.
double FloorFrameMs(const Engine::RenderStats& like, int frames);

}  // namespace Bench
