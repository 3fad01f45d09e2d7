#pragma once

#include <string>

#include "Engine/Scene/Sprite.h"
#include "EngineTypes.h"

/// A picture on the map that holds its texture only while it is shown, so that textures out of view can be purged.
class SpriteEx : public Sprite {
public:
    /// Starts hidden. `texels` is the part of the image that it shows.
    SpriteEx(std::string image, const Rect& texels);

    /// Without `sync` nothing is loaded: the sprite stays blank unless its texture is cached.
    void setVisibleSync(bool visible, bool sync);

private:
    std::string m_Image;
    Rect m_Texels;
};
