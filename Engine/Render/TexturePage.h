#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Render/RectPacker.h"
#include "Engine/Render/Texture.h"

namespace Engine {

/// One GL texture. A shared page holds many pictures, each inside a border that repeats its edge so that filtering
/// never reaches a neighbour; a very large picture has a page of its own. A page goes with its last picture.
class TexturePage final : public RefCounted {
public:
    struct Place {
        Ref<TexturePage> page;
        PixelRect rect;
    };

    /// Fails when the device cannot hold a picture of that size.
    static std::optional<Place> Allocate(int width, int height);
    /// Deletes the GL textures of all pages; those still in use are not drawn any more.
    static void ReleaseAll();

    TexturePage(int width, int height, bool shared);
    ~TexturePage() override;

    void Free(const PixelRect& place);
    /// Replaces `area`, which is relative to the picture at `place`.
    void Write(const PixelRect& place, const PixelRect& area, std::span<const uint8_t> pixels);
    void Bind(Filter filter);

    bool IsReleased() const { return m_Name == 0; }
    /// Changes whenever the pixels do, and no other page ever has the same: a frame drawn from the same versions of
    /// its pages looks the same.
    uint64_t Version() const { return m_Version; }
    /// In texture coordinates.
    Size TexelSize() const { return m_TexelSize; }

private:
    std::optional<PixelRect> Reserve(int width, int height);
    void Release();

    void Touch();

    unsigned m_Name = 0;
    uint64_t m_Version = 0;
    Size m_TexelSize;
    std::optional<Filter> m_Filter;
    /// Only a shared page has one.
    std::optional<RectPacker> m_Packer;
};

}  // namespace Engine
