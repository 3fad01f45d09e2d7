#pragma once

#include <string_view>
#include <vector>

#include "Engine/Render/StaticQuads.h"
#include "Engine/Scene/Node.h"

namespace Engine {

class Sprite;

/// Many pictures from one texture: sprites that move, as children, and behind them any number of fixed tiles.
class SpriteBatch : public Node {
public:
    SpriteBatch() = default;
    /// Draws nothing when the file cannot be loaded.
    explicit SpriteBatch(std::string_view imagePath);

    Texture* GetTexture() const { return m_Texture.Get(); }
    /// For the tiles, and for sprites added from now on.
    void SetTexture(Ref<Texture> texture) { m_Texture = std::move(texture); }

    /// A new child that shows the whole texture.
    Sprite* AddSprite();
    /// Tiles are not nodes, and those out of view cost nothing.
    void SetTiles(std::vector<Quad> tiles) { m_Tiles = StaticQuads(std::move(tiles)); }
    size_t TileCount() const { return m_Tiles.Count(); }

protected:
    void DrawBeforeChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> m_Texture;
    StaticQuads m_Tiles;
};

}  // namespace Engine
