#pragma once

#include <string_view>

#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace Engine {

/// A picture, anchored at its centre, that is uncovered from one edge as the percentage grows.
class ProgressBar : public Node {
public:
    enum class Edge { Left, Bottom };

    /// Draws nothing when the file cannot be loaded.
    explicit ProgressBar(std::string_view imagePath, Edge from = Edge::Left);
    explicit ProgressBar(Ref<SpriteFrame> frame, Edge from = Edge::Left);

    float Percent() const { return m_Percent; }
    /// Clamped to 0..100.
    void SetPercent(float percent);

protected:
    void Draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<SpriteFrame> m_Frame;
    Edge m_From;
    float m_Percent = 0;
};

}  // namespace Engine
