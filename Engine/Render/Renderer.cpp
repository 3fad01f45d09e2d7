/*
 * Turns quads in node space into clip-space vertices and hands them, with their GL state and the
 * pixels they cover, to the draw list. `BeginFrame` must come first: it sets the scale and the
 * bottom entry of the clip stack, which drawing, clipping and reading back rely on. `EndFrame`
 * then submits the list or skips a repeated frame. Lifted nodes wait on a separate stack, which
 * nested scopes share.
 */
#include "Engine/Render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "Engine/Render/DrawList.h"

namespace Engine {
namespace {

// The fragment stage multiplies this with a premultiplied texel, so the colour must be
// premultiplied as well. Red 255 at alpha 128 becomes 128.
Rgba4 Premultiplied(Rgba4 color) {
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

/// The pixels whose centres lie in a rectangle of the scene, give or take `slack` pixels.
PixelRect ToPixels(const Rect& rect, float pixelsPerUnit, float slack) {
    // Adding a half and truncating finds the first pixel whose centre is not before the edge: 2.3
    // gives 2 and 2.6 gives 3. A slack below a half leaves the frame's own edges in place, as -0.1
    // + 0.5 still truncates to 0.
    const auto edge = [&](float place, float shift) { return static_cast<int>(place * pixelsPerUnit + shift + 0.5f); };
    const int left = edge(rect.MinX(), -slack);
    const int bottom = edge(rect.MinY(), -slack);
    return {left, bottom, edge(rect.MaxX(), slack) - left, edge(rect.MaxY(), slack) - bottom};
}

/// More than a rasteriser moves a vertex when it rounds it.
constexpr float kRasterSlack = 0.1f;

}  // namespace

Renderer::Renderer() : m_List(std::make_unique<DrawList>()) {
    constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};
    m_White = Texture::Create(1, 1, kWhitePixel);
}

Renderer::~Renderer() = default;

void Renderer::BeginFrame(Size pixels, Size view) {
    const PixelRect frame{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    // The scale comes from the widths but serves both axes, so the view needs the proportions of
    // the frame.
    m_PixelsPerUnit = pixels.width / view.width;
    m_Clips.assign(1, {Rect{Point{}, view}, frame});
    m_List->Begin(frame.width, frame.height);
    m_Pixels = 0;
}

std::optional<RenderStats> Renderer::EndFrame(bool skipRepeat) {
    if (skipRepeat && m_List->Repeats()) return std::nullopt;
    RenderStats stats = m_List->Submit();
    // Areas were summed in scene units, so the scale counts twice: 100 square units at 2 pixels
    // per unit are 400 pixels.
    stats.pixels = m_Pixels * m_PixelsPerUnit * m_PixelsPerUnit;
    return stats;
}

// Files the quads that are in view as one commit with one material. Vertices are added only for
// such quads, so returning early leaves nothing pending for the next commit to pick up.
void Renderer::Draw(const DrawState& state, const Paint& paint, std::span<const Quad> quads) {
    if (!paint.texture || paint.texture->m_Page->IsReleased() || state.color.a == 0) return;
    const Texture& texture = *paint.texture;
    const Clip& clip = m_Clips.back();
    const Size view = m_Clips.front().scene.size;
    // Maps 0 to the view's size onto -1 to 1: in a view 800 wide, x = 400 becomes 0. Applying the
    // transform here, not in the shader, lets quads of different nodes share a draw call.
    const Transform toClipSpace = Transform{{2 / view.width, 0}, {0, 2 / view.height}, {-1, -1}} * state.transform;
    const Size texel = texture.m_Page->TexelSize();
    const Point corner{texture.m_Place.x, texture.m_Place.y};
    const Rgba4 color = Premultiplied(state.color);
    const auto addVertex = [&](float x, float y, Point texels) {
        // A quad's texels count from the corner of its own texture, which may lie anywhere on the
        // page.
        const Point onPage = corner + texels;
        m_List->AddVertex({toClipSpace.Apply(Point{x, y}), color, {onPage.x * texel.width, onPage.y * texel.height}});
    };

    // The bounds start inside out, so the first box in view replaces both.
    Point low{clip.scene.MaxX(), clip.scene.MaxY()};
    Point high = clip.scene.origin;
    bool anyInView = false;
    for (const Quad& quad : quads) {
        const Rect box = state.transform.Apply(quad.rect);
        if (box.IsEmpty() || !clip.scene.Intersects(box)) continue;
        anyInView = true;
        const Size shown = clip.scene.Intersection(box).size;
        m_Pixels += shown.width * shown.height;
        low = {std::min(low.x, box.MinX()), std::min(low.y, box.MinY())};
        high = {std::max(high.x, box.MaxX()), std::max(high.y, box.MaxY())};
        addVertex(quad.rect.MinX(), quad.rect.MinY(), quad.bottomLeft);
        addVertex(quad.rect.MaxX(), quad.rect.MinY(), quad.bottomRight);
        addVertex(quad.rect.MinX(), quad.rect.MaxY(), quad.topLeft);
        addVertex(quad.rect.MaxX(), quad.rect.MaxY(), quad.topRight);
    }
    if (!anyInView) return;

    // Quads that the clip does not cut need no scissor of their own, and so can share a call with unclipped ones.
    const Rect box{low, Size{high.x - low.x, high.y - low.y}};
    const bool isCut = !clip.scene.Contains(low) || !clip.scene.Contains(high);
    // The cover decides which earlier calls these quads may join. If it missed a pixel they touch,
    // they could be filed beneath something they should hide, hence the slack.
    m_List->Commit({texture.m_Page, texture.Filtering(), paint.blend, isCut ? clip.pixels : m_Clips.front().pixels,
                    paint.effect ? *paint.effect : ShaderEffect{}},
                   ToPixels(clip.scene.Intersection(box), m_PixelsPerUnit, kRasterSlack));
}

void Renderer::Fill(const DrawState& state, const Rect& rect) {
    // The texture is one white pixel, so the product with the vertex colour is the state's colour.
    Draw(state, {m_White.Get()}, Quad::Showing({0, 0, 1, 1}, rect));
}

void Renderer::PushClip(const Rect& sceneRect) {
    const Rect narrowed = ClipRect().Intersection(sceneRect);
    // An empty overlap still pushes an entry, so that the matching `PopClip` has one to remove.
    if (narrowed.IsEmpty()) {
        m_Clips.push_back({});
    } else {
        // No slack here: this becomes the scissor, and a wider one would let pixels outside the
        // clip through.
        m_Clips.push_back({narrowed, ToPixels(narrowed, m_PixelsPerUnit, 0)});
    }
}

void Renderer::PopClip() {
    m_Clips.pop_back();
}

// Returns the height of the stack as a mark for `CloseLiftScope`. If an outer scope has deferred 2
// nodes, an inner one opens at 2 and takes just what is added after them. Scopes must therefore
// close innermost first.
size_t Renderer::OpenLiftScope() {
    ++m_LiftScopes;
    return m_Deferred.size();
}

std::vector<std::pair<Node*, DrawState>> Renderer::CloseLiftScope(size_t opened) {
    --m_LiftScopes;
    std::vector<std::pair<Node*, DrawState>> lifted(m_Deferred.begin() + static_cast<ptrdiff_t>(opened),
                                                    m_Deferred.end());
    m_Deferred.resize(opened);
    return lifted;
}

bool Renderer::Defer(Node& node, const DrawState& parentState) {
    if (m_LiftScopes == 0) return false;
    // The node is held by plain pointer, so it must outlive the scope.
    m_Deferred.emplace_back(&node, parentState);
    return true;
}

DrawState Renderer::SnappedToPixels(const DrawState& state) const {
    DrawState snapped = state;
    const Point pixel = state.transform.origin * m_PixelsPerUnit;
    // At 2 pixels per unit, an origin of 10.3 lies at pixel 20.6, which rounds to 21 and gives
    // 10.5. Scale and rotation are kept.
    snapped.transform.origin = Point{std::round(pixel.x), std::round(pixel.y)} / m_PixelsPerUnit;
    return snapped;
}

std::vector<uint8_t> Renderer::ReadPixels() const {
    if (m_Clips.empty()) return {};
    const PixelRect& frame = m_Clips.front().pixels;
    const size_t rowBytes = size_t{4} * frame.width;
    std::vector<uint8_t> pixels(rowBytes * frame.height);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL returns the bottom row first, so rows are swapped from the outside in; the middle one of
    // an odd number stays.
    for (size_t top = 0, bottom = frame.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* row = &pixels[top * rowBytes];
        std::swap_ranges(row, row + rowBytes, &pixels[bottom * rowBytes]);
    }
    return pixels;
}

}  // namespace Engine
