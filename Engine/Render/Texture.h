#pragma once

#include <cstdint>
#include <span>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace Engine {

class TexturePage;

enum class Filter : uint8_t { Linear, Nearest };

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// A picture in graphics memory. Textures share large pages, so that quads from different files can be drawn in one
/// call. Pixels are RGBA with premultiplied alpha, top row first; texel coordinates count y down from the top.
class Texture final : public RefCounted {
public:
    /// Transparent when there are no `pixels`. Null, with a log line, when the size is unusable.
    static Ref<Texture> Create(int width, int height, std::span<const uint8_t> pixels = {});

    /// For `Create`. `place` is the part of the page that holds the picture.
    Texture(Ref<TexturePage> page, const PixelRect& place);
    ~Texture() override;

    int Width() const { return m_Place.width; }
    int Height() const { return m_Place.height; }
    Size PixelSize() const { return {Width(), Height()}; }
    Rect Bounds() const { return {Point{}, PixelSize()}; }
    size_t ByteSize() const { return size_t{4} * Width() * Height(); }

    /// Replaces the pixels of `area`. Allowed at any time, also while a frame is being drawn.
    void Update(const PixelRect& area, std::span<const uint8_t> pixels);

    Filter Filtering() const { return m_Filter; }
    void SetFiltering(Filter filter) { m_Filter = filter; }

private:
    friend class Renderer;

    Ref<TexturePage> m_Page;
    PixelRect m_Place;
    Filter m_Filter = Filter::Linear;
};

}  // namespace Engine
