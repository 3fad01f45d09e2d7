#pragma once

#include <map>
#include <vector>

#include "EngineTypes.h"
#include "Scene/Unit/UnitInfo.h"
#include "Vek/Singleton.h"

/// The frames of the avatar sheets that units on this map have asked for.
class ResourceCache : public Vek::Singleton<ResourceCache> {
public:
    /// Loads the sheet unless it is loaded. A look need not have every sheet, so an absent file is no error.
    void addAvatarSpriteFrames(const AvatarKEY& key);
    /// Frames are numbered in the byte order of their names. Null when there is no such sheet or frame.
    SpriteFrame* AvatarSpriteFrame(const AvatarKEY& key, size_t index) const;
    void removeSpriteFrames() { m_Frames.clear(); }

private:
    std::map<AvatarKEY, std::vector<Ref<SpriteFrame>>> m_Frames;
};
