/*
 * Gathers a frame's quads into few draw calls without changing what ends up on top. After Begin,
 * each Commit moves the pending vertices into a call of the same material, chosen with a grid that
 * remembers the latest call to touch each cell. Submit uploads the calls as one vertex buffer,
 * draws them in order and keeps a copy, against which Repeats compares the next frame. Repeats has
 * to run before Submit, which clears the materials it looks up.
 */
#include "Engine/Render/DrawList.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>

namespace Engine {
namespace {

// Batches that share a cell count as overlapping even if they do not touch; that can cost an extra
// call but never the painting order.
constexpr int kCellPixels = 16;
constexpr size_t kIndicesPerQuad = 6;
/// As many as 16-bit indices can address.
constexpr size_t kMaxQuadsPerCall = 65536 / DrawList::kVerticesPerQuad;

void ApplyBlend(Blend blend) {
    // The frame's alpha stays opaque, or a compositor would show the desktop through it.
    const GLenum source = blend == Blend::StraightAlpha ? GL_SRC_ALPHA : GL_ONE;
    const GLenum destination = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Over a frame cleared to alpha 1, a source alpha of 0.25 gives 0.25 + 1 * 0.75 = 1; the
    // additive sum is clamped to 1.
    glBlendFuncSeparate(source, destination, GL_ONE, destination);
}

/// Changes only what differs from `previous`, if there is one.
void Apply(const Material& material, const Material* previous) {
    if (!previous || previous->page != material.page || previous->filter != material.filter) {
        material.page->Bind(material.filter);
    }
    if (!previous || previous->blend != material.blend) ApplyBlend(material.blend);
    if (!previous || previous->scissor != material.scissor) {
        glScissor(material.scissor.x, material.scissor.y, material.scissor.width, material.scissor.height);
    }
    if (!previous || previous->effect != material.effect) {
        const Shader* shader = material.effect.shader ? material.effect.shader.Get() : Shader::Default();
        if (shader) shader->Use(material.effect.values);
    }
}

// The indices start at 0 in each call and reach only 65536 vertices, so the attribute pointers are
// moved to the first quad instead. Colour bytes are normalized, 255 becoming 1.0.
void DrawQuads(size_t firstQuad, size_t count) {
    const auto pointAt = [&](Vertex::Attribute attribute, GLint size, GLenum type, size_t member) {
        const size_t offset = firstQuad * DrawList::kVerticesPerQuad * sizeof(Vertex) + member;
        glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    pointAt(Vertex::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    pointAt(Vertex::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    pointAt(Vertex::kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kIndicesPerQuad), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace

DrawList::DrawList() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuadsPerCall * kIndicesPerQuad);
    for (size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        // Two triangles share corners 1 and 2; quad 1 becomes 4, 5, 6, 6, 5, 7.
        for (const size_t corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<GLushort>(quad * kVerticesPerQuad + corner));
        }
    }
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

DrawList::~DrawList() {
    glDeleteBuffers(1, &m_VertexBuffer);
    glDeleteBuffers(1, &m_IndexBuffer);
}

void DrawList::Begin(int frameWidth, int frameHeight) {
    m_Frame = {0, 0, frameWidth, frameHeight};
    // The extra column takes the pixels left over by the division: a width of 970 gives 61
    // columns, the last for pixels 960 to 969. A cell of 0 sets no limit, as call 0 is the first
    // there can be.
    m_Columns = frameWidth / kCellPixels + 1;
    m_Cells.assign(static_cast<size_t>(m_Columns) * (frameHeight / kCellPixels + 1), 0);
    m_CallCount = 0;
    // Those of a frame that was not submitted.
    m_Materials.clear();
}

// The cover has to lie inside the frame given to Begin, since its edges index m_Cells directly.
// The last pixel is inclusive: x 16 with width 16 ends at pixel 31 and so stays in column 1.
template <class Visitor>
void DrawList::ForEachCellRow(const PixelRect& cover, Visitor visit) {
    const int left = cover.x / kCellPixels;
    const int right = (cover.x + cover.width - 1) / kCellPixels;
    const int lastRow = (cover.y + cover.height - 1) / kCellPixels;
    for (int row = cover.y / kCellPixels; row <= lastRow; ++row) {
        uint32_t* cells = &m_Cells[static_cast<size_t>(row) * m_Columns];
        visit(cells + left, cells + right + 1);
    }
}

// The batch may not be drawn before any call already under it. If its cells hold 2 and 5 and its
// material has calls 1, 4 and 7, it joins 7; without the 7 it gets a new call. As the chosen
// number is at least the highest found, a cell's number never falls.
void DrawList::Commit(const Material& material, const PixelRect& cover) {
    uint32_t earliest = 0;
    ForEachCellRow(cover, [&](const uint32_t* cell, const uint32_t* end) {
        for (; cell != end; ++cell) earliest = std::max(earliest, *cell);
    });
    const uint32_t call = CallFor(IndexOf(material), earliest);
    ForEachCellRow(cover, [call](uint32_t* begin, uint32_t* end) { std::fill(begin, end, call); });

    std::vector<Vertex>& all = m_Calls[call].vertices;
    all.insert(all.end(), m_Pending.begin(), m_Pending.end());
    m_Pending.clear();
}

size_t DrawList::IndexOf(const Material& material) {
    // The index may be left from an earlier frame, hence the bounds check before the comparison.
    if (m_LastMaterial < m_Materials.size() && m_Materials[m_LastMaterial].material == material) return m_LastMaterial;
    m_LastMaterial = std::ranges::find(m_Materials, material, &MaterialUse::material) - m_Materials.begin();
    if (m_LastMaterial == m_Materials.size()) m_Materials.push_back({material, {}});
    return m_LastMaterial;
}

uint32_t DrawList::CallFor(size_t material, uint32_t earliest) {
    std::vector<uint32_t>& calls = m_Materials[material].calls;
    // Call numbers are handed out in rising order, so the list is sorted. Joining the call
    // numbered `earliest` itself is fine, because vertices added later to a call are drawn over
    // its earlier ones.
    if (const auto found = std::ranges::lower_bound(calls, earliest); found != calls.end()) return *found;

    // Entries of m_Calls outlive the frame, so their vertex vectors are emptied and reused with
    // their capacity.
    if (m_CallCount == m_Calls.size()) m_Calls.emplace_back();
    m_Calls[m_CallCount].material = material;
    m_Calls[m_CallCount].vertices.clear();
    calls.push_back(m_CallCount);
    return m_CallCount++;
}

// Vertices are laid end to end in call order; Submit relies on this when it finds a quad by the
// running count.
void DrawList::Upload() {
    m_Staging.clear();
    for (const Call& call : std::span(m_Calls).first(m_CallCount)) {
        m_Staging.insert(m_Staging.end(), call.vertices.begin(), call.vertices.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(m_Staging).size_bytes()), m_Staging.data(),
                 GL_STREAM_DRAW);
    for (const auto attribute : {Vertex::kPosition, Vertex::kColor, Vertex::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

DrawList::DrawnCall DrawList::Drawn(const Call& call) const {
    const Material& material = m_Materials[call.material].material;
    return {material.page->Version(), material.filter, material.blend,
            material.scissor,         material.effect, call.vertices.size()};
}

// The vertex count is part of each DrawnCall, so once the calls match, the memory comparison
// covers equal lengths and `drawn` stays within the stored vertices.
bool DrawList::Repeats() const {
    if (m_Frame != m_DrawnFrame || m_CallCount != m_DrawnCalls.size()) return false;
    const Vertex* drawn = m_DrawnVertices.data();
    for (uint32_t index = 0; index < m_CallCount; ++index) {
        const Call& call = m_Calls[index];
        if (Drawn(call) != m_DrawnCalls[index]) return false;
        // Bit for bit: a vertex that differs only in the sign of a zero is drawn again, which does no harm.
        if (std::memcmp(call.vertices.data(), drawn, std::span(call.vertices).size_bytes()) != 0) return false;
        drawn += call.vertices.size();
    }
    return true;
}

RenderStats DrawList::Submit() {
    glViewport(0, 0, m_Frame.width, m_Frame.height);
    // The scissor test limits glClear too, so it is off until the whole frame is cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    Upload();

    RenderStats stats;
    // Null makes the first call set all its state, whatever GL was left with.
    const Material* previous = nullptr;
    for (const Call& call : std::span(m_Calls).first(m_CallCount)) {
        const Material& material = m_Materials[call.material].material;
        Apply(material, std::exchange(previous, &material));
        // With four vertices to a quad, 20000 quads are drawn as 16384 and then 3616. stats.quads
        // doubles as the position of the next quad in the buffer.
        for (size_t left = call.vertices.size() / kVerticesPerQuad; left > 0;) {
            const size_t count = std::min(left, kMaxQuadsPerCall);
            DrawQuads(stats.quads, count);
            left -= count;
            stats.quads += static_cast<int>(count);
            ++stats.drawCalls;
        }
    }

    m_DrawnFrame = m_Frame;
    m_DrawnCalls.clear();
    for (const Call& call : std::span(m_Calls).first(m_CallCount)) m_DrawnCalls.push_back(Drawn(call));
    // m_Staging holds just what was uploaded, so a swap keeps it for Repeats without copying, and
    // the older storage is refilled by the next Upload.
    std::swap(m_DrawnVertices, m_Staging);
    m_Materials.clear();
    return stats;
}

}  // namespace Engine
