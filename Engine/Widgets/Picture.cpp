#include "Engine/Widgets/Picture.h"

#include <array>

#include "Engine/Base/Log.h"
#include "Engine/Render/SpriteFrameCache.h"
#include "Engine/Render/TextureCache.h"

namespace Engine {
namespace {

constexpr std::string_view kAtlasPrefix = "common/";
constexpr std::string_view kAtlasPath = "gui/common.plist";

Ref<SpriteFrame> LoadFrame(std::string_view name) {
    if (!name.starts_with(kAtlasPrefix)) {
        Texture* texture = TextureCache::Instance().Load(name);
        return texture ? Make<SpriteFrame>(texture) : nullptr;
    }
    // The atlas comes back by itself when the cache has been emptied.
    SpriteFrameCache& cache = SpriteFrameCache::Instance();
    if (!cache.Find(name) && cache.AddSheet(kAtlasPath) && !cache.Find(name)) {
        LogError("{}: no frame \"{}\"", kAtlasPath, name);
    }
    return cache.Find(name);
}

/// The edges of the three slices along one axis.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

Cuts Cut(float sourceLength, float targetLength, float before, float after) {
    before = std::clamp(before, 0.0f, sourceLength);
    after = std::clamp(after, 0.0f, sourceLength - before);
    // In a target too small for both borders, they shrink alike.
    const float shrink = before + after > targetLength ? targetLength / (before + after) : 1;
    // Borders that meet still leave a sliver to stretch.
    const float middleEnd = std::max(sourceLength - after, before + 0.01f);
    return {{0, before, middleEnd, sourceLength}, {0, before * shrink, targetLength - after * shrink, targetLength}};
}

std::array<Quad, 9> Slice(const SpriteFrame& frame, Size target, const NineSlice& nine) {
    const Size source = frame.SourceSize();
    const float left = nine.left.value_or(0), right = nine.right.value_or(0);
    const float bottom = nine.bottom.value_or(0), top = nine.top.value_or(0);
    const bool thirds = left == 0 && right == 0 && bottom == 0 && top == 0;
    const Size third = source * (1.0f / 3);
    const Cuts x = Cut(source.width, target.width, thirds ? third.width : left, thirds ? third.width : right);
    const Cuts y = Cut(source.height, target.height, thirds ? third.height : bottom, thirds ? third.height : top);

    std::array<Quad, 9> quads;
    for (size_t i = 0; i < quads.size(); ++i) {
        const auto cell = [column = i % 3, row = i / 3](const auto& xs, const auto& ys) {
            return Rect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
        };
        const Rect part = cell(x.source, y.source);
        if (!part.IsEmpty()) quads[i] = frame.PartQuad(part, cell(x.target, y.target));
    }
    return quads;
}

}  // namespace

void Picture::Load(StringArg name) {
    if (m_Name == name) return;
    m_Name = name;
    m_Frame = LoadFrame(m_Name);
}

void Picture::Draw(Renderer& renderer, const DrawState& state, const Rect& target,
                   const std::optional<NineSlice>& nine) const {
    if (!nine) {
        DrawPart(renderer, state, {Point(), NaturalSize()}, target);
    } else if (m_Frame && !target.IsEmpty() && renderer.IsInView(state.transform, target)) {
        renderer.Draw(renderer.SnappedToPixels(state.Moved(target.origin)), {m_Frame->GetTexture()},
                      Slice(*m_Frame, target.size, *nine));
    }
}

void Picture::DrawPart(Renderer& renderer, const DrawState& state, const Rect& part, const Rect& target) const {
    if (!m_Frame || part.IsEmpty() || target.IsEmpty()) return;
    renderer.Draw(renderer.SnappedToPixels(state.Moved(target.origin)), {m_Frame->GetTexture()},
                  m_Frame->PartQuad(part, {Point(), target.size}));
}

}  // namespace Engine
