#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/TexturePage.h"
#include "Engine/Render/Vertex.h"

namespace Engine {

/// All the GL state of a draw call.
struct Material {
    Ref<TexturePage> page;
    Filter filter = Filter::Linear;
    Blend blend = Blend::Normal;
    PixelRect scissor;
    ShaderEffect effect;

    bool operator==(const Material&) const = default;
};

/// A frame's draw calls. New quads join the earliest call of their material that nothing they overlap comes after, so
/// materials that alternate in a crowd cost a call for each layer of overlap, not for each sprite.
class DrawList {
public:
    static constexpr size_t kVerticesPerQuad = 4;

    DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    ~DrawList();

    void Begin(int frameWidth, int frameHeight);
    /// Each quad's corners come in the order bottom left, bottom right, top left, top right.
    void AddVertex(const Vertex& vertex) { m_Pending.push_back(vertex); }
    /// Files the vertices added since the last commit. `cover` holds all the pixels they draw, within the frame.
    void Commit(const Material& material, const PixelRect& cover);
    /// Whether the frame filed since `Begin` is the picture that the last `Submit` drew: the same calls of the same
    /// vertices, with the same state and the same versions of their pages.
    bool Repeats() const;
    /// Clears the frame and draws.
    RenderStats Submit();

private:
    struct MaterialUse {
        Material material;
        /// Ascending indexes of the calls that use it.
        std::vector<uint32_t> calls;
    };
    struct Call {
        size_t material = 0;
        std::vector<Vertex> vertices;
    };
    /// A call of the last frame drawn. It holds no page, so that a page that nothing shows can go.
    struct DrawnCall {
        uint64_t pageVersion = 0;
        Filter filter = Filter::Linear;
        Blend blend = Blend::Normal;
        PixelRect scissor;
        ShaderEffect effect;
        size_t vertices = 0;

        bool operator==(const DrawnCall&) const = default;
    };

    size_t IndexOf(const Material& material);
    uint32_t CallFor(size_t material, uint32_t earliest);
    template <class Visitor>
    void ForEachCellRow(const PixelRect& cover, Visitor visit);
    void Upload();
    DrawnCall Drawn(const Call& call) const;

    std::vector<Vertex> m_Pending;
    std::vector<MaterialUse> m_Materials;
    size_t m_LastMaterial = 0;
    /// Only the first `m_CallCount` are in use; the others keep their memory for later frames.
    std::vector<Call> m_Calls;
    uint32_t m_CallCount = 0;

    /// A coarse grid over the frame: the last call that draws into each cell.
    std::vector<uint32_t> m_Cells;
    int m_Columns = 0;
    PixelRect m_Frame;

    std::vector<Vertex> m_Staging;
    PixelRect m_DrawnFrame;
    std::vector<DrawnCall> m_DrawnCalls;
    /// All the calls' vertices, in order.
    std::vector<Vertex> m_DrawnVertices;
    unsigned m_VertexBuffer = 0;
    unsigned m_IndexBuffer = 0;
};

}  // namespace Engine
