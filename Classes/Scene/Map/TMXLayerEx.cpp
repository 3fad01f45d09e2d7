/*
 * Turns the listed cells into textured quads for one batch. The index gives column and row,
 * CellOrigin a corner for the map's orientation, and TileQuad the picture with its flips. Without
 * a texture the batch stays empty.
 */
#include "Scene/Map/TMXLayerEx.h"

#include "Scene/Map/MapMath.h"

namespace {

/// The bottom-left corner of a cell.
Point CellOrigin(const Engine::TmxMap& map, int col, int row) {
    const Size cell{map.tileWidth, map.tileHeight};
    const Point upright{col * cell.width, (map.height - row - 1) * cell.height};
    switch (map.orientation) {
        case Engine::TmxOrientation::Isometric:
            // On a 10 by 10 map of 64 by 32 cells, column 0, row 0 lands at (288, 288), the top of
            // the diamond.
            return {cell.width / 2 * (map.width + col - row - 1), cell.height / 2 * (map.height * 2 - col - row - 2)};
        case Engine::TmxOrientation::Hexagonal: return {upright.x * 3 / 4, upright.y - col % 2 * cell.height / 2};
        case Engine::TmxOrientation::Orthogonal: break;
    }
    return upright;
}

Engine::Quad TileQuad(const Engine::TmxTileset& tileset, uint32_t gid, Point origin) {
    const Point offset{tileset.tileOffset.x, -tileset.tileOffset.y};
    auto quad = Engine::Quad::Showing(tileset.RectOf(gid), {origin + offset, tileset.tileSize});
    // The diagonal flip swaps the axes, so it goes first and the quad's sides are swapped with it:
    // a 32 by 64 tile then covers 64 by 32.
    if (gid & Engine::kTmxFlipDiagonal) {
        quad.FlipDiagonal();
        std::swap(quad.rect.size.width, quad.rect.size.height);
    }
    if (gid & Engine::kTmxFlipHorizontal) quad.FlipX();
    if (gid & Engine::kTmxFlipVertical) quad.FlipY();
    return quad;
}

}  // namespace

TMXLayerEx::TMXLayerEx(const Engine::TmxMap& map, const Engine::TmxLayer& layer, Engine::TmxTileset tileset,
                       const std::vector<int>& tiles)
    : SpriteBatch(tileset.image) {
    if (!GetTexture()) return;
    // Smoothing would blend each tile's edge with its neighbour in the image and draw seams.
    GetTexture()->SetFiltering(Engine::Filter::Nearest);
    tileset.imageSize = GetTexture()->PixelSize();

    std::vector<Engine::Quad> quads;
    quads.reserve(tiles.size());
    for (int index : tiles) {
        // On a map 10 wide, index 25 is column 5, row 2.
        quads.push_back(TileQuad(tileset, layer.gids[index], CellOrigin(map, index % map.width, index / map.width)));
    }
    SetTiles(std::move(quads));
    SetPosition({layer.offset.x, -layer.offset.y});
    SetOpacity(OpacityOf(layer.opacity));
}
