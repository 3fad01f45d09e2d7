#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Transform.h"
#include "Engine/Render/Quad.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class DrawList;
class Node;
struct ShaderEffect;

enum class Blend : uint8_t {
    Normal,         ///< one, one minus source alpha: for premultiplied colours, which all textures have
    StraightAlpha,  ///< source alpha, one minus source alpha: for a shader that puts out straight alpha
    Additive,       ///< one, one
};

/// Where and in what tint a node draws.
struct DrawState {
    /// From the node's space to the scene's.
    Transform transform;
    /// The node's colour, and its opacity times that of its ancestors.
    Rgba4 color;

    DrawState Tinted(Rgba4 tint) const {
        const auto times = [](int a, int b) { return static_cast<uint8_t>((a * b + 127) / 255); };
        return {transform,
                {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)}};
    }
    DrawState Moved(Point offset) const { return {transform * Transform::Translation(offset), color}; }
};

/// What quads are filled with. Without a texture nothing is drawn.
struct Paint {
    const Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    const ShaderEffect* effect = nullptr;
};

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    /// Covered by the quads within their clips, in frame pixels, those under others counted again.
    double pixels = 0;
};

/// Collects a frame's quads and draws them in as few calls as it can. The picture is always that of drawing them one
/// by one in the order given. Needs a current GL context for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// `view` is the size, in scene units, of what fills the `pixels` of the frame.
    void BeginFrame(Size pixels, Size view);
    /// Draws the frame. With `skipRepeat`, a frame that would look just as the last one drawn is not drawn, and
    /// nothing is returned.
    std::optional<RenderStats> EndFrame(bool skipRepeat = false);

    /// Quads outside the clip rectangle are dropped.
    void Draw(const DrawState& state, const Paint& paint, std::span<const Quad> quads);
    void Draw(const DrawState& state, const Paint& paint, const Quad& quad) { Draw(state, paint, {&quad, 1}); }
    /// Fills `rect` with the state's colour.
    void Fill(const DrawState& state, const Rect& rect);

    /// Narrows drawing to a rectangle of the scene until the matching `PopClip`.
    void PushClip(const Rect& sceneRect);
    void PopClip();
    /// The part of the scene that can be drawn to now.
    const Rect& ClipRect() const { return m_Clips.back().scene; }
    bool IsInView(const Transform& transform, const Rect& rect) const {
        return ClipRect().Intersects(transform.Apply(rect));
    }

    /// Lifted nodes (`Node::SetLifted`) wait between the two calls, made by the layer that holds them, which then
    /// draws them with the state of their parents.
    size_t OpenLiftScope();
    std::vector<std::pair<Node*, DrawState>> CloseLiftScope(size_t opened);
    /// False outside every scope: the node is to be drawn at once.
    bool Defer(Node& node, const DrawState& parentState);

    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// The state with its origin moved to the nearest pixel corner, which keeps text sharp.
    DrawState SnappedToPixels(const DrawState& state) const;

    /// The frame just drawn: RGBA, opaque, top row first.
    std::vector<uint8_t> ReadPixels() const;

private:
    struct Clip {
        Rect scene;
        PixelRect pixels;
    };

    std::unique_ptr<DrawList> m_List;
    Ref<Texture> m_White;
    std::vector<Clip> m_Clips;
    std::vector<std::pair<Node*, DrawState>> m_Deferred;
    size_t m_LiftScopes = 0;
    float m_PixelsPerUnit = 1;
    double m_Pixels = 0;
};

}  // namespace Engine
