/*
 * Reads each avatar sheet once and keeps its frames, in the sheet's order, for lookup by index.
 */
#include "Scene/Unit/ResourceCache.h"

#include "Engine/Base/Files.h"
#include "Engine/Render/SpriteFrameCache.h"

void ResourceCache::addAvatarSpriteFrames(const AvatarKEY& key) {
    if (m_Frames.contains(key) || !Engine::Files::Exists(key.SheetFile())) return;
    const std::optional<Engine::SpriteFramesByName> sheet =
        Engine::SpriteFrameCache::Instance().ReadSheet(key.SheetFile());
    if (!sheet) return;

    // The entry is made only after a successful read, so a sheet that failed is tried again at the
    // next call.
    std::vector<Ref<SpriteFrame>>& frames = m_Frames[key];
    for (const auto& [name, frame] : *sheet) frames.push_back(frame);
}

SpriteFrame* ResourceCache::AvatarSpriteFrame(const AvatarKEY& key, size_t index) const {
    const auto sheet = m_Frames.find(key);
    return sheet != m_Frames.end() && index < sheet->second.size() ? sheet->second[index].Get() : nullptr;
}
