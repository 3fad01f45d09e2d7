/*
 * Draws the tilesets and bakes the maps that are painted with them. BakeMaps draws the sheets
 * first, because each MapBaker takes its tiles from them, and also copies and checks the maps that
 * bring their own tilesets. A baker checks its map on construction; Bake then paints the terrain
 * layer, adds the light of the scenery and cuts the result into a ground tileset that replaces
 * that layer. The scenery itself stays in the map as tiles and is drawn onto the picture only
 * afterwards, for the overview.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "Content/Builder/Scenery/Ground.h"
#include "Content/Builder/Scenery/OwnMaps.h"
#include "Content/Builder/Steps.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Parallel.h"
#include "Content/Builder/Tools/Pictures.h"
#include "Engine/Formats/TmxMap.h"

namespace fs = std::filesystem;

namespace Builder {
namespace {

using namespace Scenery;

// In pixels, before half the tile's width is added: a tile 64 wide glows 148 far.
constexpr double kLightRadius = 116;
/// Above the ids of the tilesets that maps are painted with.
constexpr int kFirstGroundGid = 1000;

// DrawTileset fills `tiles` in the order of the sheet's pictures, so one index serves both.
struct DrawnSheet {
    Sheet sheet;
    std::vector<Canvas> tiles = {};
};

/// A tile of a map, and where its picture's top left corner is.
struct Placed {
    // Refers into the list of sheets, which must outlive this and not be resized meanwhile.
    const DrawnSheet& source;
    size_t index;
    Point corner;
    bool flipped;
};

pugi::xml_document LoadXml(const fs::path& file) {
    pugi::xml_document document;
    if (!document.load_file(file.c_str())) throw std::runtime_error(file.string() + ": not an XML document");
    return document;
}

void SaveXml(const pugi::xml_document& document, const fs::path& file) {
    std::ostringstream text;
    document.save(text, " ");
    WriteFile(file, text.str());
}

/// Draws the sheet's tiles, and writes its picture and its tileset to `scene/tiles`.
void DrawTileset(const Folders& folders, DrawnSheet& drawn) {
    const Sheet& sheet = drawn.sheet;
    // Rounds up, so a last row that is only partly filled still gets its space.
    const int rows = (sheet.pictures.size() + Sheet::kColumns - 1) / Sheet::kColumns;
    Canvas picture(Sheet::kColumns * sheet.tileWidth, rows * sheet.tileHeight);
    for (int index = 0; index < std::ssize(sheet.pictures); ++index) {
        // Each tile has a canvas of its own, which cuts off strokes that would run into its
        // neighbours in the sheet.
        Canvas& tile = drawn.tiles.emplace_back(sheet.tileWidth, sheet.tileHeight);
        Pen pen(tile);
        // Puts the origin at the middle of the tile, `footing` pixels above its lower edge, so
        // that pictures are drawn upwards from where they stand. It is held until the picture is
        // drawn.
        const auto standing = pen.At({sheet.tileWidth / 2, sheet.tileHeight - sheet.footing});
        sheet.pictures[index].draw(pen);
        picture.Draw(tile, {index % Sheet::kColumns * sheet.tileWidth, index / Sheet::kColumns * sheet.tileHeight});
    }

    const std::string name(sheet.name);
    SavePicture(picture, folders.output / "scene/tiles" / (name + ".png"));
    const pugi::xml_document tileset = LoadXml(folders.source / "Maps" / (name + ".tsx"));
    // The rest of the tileset's description comes from the source file, whose tile order and sizes
    // must therefore match the sheet.
    tileset.child("tileset").child("image").attribute("source") = (name + ".png").c_str();
    SaveXml(tileset, folders.output / "scene/tiles" / (name + ".tsx"));
}

/// Turns one map of `Maps/` into what the game loads.
class MapBaker {
public:
    // Throws with the file's name when the map does not fit, so Bake can rely on a terrain layer
    // and a mood.
    MapBaker(const fs::path& file, const std::vector<DrawnSheet>& sheets) : m_File(file), m_Sheets(sheets) {
        std::optional<Engine::TmxMap> map = Engine::LoadTmxMap(file.string());
        Require(map && map->tileWidth == kCell && map->tileHeight == kCell,
                "not a map with cells of 64 pixels; one with tilesets of its own goes in a folder of its name");
        m_Map = std::move(*map);
        Require(!m_Map.layers.empty() && m_Map.layers[0].name == "terrain", "the first layer is not \"terrain\"");
        m_Mood = FindMood(m_Map.properties["mood"]);
        Require(m_Mood, "the property \"mood\" names no mood");
    }

    // The order matters: light has to be on the ground before it is cut, as it is stored in the
    // ground's tiles, and the scenery must come after, or it would be baked into them too.
    void Bake(const fs::path& folder) const {
        Canvas picture = PaintGround(ReadTerrain(), *m_Mood);
        const std::vector<Placed> scenery = ReadScenery();
        for (const Placed& placed : scenery) ThrowLight(picture, placed);
        const CutGround ground = CutIntoTiles(picture);
        SavePicture(ground.tileset, folder / "ground.png");
        SaveXml(WithGround(ground), folder / m_File.filename());

        for (const Placed& placed : scenery) Draw(picture, placed);
        SavePicture(Overview(picture), folder / m_File.filename().replace_extension(".png"));
    }

private:
    void Require(bool holds, std::string_view complaint) const {
        if (!holds) throw std::runtime_error(fmt::format("{}: {}", m_File.string(), complaint));
    }

    // Finds the drawn tile for an id of the map, matching sheets by the tileset's name. The flip
    // flags share the number with the id and are masked off for the index.
    Placed Place(uint32_t gid, int cell) const {
        const Engine::TmxTileset* tileset = m_Map.TilesetOf(gid);
        Require(tileset, "a tile belongs to no tileset");
        const auto drawn =
            std::ranges::find(m_Sheets, tileset->name, [](const DrawnSheet& each) { return each.sheet.name; });
        const size_t index = (gid & Engine::kTmxTileIdMask) - tileset->firstGid;
        Require(drawn != m_Sheets.end() && index < drawn->tiles.size(), "a tile has no picture");
        // A tile stands on the bottom of its cell and reaches up from there. In a map 20 cells
        // wide, cell 45 is column 5 of row 2, so a tile 128 high has its corner at (320, 64).
        const Point corner{cell % m_Map.width * kCell, (cell / m_Map.width + 1) * kCell - drawn->sheet.tileHeight};
        return {*drawn, index, corner, (gid & Engine::kTmxFlipHorizontal) != 0};
    }

    TerrainGrid ReadTerrain() const {
        TerrainGrid grid{m_Map.width, m_Map.height, {}};
        for (const uint32_t gid : m_Map.layers[0].gids) {
            // Only the sheet and the index matter here, so any cell will do.
            const Placed swatch = Place(gid, 0);
            Require(swatch.source.sheet.name == "terrain" && swatch.index < kTerrainCount,
                    "\"terrain\" holds other tiles");
            // The index becomes the terrain directly, so the swatches must stand in the order of
            // the Terrain values.
            grid.cells.push_back(static_cast<Terrain>(swatch.index));
        }
        return grid;
    }

    /// Back to front.
    std::vector<Placed> ReadScenery() const {
        std::vector<Placed> scenery;
        for (const Engine::TmxLayer& layer : std::span(m_Map.layers).subspan(1)) {
            // Hidden layers and those marked "block" neither give light nor appear in the
            // overview.
            if (!layer.visible || layer.properties.contains("block")) continue;
            for (int cell = 0; cell < std::ssize(layer.gids); ++cell) {
                // Id 0 is an empty cell. Going row by row lets tiles further down cover those
                // behind them.
                if (layer.gids[cell] != 0) scenery.push_back(Place(layer.gids[cell], cell));
            }
        }
        return scenery;
    }

    // A light of 0 means none. The glow is centred where the tile stands, in the middle of its
    // width, so a flip makes no difference to it.
    void ThrowLight(Canvas& ground, const Placed& placed) const {
        const Sheet& sheet = placed.source.sheet;
        const Rgb light = sheet.pictures[placed.index].light;
        if (!light) return;
        Pen pen(ground);
        const auto flattened =
            pen.At(placed.corner + Point{sheet.tileWidth / 2, sheet.tileHeight - sheet.footing}, 0, 1, 0.72);
        // Screening can only brighten, so overlapping lights add up softly without darkening the
        // ground.
        cairo_set_operator(ground.Cairo(), CAIRO_OPERATOR_SCREEN);
        pen.Glow({}, kLightRadius + sheet.tileWidth / 2, light, m_Mood->lamplight);
    }

    static void Draw(Canvas& picture, const Placed& placed) {
        const Canvas& tile = placed.source.tiles[placed.index];
        const auto saved = picture.Save();
        picture.Translate(placed.corner);
        // Mirrors within the tile's own box: with a width of 64, x = 10 lands at 54.
        if (placed.flipped) picture.Translate({tile.Width(), 0}).Scale(-1, 1);
        picture.Draw(tile, {});
    }

    static Canvas Overview(const Canvas& picture) {
        const double scale = static_cast<double>(kOverviewWidth) / picture.Width();
        Canvas overview(kOverviewWidth, picture.Height() * scale);
        overview.Scale(scale, scale).Draw(picture, {});
        return overview;
    }

    /// The map's document, with the painted tiles in the place of the terrain.
    pugi::xml_document WithGround(const CutGround& ground) const {
        pugi::xml_document document = LoadXml(m_File);
        // The first layer element is taken for the terrain, in line with the check on
        // construction.
        pugi::xml_node map = document.child("map"), layer = map.child("layer");
        for (const pugi::xml_node tileset : map.children("tileset")) {
            // The baked map lies in a folder beside `tiles`, so "props.tsx" becomes
            // "../tiles/props.tsx".
            tileset.attribute("source") = fmt::format("../tiles/{}", tileset.attribute("source").value()).c_str();
        }
        const std::string tileset = fmt::format(
            R"(<tileset firstgid="{0}" name="ground" tilewidth="{1}" tileheight="{1}"><image source="ground.png" width="{2}" height="{3}"/></tileset>)",
            kFirstGroundGid, kCell, ground.tileset.Width(), ground.tileset.Height());
        map.append_buffer(tileset.data(), tileset.size());
        // The new tileset is parsed in as the last child and then moved ahead of the layer, behind
        // the tilesets already there, which keeps the first ids ascending.
        map.insert_move_before(map.last_child(), layer);

        std::vector<int> gids = ground.tileOfCell;
        // Tile 0 becomes 1000 and tile 5 becomes 1005.
        for (int& gid : gids) gid += kFirstGroundGid;
        layer.attribute("name") = "ground";
        // The old data is dropped whole, since its encoding may differ from the CSV written here.
        layer.remove_child("data");
        pugi::xml_node data = layer.append_child("data");
        data.append_attribute("encoding") = "csv";
        data.text() = fmt::format("{}", fmt::join(gids, ",")).c_str();
        return document;
    }

    const fs::path m_File;
    const std::vector<DrawnSheet>& m_Sheets;
    Engine::TmxMap m_Map;
    // Set on construction and not null from then on.
    const Mood* m_Mood = nullptr;
};

}  // namespace

void BakeMaps(const Folders& folders) {
    std::vector<DrawnSheet> sheets;
    for (const auto make : {TerrainSwatches, Details, Floors, Props, Posts, Fixtures, Trees, Buildings})
        sheets.push_back({make()});
    // Has to come before all that follows: the bakers read the drawn tiles, and the check of own
    // maps looks for files in the output, where these tilesets are written.
    ParallelForEach(sheets, [&](DrawnSheet& sheet) { DrawTileset(folders, sheet); });

    std::vector<fs::path> files;
    std::vector<OwnMap> ownMaps;
    for (const fs::directory_entry& entry : fs::directory_iterator(folders.source / "Maps")) {
        if (entry.is_directory()) ownMaps.push_back({entry.path(), folders.output / "scene" / entry.path().filename()});
        // Only maps directly in `Maps` are baked; the search does not enter folders.
        if (entry.path().extension() == ".tmx") files.push_back(entry.path());
    }
    for (const OwnMap& map : ownMaps) CopyOwnMap(map);
    for (const OwnMap& map : ownMaps) CheckOwnMap(map, folders.output);
    ParallelForEach(files,
                    [&](const fs::path& file) { MapBaker(file, sheets).Bake(folders.output / "scene" / file.stem()); });
}

}  // namespace Builder
