/*
 * Keeps animations in one process-wide map that holds a reference to each; the bare pointer from
 * Find lasts only as long as something still holds that animation.
 */
#include "Engine/Render/Animation.h"

namespace Engine {

AnimationCache& AnimationCache::Instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::Add(std::string_view name, Ref<Animation> animation) {
    m_Animations.insert_or_assign(std::string(name), std::move(animation));
}

Animation* AnimationCache::Find(std::string_view name) const {
    const auto found = m_Animations.find(name);
    return found == m_Animations.end() ? nullptr : found->second.Get();
}

void AnimationCache::RemoveAll() {
    m_Animations.clear();
}

}  // namespace Engine
