#include "Content/Builder/Scenery/OwnMaps.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "Content/Builder/Scenery/Scenery.h"
#include "Content/Builder/Tools/Disk.h"
#include "Content/Builder/Tools/Pictures.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Log.h"
#include "Engine/Formats/Image.h"
#include "Engine/Formats/TmxMap.h"

namespace fs = std::filesystem;

namespace Builder::Scenery {
namespace {

/// The attributes by which a map, a tileset and a template name other files, relative to themselves.
constexpr const char* kReferences = "//*[@source]/@source | //object[@template]/@template";

/// Names the files that `file`, a copy in the content, asks for and the content lacks, by the sources that ask. Goes
/// on into the tilesets and templates that it asks for; a file that cannot be read is left to the map's loader.
bool AsksOnlyForFilesInTheContent(const fs::path& file, const fs::path& content, const OwnMap& map,
                                  std::set<fs::path>& seen) {
    const std::optional<std::string> text = Engine::Files::Read(file.string());
    pugi::xml_document document;
    if (!text || !document.load_buffer(text->data(), text->size())) return true;
    const fs::path asking = IsWithin(file, map.copy) ? map.source / file.lexically_relative(map.copy) : file;
    bool whole = true;
    for (const pugi::xpath_node& found : document.select_nodes(kReferences)) {
        const std::string_view written = found.attribute().value();
        if (written.empty()) continue;
        const fs::path path = (file.parent_path() / written).lexically_normal();
        if (!IsWithin(path, content) || !fs::is_regular_file(path)) {
            const ptrdiff_t at = std::max<ptrdiff_t>(0, found.parent().offset_debug());
            const auto line = 1 + std::count(text->begin(), text->begin() + at, '\n');
            Engine::LogError("{}:{} asks for {}, which is not in the content: {}", asking.string(), line, written,
                             path.string());
            whole = false;
        } else if ((path.extension() == ".tsx" || path.extension() == ".tx") && seen.insert(path).second) {
            whole = AsksOnlyForFilesInTheContent(path, content, map, seen) && whole;
        }
    }
    return whole;
}

/// The picture of a tileset or an image layer, as the game loads it; empty when it cannot be read.
Canvas LoadPicture(const std::string& path) {
    const std::optional<Engine::Image> image = Engine::LoadImage(path);
    if (!image) return {};
    Canvas picture(image->width, image->height);
    cairo_surface_flush(picture.Surface());
    for (int y = 0; y < image->height; ++y) {
        auto* row = const_cast<uint32_t*>(picture.Row(y).data());
        for (int x = 0; x < image->width; ++x) {
            const Engine::Rgba4 pixel = image->At(x, y);
            const auto premultiplied = [&](uint8_t channel) { return uint32_t{channel} * pixel.a / 255; };
            row[x] = uint32_t{pixel.a} << 24 | premultiplied(pixel.r) << 16 | premultiplied(pixel.g) << 8 |
                     premultiplied(pixel.b);
        }
    }
    cairo_surface_mark_dirty(picture.Surface());
    return picture;
}

/// Draws the tile in the box of its tileset's tile size whose top left corner is `corner`, with its flips: across
/// its diagonal first, then from left to right and upside down.
void DrawTile(Canvas& overview, const Canvas& picture, const Engine::TmxTileset& tileset, uint32_t gid, Point corner,
              float opacity) {
    const Engine::Rect source = tileset.RectOf(gid);
    const auto saved = overview.Save();
    cairo_t* cairo = overview.Cairo();
    overview.Translate(corner + tileset.tileOffset);
    cairo_rectangle(cairo, 0, 0, source.size.width, source.size.height);
    cairo_clip(cairo);
    if (gid & Engine::kTmxFlipHorizontal) overview.Translate({source.size.width, 0}).Scale(-1, 1);
    if (gid & Engine::kTmxFlipVertical) overview.Translate({0, source.size.height}).Scale(1, -1);
    if (gid & Engine::kTmxFlipDiagonal) {
        const cairo_matrix_t across{0, 1, 1, 0, 0, 0};
        cairo_transform(cairo, &across);
    }
    cairo_set_source_surface(cairo, picture.Surface(), -source.origin.x, -source.origin.y);
    // Each pixel from the tile's own, or its edges would blend with the next tile or with nothing, and show as seams.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_NEAREST);
    cairo_paint_with_alpha(cairo, opacity);
}

/// The map as it is, or as much smaller as a picture must be.
Canvas WholeMap(const Engine::TmxMap& map) {
    const Engine::Size size(map.width * map.tileWidth, map.height * map.tileHeight);
    const double scale = std::min({1.0f, Engine::Image::kMaxSide / size.width, Engine::Image::kMaxSide / size.height});
    Canvas whole(std::max(1L, std::lround(size.width * scale)), std::max(1L, std::lround(size.height * scale)));
    // Whole pixels, or the edges of the tiles would show as seams.
    cairo_set_antialias(whole.Cairo(), CAIRO_ANTIALIAS_NONE);
    whole.Scale(scale, scale);
    return whole;
}

/// What the editor shows of the map, back to front, scaled to the width of the game's overviews; walls are left out
/// as the game leaves them out.
Canvas DrawOverview(Engine::TmxMap& map) {
    Canvas whole = WholeMap(map);
    std::vector<Canvas> pictures;
    for (Engine::TmxTileset& tileset : map.tilesets) {
        const Canvas& picture = pictures.emplace_back(LoadPicture(tileset.image));
        tileset.imageSize = Engine::Size(picture.Width(), picture.Height());
    }
    const auto draw = [&](uint32_t gid, Point bottomLeft, float opacity) {
        const Engine::TmxTileset* tileset = map.TilesetOf(gid);
        if (!tileset) return;
        const Canvas& picture = pictures[tileset - map.tilesets.data()];
        DrawTile(whole, picture, *tileset, gid, bottomLeft - Point(0, tileset->tileSize.height), opacity);
    };

    std::map<int, std::function<void()>> backToFront;
    for (const Engine::TmxLayer& layer : map.layers) {
        if (!layer.visible || layer.properties.contains("block")) continue;
        backToFront[layer.stackIndex] = [&] {
            for (int cell = 0; cell < std::ssize(layer.gids); ++cell) {
                const Point bottomLeft(cell % map.width * map.tileWidth, (cell / map.width + 1) * map.tileHeight);
                if (layer.gids[cell] != 0) draw(layer.gids[cell], bottomLeft + layer.offset, layer.opacity);
            }
        };
    }
    for (const Engine::TmxImageLayer& layer : map.imageLayers) {
        if (!layer.visible || layer.image.empty()) continue;
        backToFront[layer.stackIndex] = [&] { whole.Draw(LoadPicture(layer.image), layer.offset, layer.opacity); };
    }
    for (const Engine::TmxObjectGroup& group : map.objectGroups) {
        if (!group.visible) continue;
        backToFront[group.stackIndex] = [&] {
            for (const Engine::TmxObject& object : group.objects) {
                if (object.visible && object.gid != 0)
                    draw(object.gid, object.rect.origin + group.offset, group.opacity);
            }
        };
    }
    for (const auto& [index, paint] : backToFront) paint();

    const double scale = std::min(static_cast<double>(kOverviewWidth) / whole.Width(),
                                  static_cast<double>(Engine::Image::kMaxSide) / whole.Height());
    Canvas overview(std::max(1L, std::lround(whole.Width() * scale)),
                    std::max(1L, std::lround(whole.Height() * scale)));
    overview.Scale(scale, scale).Draw(whole, {});
    return overview;
}

}  // namespace

void CopyOwnMap(const OwnMap& map) {
    const std::string name = map.source.filename().string();
    if (!fs::exists(map.source / (name + ".tmx"))) {
        throw std::runtime_error(fmt::format("{}: holds no {}.tmx", map.source.string(), name));
    }
    for (const fs::path& file : ListFiles(map.source)) CopyFile(file, map.copy / file.lexically_relative(map.source));
}

void CheckOwnMap(const OwnMap& map, const fs::path& content) {
    const std::string name = map.source.filename().string();
    const fs::path tmx = map.copy / (name + ".tmx");
    std::set<fs::path> seen;
    if (!AsksOnlyForFilesInTheContent(tmx, content, map, seen)) return;
    std::optional<Engine::TmxMap> loaded = Engine::LoadTmxMap(tmx.string());
    const fs::path overview = map.copy / (name + ".png");
    if (loaded && !fs::exists(overview)) SavePicture(DrawOverview(*loaded), overview);
}

}  // namespace Builder::Scenery
