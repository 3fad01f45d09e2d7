#pragma once

#include <optional>
#include <string>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Text/StringArg.h"
#include "Engine/Widgets/Placement.h"

namespace Engine {

/// The borders of a scale-nine picture, in its pixels. Without any, the picture is cut into thirds.
using NineSlice = Margins;

/// What a widget shows, by name: "common/..." is a frame of the interface's atlas, any other name an image file.
/// An empty name shows nothing, and so does one that cannot be loaded, which is logged.
class Picture {
public:
    const std::string& Name() const { return m_Name; }
    void Load(StringArg name);

    bool IsEmpty() const { return !m_Frame; }
    Size NaturalSize() const { return m_Frame ? m_Frame->SourceSize() : Size(); }

    /// Stretches the picture over `target`, but for the borders of `nine`.
    void Draw(Renderer& renderer, const DrawState& state, const Rect& target,
              const std::optional<NineSlice>& nine = {}) const;
    /// Stretches `part` of the picture (y up) over `target`.
    void DrawPart(Renderer& renderer, const DrawState& state, const Rect& part, const Rect& target) const;

private:
    std::string m_Name;
    Ref<SpriteFrame> m_Frame;
};

}  // namespace Engine
