#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/SpriteFrame.h"

namespace Engine {

/// Frames that are shown in turn, each for the same time. `Actions::Animate` plays it on a sprite.
class Animation final : public RefCounted {
public:
    Animation(std::vector<Ref<SpriteFrame>> frames, float frameSeconds)
        : m_Frames(std::move(frames)), m_FrameSeconds(frameSeconds) {}

    const std::vector<Ref<SpriteFrame>>& Frames() const { return m_Frames; }
    float Seconds() const { return m_FrameSeconds * static_cast<float>(m_Frames.size()); }

private:
    std::vector<Ref<SpriteFrame>> m_Frames;
    float m_FrameSeconds;
};

/// Animations by name.
class AnimationCache {
public:
    static AnimationCache& Instance();

    /// Replaces an animation of the same name.
    void Add(std::string_view name, Ref<Animation> animation);
    Animation* Find(std::string_view name) const;
    void RemoveAll();

private:
    std::map<std::string, Ref<Animation>, std::less<>> m_Animations;
};

}  // namespace Engine
